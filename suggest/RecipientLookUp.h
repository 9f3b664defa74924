// RecipientLookUp: asks the maker's web server for the versions file and
// finds in it the mailbox that takes this edition's suggestions. One request
// in, one result out: a mailbox that passed the mailbox rule, or what went
// wrong (refused, dropped, silent past the time-out, still unanswered at the
// deadline, a reply over 1 MiB, or no acceptable mailbox in the reply, judged
// as soon as the reply is whole), with the words that tell the user.
#pragma once

#include "platform/core/Outcome.h"
#include "preferences/ReplyFramer.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class TCPSocket;

class RecipientLookUp : public QObject
{
    Q_OBJECT
public:
    // What the request names: the edition's product tag ("esdictionary"),
    // the application's name and version, and the interface language.
    struct Request
    {
        QString productTag;
        QString applicationName;
        QString version;
        QString language;
    };

    // Not "Error": that is the socket event's name.
    enum class Failure
    {
        None,           // found: mailbox holds it
        NotConnected,   // no connection could be made (no network, refused, host not found)
        NotTrusted,     // the server's certificate or TLS handshake was refused
        NoMailbox,      // the reply ended (or passed 1 MiB) without a mailbox
        BadMailbox,     // the reply named a mailbox that fails the mailbox rule
        TimedOut,       // silent past the time-out
        Dropped,        // the connection broke before the reply ended
    };

    // errorText is the alert's explanation, in the interface language.
    struct Result : Outcome<Failure>
    {
        QString mailbox;
    };

    RecipientLookUp(const Request& request, QObject* parent = nullptr);
    ~RecipientLookUp() override;

    // Connects to the configured server; the outcome follows as a signal.
    void Start();

    // The steps of the socket's three events, run by the window's handlers
    // bound to Connected, DataAvailable and Error; nothing once the look-up ended.
    // Writes the versions request.
    void SendRequest();
    // Takes what arrived: the mailbox once the reply so far names it, a
    // failure once it is whole without one (or too large).
    void ReadReply();
    // A failure: not connected when `connected` is false (no connection of
    // this Submit was made), else a whole reply without a mailbox or a lost one.
    void ReadError(int code, bool connected);

signals:
    // The socket's events.
    void Connected();
    void DataAvailable();
    void Error(int code);
    // The result, once.
    void Finished(const RecipientLookUp::Result& result);

private:
    void Succeed(const QString& mailbox);
    void Fail(Failure failure);
    bool End();

    Request m_request;
    std::unique_ptr<TCPSocket> m_socket;
    QTimer m_silence;
    QTimer m_deadline;
    ReplyFramer m_reply;
    bool m_finished = false;
};
