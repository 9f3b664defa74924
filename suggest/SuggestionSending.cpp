// The suggestion windows' sending: Submit's recipient look-up, its outcome,
// the hand-over of the mail, and Escape.
#include "suggest/SuggestionWindow.h"

#include "suggest/SuggestLog.h"
#include "platform/core/GuardedCall.h"
#include "platform/desktop/Desktop.h"
#include "platform/net/ServerConfig.h"
#include "platform/process/MailProgram.h"
#include "suggest/RecipientLookUp.h"
#include "suggest/SuggestContext.h"
#include "suggest/SuggestionMail.h"
#include "ui/Locales.h"

#include <QKeyEvent>
#include <QPushButton>

namespace {

struct FailureHeading
{
    int icon;   // 3 question, 1 caution
    QString (*message)();
};

// "Not connected" only when no connection was made (with its question icon,
// as always); every other failure says what happened. The look-up's
// errorText is the explanation under it.
FailureHeading headingFor(RecipientLookUp::Failure failure)
{
    using Failure = RecipientLookUp::Failure;
    switch (failure) {
    case Failure::NotConnected: return {3, Locales::kMessageAlertSendEmail};
    case Failure::NotTrusted: return {1, Locales::kRecipientNotTrustedMessage};
    case Failure::NoMailbox: return {1, Locales::kRecipientNoMailboxMessage};
    case Failure::BadMailbox: return {1, Locales::kRecipientBadMailboxMessage};
    case Failure::TimedOut: return {1, Locales::kRecipientTimedOutMessage};
    case Failure::None:
    case Failure::Dropped: break;
    }
    return {1, Locales::kRecipientDroppedMessage};
}

// What the user reads when the mail program did not take the suggestion.
QString notSentExplanation(MailProgram::Error error)
{
    const QString program = ServerConfig::current().mailProgram;
    switch (error) {
    case MailProgram::Error::CannotStart:
        return Locales::kMailProgramMissingExplanation().arg(program);
    case MailProgram::Error::TimedOut:
        return Locales::kMailProgramTimedOutExplanation().arg(program).arg((SuggestContext::current().mailTimeoutMs + 999) / 1000);
    case MailProgram::Error::None:
    case MailProgram::Error::Failed:
        break;
    }
    return Locales::kSuggestionNotSentExplanation();
}

} // namespace

QPushButton* SuggestionWindow::SubmitButton() const
{
    return ControlAs<QPushButton>(QStringLiteral("SubmitButton"));
}

void SuggestionWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Close();
        return;
    }
    Window::keyPressEvent(event);
}

void SuggestionWindow::StartRecipientLookUp()
{
    if (m_lookUp)
        return;
    const SuggestContext& context = SuggestContext::current();
    m_lookUp = new RecipientLookUp(
        {context.versionCheckingTag, context.applicationName, context.version, Locales::kLangCurrent()}, this);
    connect(m_lookUp, &RecipientLookUp::Finished, this, [this](const RecipientLookUp::Result& result) {
        if (result.ok())
            GuardedCall(lcSuggest(), QStringLiteral("SuggestionWindow.RecipientFound"),
                        [&] { RecipientFound(result.mailbox); });
        else
            GuardedCall(lcSuggest(), QStringLiteral("SuggestionWindow.RecipientNotFound"),
                        [&] { RecipientNotFound(result); });
    });
    BindRecipientLookUp();
    // Each Submit tells a connection that failed from one that was lost on its own.
    connected = false;
    SubmitButton()->setEnabled(false);
    m_lookUp->Start();
}

void SuggestionWindow::RecipientConnected()
{
    connected = true;
    if (m_lookUp)
        m_lookUp->SendRequest();
}

void SuggestionWindow::RecipientDataAvailable()
{
    if (m_lookUp)
        m_lookUp->ReadReply();
}

void SuggestionWindow::RecipientError(int code)
{
    if (m_lookUp)
        m_lookUp->ReadError(code, connected);
}

void SuggestionWindow::RecipientFound(const QString& mailbox)
{
    m_lookUp->deleteLater();
    m_lookUp = nullptr;
    emailWiki = mailbox;
    SendEmail();
}

void SuggestionWindow::RecipientNotFound(const RecipientLookUp::Result& result)
{
    m_lookUp->deleteLater();
    m_lookUp = nullptr;
    SubmitButton()->setEnabled(true);
    const FailureHeading heading = headingFor(result.error());
    Desktop::messageDialog(heading.icon, QStringLiteral("OK"), heading.message(), result.errorText());
}

