// The recipient look-up: the versions request over the configured transport,
// the reply gathered across pieces (so a mailbox cut between two pieces is
// still found), a silence time-out, an overall deadline and a size cap.
#include "suggest/RecipientLookUp.h"

#include "platform/net/ServerConfig.h"
#include "platform/net/TCPSocket.h"
#include "preferences/VersionsFile.h"
#include "preferences/VersionsRequest.h"
#include "suggest/RecipientMailbox.h"

RecipientLookUp::RecipientLookUp(const Request& request, QObject* parent)
    : QObject(parent), m_request(request), m_socket(std::make_unique<TCPSocket>())
{
    m_silence.setSingleShot(true);
    m_deadline.setSingleShot(true);
    connect(&m_silence, &QTimer::timeout, this, [this] { Finish(QString(), false); });
    connect(&m_deadline, &QTimer::timeout, this, [this] { Finish(QString(), false); });
    connect(m_socket.get(), &TCPSocket::Connected, this, &RecipientLookUp::Event_Connected);
    connect(m_socket.get(), &TCPSocket::DataAvailable, this, &RecipientLookUp::Event_DataAvailable);
    // A refusal, a drop or a close before the mailbox came: nothing more will.
    connect(m_socket.get(), &TCPSocket::Error, this, [this](int) { Finish(QString(), false); });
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

void RecipientLookUp::Event_Connected()
{
    if (m_finished)
        return;
    const ServerConfig& config = ServerConfig::current();
    const auto pieces = VersionsRequest::Pieces(config.path, config.host, m_request.applicationName,
                                                m_request.version, m_request.language);
    for (const QByteArray& piece : pieces)
        m_socket->Write(piece);
    m_silence.start(config.timeoutMs);
    emit Connected();
}

void RecipientLookUp::Event_DataAvailable()
{
    if (m_finished)
        return;
    m_silence.start(ServerConfig::current().timeoutMs);
    m_reply += m_socket->ReadAll();
    if (m_reply.size() > kMaxReply) {
        Finish(QString(), false);
        return;
    }
    const std::optional<QByteArray> value = VersionsFile::senditem(m_reply, m_request.productTag, m_request.language);
    if (!value)
        return;
    const std::optional<QString> mailbox = RecipientMailbox::accepted(QString::fromUtf8(*value));
    Finish(mailbox.value_or(QString()), mailbox.has_value());
}

void RecipientLookUp::Finish(const QString& mailbox, bool found)
{
    if (m_finished)
        return;
    m_finished = true;
    m_silence.stop();
    m_deadline.stop();
    m_socket->Close();
    if (found)
        emit Found(mailbox);
    else
        emit NotFound();
}
