// The recipient look-up: the versions request over the configured transport,
// the reply gathered across pieces (so a mailbox cut between two pieces is
// still found) and framed (so a cut-off reply is told from a whole one), a
// silence time-out, an overall deadline and a size cap.
#include "suggest/RecipientLookUp.h"

#include "platform/net/ServerConfig.h"
#include "platform/net/SocketErrorCodes.h"
#include "platform/net/TCPSocket.h"
#include "preferences/ReplyFramer.h"
#include "preferences/VersionsFile.h"
#include "preferences/VersionsRequest.h"
#include "suggest/RecipientMailbox.h"
#include "ui/Locales.h"

namespace {

// What the alert explains; NotConnected is the alert the program has always shown.
QString explanationOf(RecipientLookUp::Failure failure)
{
    using Failure = RecipientLookUp::Failure;
    switch (failure) {
    case Failure::None: return QString();
    case Failure::NotConnected: return Locales::kExplanationAlertSendEmail();
    case Failure::NotTrusted: return Locales::kRecipientNotTrustedExplanation();
    case Failure::NoMailbox: return Locales::kRecipientNoMailboxExplanation();
    case Failure::BadMailbox: return Locales::kRecipientBadMailboxExplanation();
    case Failure::TimedOut: return Locales::kRecipientTimedOutExplanation();
    case Failure::Dropped: break;
    }
    return Locales::kRecipientDroppedExplanation();
}

} // namespace

RecipientLookUp::RecipientLookUp(const Request& request, QObject* parent)
    : QObject(parent), m_request(request), m_socket(std::make_unique<TCPSocket>())
{
    m_silence.setSingleShot(true);
    m_deadline.setSingleShot(true);
    connect(&m_silence, &QTimer::timeout, this, [this] { Fail(Failure::TimedOut); });
    connect(&m_deadline, &QTimer::timeout, this, [this] { Fail(Failure::TimedOut); });
    connect(m_socket.get(), &TCPSocket::Connected, this, &RecipientLookUp::Connected);
    connect(m_socket.get(), &TCPSocket::DataAvailable, this, &RecipientLookUp::DataAvailable);
    connect(m_socket.get(), &TCPSocket::Error, this, &RecipientLookUp::Error);
}

RecipientLookUp::~RecipientLookUp() = default;

void RecipientLookUp::Start()
{
    const ServerConfig& config = ServerConfig::current();
    m_socket->Address = config.host;
    m_socket->Port = config.port;
    m_socket->SetTransport(config.tls, config.caCertificatesFile);
    m_silence.start(config.timeoutMs);
    m_deadline.start(ServerConfig::deadlineMs(config.timeoutMs));
    m_socket->Connect();
}

void RecipientLookUp::SendRequest()
{
    if (m_finished)
        return;
    const ServerConfig& config = ServerConfig::current();
    const auto pieces = VersionsRequest::Pieces(config.path, config.host, m_request.applicationName,
                                                m_request.version, m_request.language);
    for (const QByteArray& piece : pieces)
        m_socket->Write(piece);
    m_silence.start(config.timeoutMs);
}

void RecipientLookUp::ReadReply()
{
    if (m_finished)
        return;
    m_silence.start(ServerConfig::current().timeoutMs);
    const ReplyFramer::State state = m_reply.Append(m_socket->ReadAll());
    if (state == ReplyFramer::State::TooLarge) {
        Fail(Failure::NoMailbox);
        return;
    }
    const std::optional<QByteArray> value =
        VersionsFile::senditem(m_reply.DataBuffer(), m_request.productTag, m_request.language);
    if (!value) {
        // A whole reply without the field (an error page, a file without it)
        // will not grow one, whether or not the server hangs up.
        if (state == ReplyFramer::State::Complete)
            Fail(Failure::NoMailbox);
        return;
    }
    // A value of tabs only names nothing; anything else that fails the rule is a bad name.
    if (value->isEmpty()) {
        Fail(Failure::NoMailbox);
        return;
    }
    if (const std::optional<QString> mailbox = RecipientMailbox::accepted(QString::fromUtf8(*value)))
        Succeed(*mailbox);
    else
        Fail(Failure::BadMailbox);
}

void RecipientLookUp::ReadError(int code, bool connected)
{
    if (m_finished)
        return;
    // Before the connection: nothing reached the server, or it was not
    // trusted. After it: a whole reply without a mailbox, or one cut off.
    if (!connected)
        Fail(m_socket->PeerNotTrusted() ? Failure::NotTrusted : Failure::NotConnected);
    else if (code == SocketErrorCodes::kClosedByServer && m_reply.Append({}) == ReplyFramer::State::Complete)
        Fail(Failure::NoMailbox);
    else
        Fail(Failure::Dropped);
}

void RecipientLookUp::Succeed(const QString& mailbox)
{
    if (!End())
        return;
    Result found;
    found.mailbox = mailbox;
    emit Finished(found);
}

void RecipientLookUp::Fail(Failure failure)
{
    if (!End())
        return;
    Result failed;
    failed.setError(failure, explanationOf(failure));
    emit Finished(failed);
}

// True the first time: one outcome per look-up, and no socket event after it.
bool RecipientLookUp::End()
{
    if (m_finished)
        return false;
    m_finished = true;
    m_silence.stop();
    m_deadline.stop();
    m_socket->Close();
    return true;
}
