// VersionCheckClass: one update check's record and driver. A starter fills the
// product fields and calls CallCheckForUpdate; the outcome comes back once as
// CallUpdateAvailable (the update fields hold the file's values) or
// CallError(code):
//   -1 time-out (no connection, or silence for siteTimeout ms)
//    0 the file's lastversion is not newer
//    1 the reply is not a versions file of this product and language, or
//      the server closed the connection before the reply was whole
//   100, 101, 103, 104 and other numbers: socket errors (SocketErrorCodes.h)
// Empty site fields take the run's server configuration (ServerConfig).
// The socket hands its one Result to Finish, which raises the event.
#pragma once

#include "platform/core/Outcome.h"
#include "preferences/CheckUnderWay.h"

#include <QObject>
#include <QPointer>
#include <QString>

class CheckSocket;

class VersionCheckClass : public QObject
{
    Q_OBJECT
public:
    // error() is the code above (0: the file was read), newer whether it
    // names a newer version. Each owner words the codes its own way (an
    // alert, the status line, nothing), so no errorText is set.
    struct Result : Outcome<int>
    {
        using Outcome::Outcome;
        bool newer = false;
    };

    explicit VersionCheckClass(QObject* parent = nullptr);
    ~VersionCheckClass() override;

    QPointer<CheckSocket> s;     // the request in progress
    QString siteAddress;         // path of the versions file, no leading slash
    QString siteHost;
    QString productName;
    QString productVersion;
    QString productLocalization; // names the language block and the User-Agent comment
    int sitePort = 0;
    QString productTag;          // names the product block
    QString updateVersion;
    QString updateURL;
    QString updateText;
    int siteTimeout = 0;         // milliseconds
    QString updateTitle;
    // The check's place among the checks under way: taken by its starter,
    // ended by the handler that deals with its report.
    CheckUnderWay underWay;

    // Starts a new request (ending any earlier one without its report) and returns at once.
    void CallCheckForUpdate();
    // The request's reports; each raises its event.
    void UpdateAvailable();
    void Error(int code);
    // The request's result: UpdateAvailable for a newer version, else Error.
    void Finish(const Result& result);
    // Ends the request in progress; it reports nothing.
    void Abort();

signals:
    void CallError(int code);
    void CallUpdateAvailable();
};
