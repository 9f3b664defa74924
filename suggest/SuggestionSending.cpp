// The suggestion windows' sending: Submit's recipient look-up, its outcome,
// the hand-over of the mail, and Escape.
#include "suggest/SuggestionWindow.h"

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
    connect(m_lookUp, &RecipientLookUp::Found, this, [this](const QString& mailbox) {
        GuardedCall(QStringLiteral("SuggestionWindow.RecipientFound"), [&] { RecipientFound(mailbox); });
    });
    connect(m_lookUp, &RecipientLookUp::Failed, this, [this](RecipientLookUp::Failure failure) {
        GuardedCall(QStringLiteral("SuggestionWindow.RecipientNotFound"), [&] { RecipientNotFound(failure); });
    });
    SubmitButton()->setEnabled(false);
    m_lookUp->Start();
}

void SuggestionWindow::RecipientFound(const QString& mailbox)
{
    m_lookUp->deleteLater();
    m_lookUp = nullptr;
    emailWiki = mailbox;
    SendEmail();
}

void SuggestionWindow::RecipientNotFound(RecipientLookUp::Failure failure)
{
    m_lookUp->deleteLater();
    m_lookUp = nullptr;
    SubmitButton()->setEnabled(true);
    using Failure = RecipientLookUp::Failure;
    // "Not connected" only when no connection was made; every other failure
    // says what happened. Icon 3 (question) for the first as always, 1 (caution) for the rest.
    switch (failure) {
    case Failure::NotConnected:
        Desktop::messageDialog(3, QStringLiteral("OK"), Locales::kMessageAlertSendEmail(),
                               Locales::kExplanationAlertSendEmail());
        break;
    case Failure::NotTrusted:
        Desktop::messageDialog(1, QStringLiteral("OK"), Locales::kRecipientNotTrustedMessage(),
                               Locales::kRecipientNotTrustedExplanation());
        break;
    case Failure::NoMailbox:
        Desktop::messageDialog(1, QStringLiteral("OK"), Locales::kRecipientNoMailboxMessage(),
                               Locales::kRecipientNoMailboxExplanation());
        break;
    case Failure::BadMailbox:
        Desktop::messageDialog(1, QStringLiteral("OK"), Locales::kRecipientBadMailboxMessage(),
                               Locales::kRecipientBadMailboxExplanation());
        break;
    case Failure::TimedOut:
        Desktop::messageDialog(1, QStringLiteral("OK"), Locales::kRecipientTimedOutMessage(),
                               Locales::kRecipientTimedOutExplanation());
        break;
    case Failure::Dropped:
        Desktop::messageDialog(1, QStringLiteral("OK"), Locales::kRecipientDroppedMessage(),
                               Locales::kRecipientDroppedExplanation());
        break;
    }
}

bool SuggestionWindow::HandOverMail(const QString& subject, const QString& body)
{
    const ServerConfig& config = ServerConfig::current();
    const QString address = SuggestionMail::address(emailWiki, config.mailDomain);
    const MailProgram::Outcome outcome =
        MailProgram::send(config.mailProgram, subject, address, SuggestionMail::standardInput(body),
                          SuggestContext::current().mailTimeoutMs);
    if (outcome == MailProgram::Outcome::Sent)
        return true;
    SubmitButton()->setEnabled(true);
    Desktop::alert(Locales::kSuggestionNotSentMessage(), Locales::kSuggestionNotSentExplanation(), 2,
                   QStringLiteral("OK"));
    return false;
}
