// CheckSocket: request, framing, time-out and the one report.
#include "preferences/CheckSocket.h"

#include "platform/net/ServerConfig.h"
#include "platform/net/SocketErrorCodes.h"
#include "preferences/TimerOut.h"
#include "preferences/VersionCheckClass.h"
#include "preferences/VersionsFile.h"
#include "preferences/VersionsRequest.h"

#include <QMetaObject>

CheckSocket::CheckSocket(VersionCheckClass* owner, bool tls, const QString& caCertificatesFile)
    : TCPSocket(owner), owner(owner)
{
    connect(this, &TCPSocket::Connected, this, &CheckSocket::Event_Connected);
    connect(this, &TCPSocket::DataAvailable, this, &CheckSocket::Event_DataAvailable);
    connect(this, &TCPSocket::Error, this, &CheckSocket::Event_Error);
    Address = owner->site().host;
    Port = owner->site().port;
    SetTransport(tls, caCertificatesFile);
    Connect();
    restartTimeOut();
    deadline = std::make_unique<TimerOut>(this, ServerConfig::deadlineMs(owner->site().timeoutMs));
    deadline->SetMode(Timer::ModeSingle);
}

CheckSocket::~CheckSocket()
{
    dropTimeOut();
    drop(deadline);
}

void CheckSocket::drop(std::unique_ptr<TimerOut>& timer)
{
    if (!timer)
        return;
    // It may be the timer firing right now: stop it, delete it from the event loop.
    timer->SetMode(Timer::ModeOff);
    timer.release()->deleteLater();
}

void CheckSocket::dropTimeOut()
{
    drop(tc);
}

void CheckSocket::restartTimeOut()
{
    dropTimeOut();
    tc = std::make_unique<TimerOut>(this, owner ? owner->site().timeoutMs : 0);
    tc->SetMode(Timer::ModeSingle);
}

void CheckSocket::Event_Connected()
{
    if (m_finished || !owner)
        return;
    ConnectSucceded = true;
    dropTimeOut();
    framer = ReplyFramer();
    const VersionCheckClass::Product& product = owner->product();
    const auto pieces = VersionsRequest::Pieces(owner->site().address, owner->site().host, product.name,
                                                product.version, product.localization);
    for (const QByteArray& piece : pieces)
        Write(piece);
    restartTimeOut();
}

void CheckSocket::Event_DataAvailable()
{
    if (m_finished || !owner)
        return;
    restartTimeOut();
    takeReply();
}

bool CheckSocket::takeReply()
{
    switch (framer.Append(ReadAll())) {
    case ReplyFramer::State::Incomplete:
        return false;
    case ReplyFramer::State::TooLarge:
        report(VersionCheckClass::Result(1));
        return true;
    case ReplyFramer::State::Complete:
        CheckFinish();
        return true;
    }
    return false;
}

void CheckSocket::CheckFinish()
{
    if (!ParseResult(framer.DataBuffer())) {
        report(VersionCheckClass::Result(1));
        return;
    }
    VersionCheckClass::Result read;
    read.newer = VersionsFile::IsNewer(owner->update().updateVersion, owner->product().version);
    report(read);
}

bool CheckSocket::ParseResult(const QByteArray& data)
{
    VersionsFile::UpdateFields fields;
    if (!owner || !VersionsFile::ParseResult(data, owner->product().tag, owner->product().localization, fields))
        return false;
    owner->setUpdate(fields);
    return true;
}

void CheckSocket::Event_Error(int code)
{
    if (m_finished || !owner)
        return;
    if (code != SocketErrorCodes::kClosedByServer) {
        report(VersionCheckClass::Result(code));
        return;
    }
    // The server hung up: no more is coming, so waiting out the silence
    // would only tell the user late, and as a connection never made.
    if (!ConnectSucceded) {
        report(VersionCheckClass::Result(SocketErrorCodes::kOpenFailed));
        return;
    }
    // Bytes that came with the close are the reply's last; a reply still not
    // whole was cut off, and what came is no versions file.
    if (!takeReply())
        report(VersionCheckClass::Result(1));
}

void CheckSocket::TimedOut()
{
    report(VersionCheckClass::Result(-1));
}

void CheckSocket::Cancel()
{
    m_finished = true;
    dropTimeOut();
    drop(deadline);
    Close();
}

void CheckSocket::report(const VersionCheckClass::Result& result)
{
    if (m_finished)
        return;
    Cancel();
    VersionCheckClass* target = owner;
    if (!target)
        return;
    // The owner may start a new request or go away in its handler; by then
    // this socket's own signal has returned. A request the owner replaced or
    // aborted meanwhile reports nothing.
    QPointer<CheckSocket> self(this);
    QMetaObject::invokeMethod(
        target,
        [target, self, result] {
            if (self && target->request() == self)
                target->Finish(result);
        },
        Qt::QueuedConnection);
}