void SuggestionWindow::HandOverMail(const QString& subject, const QString& body)
{
    if (HandingOverMail())
        return;
    const ServerConfig& config = ServerConfig::current();
    const QString address = SuggestionMail::address(emailWiki, config.mailDomain);
    m_handOver = new MailProgram::HandOver(this);
    connect(m_handOver, &MailProgram::HandOver::Finished, this, [this](const MailProgram::Result& result) {
        GuardedCall(lcSuggest(), QStringLiteral("SuggestionWindow.MailHandedOver"), [&] { MailHandedOver(result); });
    });
    // The content only: the window's commands (Quit) stay in reach.
    centralWidget()->setEnabled(false);
    setCursor(Qt::BusyCursor);
    m_handOver->start(config.mailProgram, subject, address, SuggestionMail::standardInput(body),
                      SuggestContext::current().mailTimeoutMs);
}

bool SuggestionWindow::HandingOverMail() const
{
    return m_handOver && m_handOver->isRunning();
}

bool SuggestionWindow::HoldsTypedText() const
{
    for (const QWidget* field : {WordtoTranslate(), WordTranslate(), Keys()}) {
        if (SuggestionForm::holdsTypedText(field))
            return true;
    }
    return false;
}

bool SuggestionWindow::Event_ConfirmQuit()
{
    // A suggestion being handed over is not lost: the quit waits for it below.
    if (HandingOverMail() || !HoldsTypedText())
        return true;
    if (!Desktop::confirmDiscard(this, Locales::kDiscardSuggestionMessage().arg(Name()),
                                Locales::kDiscardSuggestionExplanation()))
        return false;
    // Discarded: the quit keeps no draft of it, nor one a logout kept.
    for (QWidget* field : {WordtoTranslate(), WordTranslate(), Keys()})
        SuggestionForm::takeAsGiven(field);
    DropKeptDraft();
    return true;
}

bool SuggestionWindow::Event_CancelClose(bool appQuitting)
{
    // The window closes when the mail program is done. A quit is obeyed,
    // and has asked about typed text (or kept it) before any window closed.
    if (appQuitting) {
        FinishMailForQuit(true);
        return false;
    }
    if (HandingOverMail())
        return true;
    if (HoldsTypedText()
        && !Desktop::confirmDiscard(this, Locales::kDiscardSuggestionMessage().arg(Name()),
                                Locales::kDiscardSuggestionExplanation()))
        return true;
    // A draft a logout kept of this text (the logout then stopped) is stale now.
    DropKeptDraft();
    return false;
}

void SuggestionWindow::FinishMailForQuit(bool userAtHand)
{
    if (!HandingOverMail())
        return;
    // Told to end, the program waits for nobody: the command's whole group
    // is stopped now, and the text stays to be kept as a draft.
    const MailProgram::Result result = userAtHand ? m_handOver->finishNow(SuggestContext::current().quitGraceMs)
                                                  : MailProgram::Result(MailProgram::Error::TimedOut);
    delete m_handOver;
    centralWidget()->setEnabled(true);
    unsetCursor();
    if (result.ok()) {
        for (QWidget* field : {WordtoTranslate(), WordTranslate(), Keys()})
            SuggestionForm::takeAsGiven(field);
        return;
    }
    if (!userAtHand) {
        qCWarning(lcSuggest) << "the mail program was stopped by the quit; the suggestion is kept as a draft";
        return;
    }
    const QString explanation = result.error() == MailProgram::Error::TimedOut
                                    ? Locales::kSuggestionNotSentAtQuitExplanation().arg(ServerConfig::current().mailProgram)
                                    : notSentExplanation(result.error());
    Desktop::alert(Locales::kSuggestionNotSentMessage(), explanation, 2, QStringLiteral("OK"));
}

void SuggestionWindow::MailHandedOver(const MailProgram::Result& result)
{
    m_handOver->deleteLater();
    m_handOver = nullptr;
    centralWidget()->setEnabled(true);
    unsetCursor();
    if (result.ok()) {
        // Sent: closing loses nothing now.
        for (QWidget* field : {WordtoTranslate(), WordTranslate(), Keys()})
            SuggestionForm::takeAsGiven(field);
        MailSent();
        return;
    }
    SubmitButton()->setEnabled(true);
    Desktop::alert(Locales::kSuggestionNotSentMessage(), notSentExplanation(result.error()), 2, QStringLiteral("OK"));
}
