// CheckSocket: the socket of one versions request. It connects at creation,
// sends the request when connected, frames the reply (ReplyFramer), reads it
// (VersionsFile) and reports to its owner exactly once. The time-out measures
// silence: it restarts on connecting, after the request and on every chunk.
// A server that closes ends the request at once: before the connection was
// made as a connection refused, after it with the reply it sent, which is
// read when whole and is no versions file (1) when cut off. A deadline of a
// few silences ends, as a time-out too, a reply that trickles in. Before
// reporting, the timer and the socket are cut, and the report reaches the
// owner from the event loop, never from inside the socket's own signal.
#pragma once

#include "platform/net/TCPSocket.h"
#include "preferences/ReplyFramer.h"

#include "preferences/VersionCheckClass.h"

#include <QPointer>
#include <memory>

class TimerOut;

class CheckSocket : public TCPSocket
{
    Q_OBJECT
public:
    // Connects to the owner's site (host and port) over TLS or plain TCP.
    CheckSocket(VersionCheckClass* owner, bool tls, const QString& caCertificatesFile);
    ~CheckSocket() override;

    // Reads the versions file out of data into the owner's update fields.
    bool ParseResult(const QByteArray& data);
    // Ends the request without a report.
    void Cancel();

private:
    friend class TimerOut;

    void Event_Connected();
    void Event_DataAvailable();
    void Event_Error(int code);
    // Frames what has come; true once the reply was whole or too large, and reported.
    bool takeReply();
    void CheckFinish();
    void TimedOut();
    void restartTimeOut();
    void dropTimeOut();
    static void drop(std::unique_ptr<TimerOut>& timer);
    void report(const VersionCheckClass::Result& result);

    bool ConnectSucceded = false;
    QPointer<VersionCheckClass> owner;
    std::unique_ptr<TimerOut> tc;         // the silence's time-out
    std::unique_ptr<TimerOut> deadline;   // never restarted
    ReplyFramer framer;                   // gotLen, streamLen and DataBuffer
    bool m_finished = false;
};
