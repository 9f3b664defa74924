// X11ClipboardRead on xcb: ConvertSelection to a window of our own, then the
// property it is answered in (ICCCM; INCR for a large text: its first chunk).
#include "platform/desktop/X11ClipboardRead.h"

#include <QSocketNotifier>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace X11ClipboardRead {

namespace {

// xcb hands replies and events back as malloc'd blocks that the caller must free, so Reply owns
// them with std::free.
struct FreeReply
{
    void operator()(void* reply) const { std::free(reply); }
};
template <class T>
using Reply = std::unique_ptr<T, FreeReply>;

// Blocks for one round trip to the server. A failed request gives a null reply, and the result is
// then XCB_ATOM_NONE.
xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// One clipboard read. Begin sends ConvertSelection, the notifier calls Drain as replies arrive,
// Handle picks out this read's SelectionNotify or INCR PropertyNotify, TakeProperty reads the
// property, and Finish calls the answer once.
class Read : public QObject
{
public:
    Read(QObject* parent, int maxBytes, std::function<void(std::optional<QByteArray>)> answer)
        : QObject(parent), m_maxBytes(maxBytes), m_answer(std::move(answer))
    {
    }
    // Runs even after a failed Begin, so a connection that xcb_connect returned in an error state
    // is still disconnected here.
    ~Read() override
    {
        delete m_notifier;
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    bool Begin()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_connection))
            return false;
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        if (!screen)
            return false;
        // The X server answers these itself, at once.
        m_clipboard = atom(m_connection, "CLIPBOARD");
        m_utf8 = atom(m_connection, "UTF8_STRING");
        m_incr = atom(m_connection, "INCR");
        m_property = atom(m_connection, "DICTIONARY_CLIPBOARD");
        if (!m_clipboard || !m_utf8 || !m_incr || !m_property)
            return false;
        // An input-only 1x1 window under the root, seen by nobody, that only exists to receive the
        // property. Property-change events are selected so the INCR chunk announcement arrives.
        m_window = xcb_generate_id(m_connection);
        const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
        // Asks the owner to convert CLIPBOARD to UTF8_STRING and store it in m_property on our
        // window. The owner's SelectionNotify says when that is done, or that it failed.
        xcb_convert_selection(m_connection, m_window, m_clipboard, m_utf8, m_property, XCB_CURRENT_TIME);
        xcb_flush(m_connection);
        m_notifier = new QSocketNotifier(xcb_get_file_descriptor(m_connection), QSocketNotifier::Read);
        QObject::connect(m_notifier, &QSocketNotifier::activated, this, [this] { Drain(); });
        return true;
    }

private:
    // A single socket wakeup may carry several queued events, so this polls until the queue is
    // empty. It stops once an answer has gone, so later events are dropped unread.
    void Drain()
    {
        while (!m_finished) {
            const Reply<xcb_generic_event_t> event(xcb_poll_for_event(m_connection));
            if (!event)
                break;
            Handle(event.get());
        }
        // A broken connection with no answer yet still gets its one answer: none.
        if (!m_finished && xcb_connection_has_error(m_connection))
            Finish(std::nullopt);
    }

    void Handle(const xcb_generic_event_t* event)
    {
        // The high bit marks an event sent with SendEvent, and the owner sends SelectionNotify
        // that way, so it is masked off before matching.
        switch (event->response_type & 0x7f) {
        case XCB_SELECTION_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_selection_notify_event_t*>(event);
            // Ignores conversions that some other requestor or selection asked for.
            if (notify->requestor != m_window || notify->selection != m_clipboard)
                return;
            if (notify->property == XCB_ATOM_NONE) {
                Finish(std::nullopt);  // no owner, or no text
                return;
            }
            TakeProperty();
            return;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
            // The first chunk of an incremental transfer.
            if (m_incremental && notify->window == m_window && notify->atom == m_property
                && notify->state == XCB_PROPERTY_NEW_VALUE)
                TakeProperty();
            return;
        }
        default:
            return;
        }
    }

    void TakeProperty()
    {
        const uint32_t longs = uint32_t((m_maxBytes + 3) / 4);
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, m_window, m_property, XCB_GET_PROPERTY_TYPE_ANY, 0, longs),
            nullptr));
        if (!reply) {
            Finish(std::nullopt);
            return;
        }
        // An INCR type means the owner sends the text in pieces. This first reply holds only a
        // size, so no text is taken from it.
        if (reply->type == m_incr && !m_incremental) {
            // Deleting the property asks for the first chunk.
            m_incremental = true;
            xcb_delete_property(m_connection, m_window, m_property);
            xcb_flush(m_connection);
            return;
        }
        const int length = xcb_get_property_value_length(reply.get());
        QByteArray bytes(static_cast<const char*>(xcb_get_property_value(reply.get())), qMin(length, m_maxBytes));
        Finish(bytes);
    }

    // m_finished keeps the answer to a single call. Disabling the notifier stops further Drain
    // calls, while the read lives on under its parent.
    void Finish(std::optional<QByteArray> bytes)
    {
        m_finished = true;
        m_notifier->setEnabled(false);
        m_answer(std::move(bytes));
    }

    int m_maxBytes;
    std::function<void(std::optional<QByteArray>)> m_answer;
    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
    xcb_atom_t m_incr = XCB_ATOM_NONE;
    xcb_atom_t m_property = XCB_ATOM_NONE;
    QSocketNotifier* m_notifier = nullptr;
    bool m_incremental = false;
    bool m_finished = false;
};

} // namespace

// If Begin fails, the unique_ptr deletes the read, which closes its connection. Once released, the
// parent alone owns it, and it stays alive after answering until the parent goes.
bool Start(QObject* parent, int maxBytes, std::function<void(std::optional<QByteArray>)> answer)
{
    auto read = std::make_unique<Read>(parent, maxBytes, std::move(answer));
    if (!read->Begin())
        return false;
    read.release();  // owned by parent
    return true;
}

} // namespace X11ClipboardRead
