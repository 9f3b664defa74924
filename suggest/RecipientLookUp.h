// RecipientLookUp: asks the maker's web server for the versions file and
// finds in it the mailbox that takes this edition's suggestions. One
// request in, one outcome out: Found with the mailbox, or NotFound.
#pragma once

#include <QObject>
#include <QString>

class RecipientLookUp : public QObject
{
    Q_OBJECT
public:
    explicit RecipientLookUp(QObject* parent = nullptr);
    ~RecipientLookUp() override;

    void Start();

signals:
    // The connection to the server is made.
    void Connected();
    // A mailbox that passed the mailbox rule.
    void Found(const QString& mailbox);
    // Refused, dropped, timed out, or a reply without an acceptable mailbox.
    void NotFound();
};
