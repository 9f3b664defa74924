// ClipboardText on QClipboard on platforms that hand the clipboard over
// in-process, and on X11 on a connection of its own to the X server
// (X11ClipboardRead), whoever holds the clipboard: that
// read is answered through the event loop, so a holder that never answers
// costs nothing but the time-out.
#include "platform/desktop/ClipboardText.h"
#include "platform/desktop/X11ClipboardRead.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <QTimer>

namespace ClipboardText {

namespace {

Source*& standIn()
{
    static Source* source = nullptr;
    return source;
}

// At most n characters, never half of a surrogate pair.
QString leftCharacters(const QString& text, int n)
{
    qsizetype units = 0;
    for (int i = 0; i < n && units < text.size(); ++i)
        units += text.at(units).isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
    return text.left(units);
}

class PlatformSource : public Source
{
public:
    void Ask(int maxCharacters, QObject* request, std::function<void(std::optional<QString>)> answer) override
    {
        QClipboard* clipboard = QGuiApplication::clipboard();
        // On X11 even text this program put there goes through its own read:
        // a clipboard manager may take the clipboard over at any moment, and
        // Qt's read would then wait on it.
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            // UTF-8 takes at most four bytes a character.
            if (X11ClipboardRead::Start(request, maxCharacters * 4, [answer](std::optional<QByteArray> bytes) {
                    answer(bytes ? std::optional<QString>(QString::fromUtf8(*bytes)) : std::nullopt);
                }))
                return;
        }
        const QMimeData* data = clipboard->mimeData();
        if (data && data->hasText())
            answer(leftCharacters(data->text(), maxCharacters));
        else
            answer(std::nullopt);
    }
};

Source* source()
{
    static PlatformSource platform;
    return standIn() ? standIn() : &platform;
}

// One read: answered once, by the source or by the time-out.
class PendingRead : public QObject
{
public:
    PendingRead(QObject* context, std::function<void(const Reading&)> done)
        : QObject(context), m_done(std::move(done))
    {
    }
    void Finish(const Reading& reading)
    {
        if (m_finished)
            return;
        m_finished = true;
        // Whatever the source still waits on goes with this object.
        deleteLater();
        m_done(reading);
    }

private:
    std::function<void(const Reading&)> m_done;
    bool m_finished = false;
};

// Whether the clipboard held text, asked again at each change.
class Watch : public QObject
{
public:
    explicit Watch(QObject* parent) : QObject(parent)
    {
        connect(QGuiApplication::clipboard(), &QClipboard::changed, this, [this](QClipboard::Mode mode) {
            if (mode == QClipboard::Clipboard)
                Refresh();
        });
        Refresh();
    }
    bool holdsText = false;

private:
    void Refresh()
    {
        const int asked = ++m_asked;
        Read(1, kWatchTimeoutMs, this, [this, asked](const Reading& reading) {
            if (asked == m_asked)
                holdsText = reading.outcome == Outcome::Text && !reading.text.isEmpty();
        });
    }
    static constexpr int kWatchTimeoutMs = 5000;
    int m_asked = 0;
};

QPointer<Watch>& theWatch()
{
    static QPointer<Watch> watch;
    return watch;
}

} // namespace

void Read(int maxCharacters, int timeoutMs, QObject* context, std::function<void(const Reading&)> done)
{
    auto* pending = new PendingRead(context, std::move(done));
    QPointer<PendingRead> guard(pending);
    QTimer::singleShot(timeoutMs, pending, [pending] { pending->Finish({Outcome::NoAnswer, {}}); });
    source()->Ask(maxCharacters, pending, [guard, maxCharacters](std::optional<QString> text) {
        if (!guard)
            return;
        guard->Finish(text ? Reading{Outcome::Text, leftCharacters(*text, maxCharacters)} : Reading{});
    });
}

void PasteInto(QWidget* field, std::function<void()> noAnswer)
{
    constexpr int kPasteWaitMs = 1000;
    // A text area takes what a person could mean to paste; more is cut.
    constexpr int kAreaMaxCharacters = 1 << 20;
    int room = 0;
    std::function<void(const QString&)> insert;
    if (auto* line = qobject_cast<QLineEdit*>(field); line && !line->isReadOnly()) {
        room = line->maxLength() - int(line->text().size() - line->selectedText().size());
        insert = [line = QPointer<QLineEdit>(line)](const QString& text) {
            if (line && !line->isReadOnly())
                line->insert(text);
        };
    } else if (auto* edit = qobject_cast<QTextEdit*>(field); edit && !edit->isReadOnly()) {
        room = kAreaMaxCharacters;
        insert = [edit = QPointer<QTextEdit>(edit)](const QString& text) {
            if (edit && !edit->isReadOnly())
                edit->insertPlainText(text);
        };
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(field); plain && !plain->isReadOnly()) {
        room = kAreaMaxCharacters;
        insert = [plain = QPointer<QPlainTextEdit>(plain)](const QString& text) {
            if (plain && !plain->isReadOnly())
                plain->insertPlainText(text);
        };
    }
    if (!insert || room <= 0)
        return;
    Read(room, kPasteWaitMs, field, [insert, noAnswer](const Reading& reading) {
        if (reading.outcome == Outcome::Text && !reading.text.isEmpty())
            insert(reading.text);
        else if (reading.outcome == Outcome::NoAnswer && noAnswer)
            noAnswer();
    });
}

void Follow()
{
    if (!theWatch() && QCoreApplication::instance())
        theWatch() = new Watch(QCoreApplication::instance());
}

bool HoldsText()
{
    Follow();
    return theWatch() && theWatch()->holdsText;
}

void SetSourceForTesting(Source* source)
{
    standIn() = source;
}

} // namespace ClipboardText
