// MainWindow's Speak (the selected result, else the search field's text) and
// Find Clipboard (the clipboard's first word looked up, read without waiting
// on the program that holds it).
#include "mainwindow/MainWindow.h"

#include "mainwindow/ClipboardWord.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/speech/SpeechChannelMBS.h"
#include "ui/SelectAllEditField.h"
#include "ui/SpeechFailedAlert.h"

#include "platform/desktop/ClipboardText.h"
#include "platform/desktop/Desktop.h"
#include "ui/Locales.h"

void MainWindow::doSpeakText()
{
    // Without a speech channel there is nothing to speak with.
    if (!SpeechVoice) {
        beep();
        return;
    }
    if (SpeechVoice->Busy() > 0)
        SpeechVoice->Stop();
    QString text = m_MainFLD->SelText();
    if (text.isEmpty())
        text = m_FindWordFLD->Text();
    if (text.isEmpty()) {
        beep();
        return;
    }
    // The result's lines end with CR; the engine pauses between paragraphs
    // only at LF, so entries would otherwise run into each other.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!SpeechVoice->Speak(text))
        TellSpeechFailed();
}

void MainWindow::doSearchClipboard()
{
    // One read at a time; a second click while the holder is slow adds nothing.
    if (m_readingClipboard)
        return;
    m_readingClipboard = true;
    ClipboardText::Read(ClipboardWord::kMaxCharacters, kClipboardWaitMs, this, [this](const ClipboardText::Reading& read) {
        m_readingClipboard = false;
        if (read.outcome == ClipboardText::Outcome::NoAnswer) {
            Desktop::alert(Locales::kClipboardNoAnswerMessage(), Locales::kClipboardNoAnswerExplanation(), 2, QString());
            return;
        }
        if (read.outcome == ClipboardText::Outcome::Text)
            searchedString = ClipboardWord::firstWord(read.text);
        else
            beep();
        m_FindWordFLD->setText(searchedString);
        m_lookup->start();
        m_FindWordFLD->setFocus();
        m_FindWordFLD->selectAll();
    });
}
