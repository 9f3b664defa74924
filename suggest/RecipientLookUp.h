// RecipientLookUp: asks the maker's web server for the versions file and
// finds in it the mailbox that takes this edition's suggestions. One request
// in, one outcome out: Found with a mailbox that passed the mailbox rule, or
// NotFound (refused, dropped, silent past the time-out, still unanswered at
// the deadline, a reply over 1 MiB, or no acceptable mailbox in the reply).
#pragma once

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

    static constexpr qsizetype kMaxReply = 1024 * 1024;

    RecipientLookUp(const Request& request, QObject* parent = nullptr);
    ~RecipientLookUp() override;

    // Connects to the configured server; the outcome follows as a signal.
    void Start();

signals:
    // The connection is made and the request sent.
    void Connected();
    void Found(const QString& mailbox);
    void NotFound();

private:
    void Event_Connected();
    void Event_DataAvailable();
    void Finish(const QString& mailbox, bool found);

    Request m_request;
    std::unique_ptr<TCPSocket> m_socket;
    QTimer m_silence;
    QTimer m_deadline;
    QByteArray m_reply;
    bool m_finished = false;
};
