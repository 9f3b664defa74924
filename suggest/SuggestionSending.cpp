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
    connect(m_lookUp, &RecipientLookUp::Connected, this, [this] { connected = true; });
    connect(m_lookUp, &RecipientLookUp::Found, this, [this](const QString& mailbox) {
        GuardedCall(QStringLiteral("SuggestionWindow.RecipientFound"), [&] { RecipientFound(mailbox); });
    });
    connect(m_lookUp, &RecipientLookUp::NotFound, this, [this] {
        GuardedCall(QStringLiteral("SuggestionWindow.RecipientNotFound"), [&] { RecipientNotFound(); });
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

void SuggestionWindow::RecipientNotFound()
{
    m_lookUp->deleteLater();
    m_lookUp = nullptr;
    SubmitButton()->setEnabled(true);
    Desktop::messageDialog(3, QStringLiteral("OK"), Locales::kMessageAlertSendEmail(),
                           Locales::kExplanationAlertSendEmail());
}

void SuggestionWindow::HandOverMail(const QString& subject, const QString& body)
{
    if (HandingOverMail())
        return;
    const ServerConfig& config = ServerConfig::current();
    const QString address = SuggestionMail::address(emailWiki, config.mailDomain);
    m_handOver = new MailProgram::HandOver(this);
    connect(m_handOver, &MailProgram::HandOver::Finished, this, [this](MailProgram::Outcome outcome) {
        GuardedCall(QStringLiteral("SuggestionWindow.MailHandedOver"), [&] { MailHandedOver(outcome); });
    });
    setEnabled(false);
    setCursor(Qt::BusyCursor);
    m_handOver->start(config.mailProgram, subject, address, SuggestionMail::standardInput(body),
                      SuggestContext::current().mailTimeoutMs);
}

bool SuggestionWindow::HandingOverMail() const
{
    return m_handOver && m_handOver->isRunning();
}

bool SuggestionWindow::Event_CancelClose(bool appQuitting)
{
    // The window closes when the mail program is done; a quit does not wait
    // (the hand-over, a child of the window, ends the program with it).
    return !appQuitting && HandingOverMail();
}

void SuggestionWindow::MailHandedOver(MailProgram::Outcome outcome)
{
    m_handOver->deleteLater();
    m_handOver = nullptr;
    setEnabled(true);
    unsetCursor();
    if (outcome == MailProgram::Outcome::Sent) {
        MailSent();
        return;
    }
    SubmitButton()->setEnabled(true);
    Desktop::alert(Locales::kSuggestionNotSentMessage(), Locales::kSuggestionNotSentExplanation(), 2,
                   QStringLiteral("OK"));
}
