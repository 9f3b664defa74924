// ClipboardText: the clipboard's text without waiting on the program that
// holds it. On X11 the text is another program's to hand over, and Qt's own
// read waits for it on the event loop's thread, seconds at a time when that
// program hangs; so the menus follow the clipboard's change signal and only
// remember whether it held text, and a read is asked for, answered later,
// and given up after a time-out.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace ClipboardText {

enum class Outcome { Text, NoText, NoAnswer };
struct Reading
{
    Outcome outcome = Outcome::NoText;
    QString text;  // Text: at most the characters asked for
};

// Starts one read of the clipboard's first maxCharacters characters; `done`
// runs once, on the GUI thread, with the text, NoText, or NoAnswer when its
// holder has not answered within timeoutMs. It may run before Read returns
// (text this program holds). Nothing runs once `context` is gone.
void Read(int maxCharacters, int timeoutMs, QObject* context, std::function<void(const Reading&)> done);

// Whether the clipboard held text when it last changed; never asks its
// holder. Follow() starts following the change signal (once; the first
// call of HoldsText does too).
void Follow();
bool HoldsText();

// The text fields' paste (QLineEdit, QTextEdit, QPlainTextEdit) through Read:
// the text goes in at the caret when it comes, replacing the selection as
// the field's own paste would; nothing when the field is read-only or full.
// A holder that does not answer within a second leaves the field as it was
// and calls noAnswer. The fields' own paste asks Qt, which waits on the holder.
void PasteInto(QWidget* field, std::function<void()> noAnswer = {});

// Where reads go: the platform's clipboard, or a stand-in for tests.
class Source
{
public:
    virtual ~Source() = default;
    // Asks for the first maxCharacters characters; answer(text), or
    // answer(nullopt) when the clipboard holds no text, once on the GUI
    // thread, maybe before returning, maybe never. What the source keeps
    // for the request lives under `request`, and goes when it does.
    virtual void Ask(int maxCharacters, QObject* request, std::function<void(std::optional<QString>)> answer) = 0;
};
// nullptr puts the platform's source back.
void SetSourceForTesting(Source* source);

} // namespace ClipboardText
