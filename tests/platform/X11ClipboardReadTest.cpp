// X11ClipboardRead against a real X server (Xvfb, a child process) and a
// clipboard holder on a connection of the test's own: a holder that never
// answers leaves the event loop free and the read unanswered; one that
// answers gives its text, only as many bytes as asked; none gives nothing.
#include "platform/desktop/X11ClipboardRead.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Runs the event loop in slices of up to 10 ms until done is true or ms have passed. It returns
// either way, so callers check the result themselves.
void runEventsUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // xcb replies are allocated with malloc, so they are freed with free. A failed request gives a
    // null reply and XCB_ATOM_NONE.
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The program holding the clipboard: answers with `text` when `answers`,
// else takes the requests and never replies.
class Holder
{
public:
    Holder(QByteArray text, bool answers) : m_text(std::move(text)), m_answers(answers)
    {
        // Connects to the display named by DISPLAY, which SetUp points at Xvfb, so a Holder must
        // be made after SetUp.
        m_c = xcb_connect(nullptr, nullptr);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        m_window = xcb_generate_id(m_c);
        // A 1x1 input-only window is enough: it serves only as the selection owner's id.
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        m_clipboard = atom(m_c, "CLIPBOARD");
        m_utf8 = atom(m_c, "UTF8_STRING");
        // Owning CLIPBOARD sends every reader's conversion request to this window as a
        // SelectionRequest.
        xcb_set_selection_owner(m_c, m_window, m_clipboard, XCB_CURRENT_TIME);
        xcb_flush(m_c);
        // The notifier runs Serve from the same Qt event loop the reader uses.
        m_notifier = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(m_c), QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { Serve(); });
    }
    ~Holder()
    {
        // The notifier goes first so it never watches a closed descriptor.
        m_notifier.reset();
        xcb_disconnect(m_c);
    }
    int requests = 0;

private:
    void Serve()
    {
        // One readable notification can stand for several queued events, so they are all drained.
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
            // Masking with 0x7f clears the bit X sets on events delivered through SendEvent.
            if ((event->response_type & 0x7f) == XCB_SELECTION_REQUEST) {
                ++requests;
                if (m_answers)
                    Answer(*reinterpret_cast<xcb_selection_request_event_t*>(event));
            }
            std::free(event);
        }
    }
    void Answer(const xcb_selection_request_event_t& request)
    {
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.requestor = request.requestor;
        notify.selection = request.selection;
        notify.target = request.target;
        notify.time = request.time;
        // A notify with no property tells the requestor that targets other than UTF8_STRING are
        // refused.
        notify.property = XCB_ATOM_NONE;
        if (request.target == m_utf8) {
            // The whole text is written, with 8-bit format and a count in bytes. Trimming to the
            // caller's maximum is left to the reader.
            xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, m_utf8, 8,
                                uint32_t(m_text.size()), m_text.constData());
            notify.property = request.property;
        }
        // An empty event mask sends the event to the client that created the requestor window.
        xcb_send_event(m_c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&notify));
        xcb_flush(m_c);
    }

    QByteArray m_text;
    bool m_answers;
    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_window = 0;
    xcb_atom_t m_clipboard = XCB_ATOM_NONE;
    xcb_atom_t m_utf8 = XCB_ATOM_NONE;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

class X11ClipboardReadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            GTEST_SKIP() << "Xvfb not installed";
        // The server names its display on standard output; it must not reset
        // when a case's last connection closes.
        m_server.start(xvfb, {"-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "64x64x24"});
        ASSERT_TRUE(m_server.waitForStarted(10000));
        QElapsedTimer clock;
        clock.start();
        // Waits up to 10 s for that line.
        while (!m_server.canReadLine() && clock.elapsed() < 10000)
            m_server.waitForReadyRead(100);
        const QByteArray display = m_server.readLine().trimmed();
        ASSERT_FALSE(display.isEmpty()) << "Xvfb named no display";
        m_oldDisplay = qgetenv("DISPLAY");
        // The server gives only the number, so the colon is added to form a display name.
        qputenv("DISPLAY", ":" + display);
    }
    void TearDown() override
    {
        // When the test was skipped the server never started and DISPLAY was not changed, so there
        // is nothing to undo.
        if (m_server.state() == QProcess::NotRunning)
            return;
        if (m_oldDisplay.isNull())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", m_oldDisplay);
        m_server.terminate();
        m_server.waitForFinished(5000);
    }

    QProcess m_server;
    QByteArray m_oldDisplay;
};

TEST_F(X11ClipboardReadTest, AHolderThatNeverAnswersHoldsNothingUp)
{
    Holder silent("casa", false);
    // The outer optional is set once the callback runs; an empty inner one means no text came.
    std::optional<std::optional<QByteArray>> answered;
    auto request = std::make_unique<QObject>();
    // 120 is the byte limit passed to the read.
    ASSERT_TRUE(X11ClipboardRead::Start(request.get(), 120, [&](std::optional<QByteArray> b) { answered = b; }));
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    tick.start(10);
    runEventsUntil([&] { return answered.has_value(); }, 1000);
    EXPECT_FALSE(answered.has_value());
    EXPECT_EQ(silent.requests, 1) << "the holder was asked";
    // Ticks every 10 ms over about a second: more than 20 shows the loop was not blocked while the
    // read waited.
    EXPECT_GT(ticks, 20) << "the event loop went on meanwhile";
    request.reset();  // given up: its connection goes
}

TEST_F(X11ClipboardReadTest, AnAnsweringHolderGivesOnlyTheBytesAsked)
{
    const struct
    {
        const char* name;
        QByteArray held;
        int maxBytes;
        QByteArray got;
    } cases[] = {
        {"short", "perro caliente", 120, "perro caliente"},
        {"long", QByteArray(60000, 'a'), 120, QByteArray(120, 'a')},
        {"empty", "", 120, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Holder holder(c.held, true);
        std::optional<std::optional<QByteArray>> answered;
        QObject request;
        ASSERT_TRUE(X11ClipboardRead::Start(&request, c.maxBytes, [&](std::optional<QByteArray> b) { answered = b; }));
        runEventsUntil([&] { return answered.has_value(); }, 5000);
        ASSERT_TRUE(answered.has_value());
        ASSERT_TRUE(answered->has_value());
        EXPECT_EQ(**answered, c.got);
    }
}

TEST_F(X11ClipboardReadTest, NoHolderMeansNoText)
{
    // No Holder is made, so CLIPBOARD has no owner and the read must finish without text.
    std::optional<std::optional<QByteArray>> answered;
    QObject request;
    ASSERT_TRUE(X11ClipboardRead::Start(&request, 120, [&](std::optional<QByteArray> b) { answered = b; }));
    runEventsUntil([&] { return answered.has_value(); }, 5000);
    ASSERT_TRUE(answered.has_value());
    EXPECT_FALSE(answered->has_value());
}

} // namespace
