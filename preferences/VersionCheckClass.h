// VersionCheckClass: one update check's record and driver. A starter sets the
// product and calls CallCheckForUpdate; the outcome comes back once as
// CallUpdateAvailable (update() holds the file's values) or CallError(code):
//   -1 time-out (no connection, or silence for the site's time-out)
//    0 the file's lastversion is not newer
//    1 the reply is not a versions file of this product and language, or
//      the server closed the connection before the reply was whole
//   100, 101, 103, 104 and other numbers: socket errors (SocketErrorCodes.h)
// Empty site fields take the run's server configuration (ServerConfig).
// The socket hands its one Result to Finish, which raises the event.
#pragma once

#include "platform/core/Outcome.h"
#include "preferences/CheckUnderWay.h"
#include "preferences/VersionsFile.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <utility>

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

    // What is asked about.
    struct Product
    {
        QString name;
        QString version;
        QString localization;   // names the language block and the User-Agent comment
        QString tag;            // names the product block
    };

    // Where the versions file is; an empty field takes the run's server
    // configuration when the check starts, and keeps it.
    struct Site
    {
        QString host;
        QString address;   // path of the versions file, no leading slash
        int port = 0;
        int timeoutMs = 0;
    };

    explicit VersionCheckClass(QObject* parent = nullptr);
    ~VersionCheckClass() override;

    void setProduct(const Product& product) { m_product = product; }
    const Product& product() const { return m_product; }
    void setSite(const Site& site) { m_site = site; }
    const Site& site() const { return m_site; }
    // The versions file's values, read when the request ends.
    void setUpdate(const VersionsFile::UpdateFields& update) { m_update = update; }
    const VersionsFile::UpdateFields& update() const { return m_update; }
    // The request in progress, if any.
    CheckSocket* request() const;

    // The check's place among the checks under way: taken by its starter,
    // ended by the handler that deals with its report.
    void setUnderWay(CheckUnderWay underWay) { m_underWay = std::move(underWay); }
    void endUnderWay() { m_underWay.end(); }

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

protected:
    // Handed on to what deals with the report further (a results window).
    CheckUnderWay takeUnderWay() { return std::move(m_underWay); }

private:
    QPointer<CheckSocket> m_request;
    Product m_product;
    Site m_site;
    VersionsFile::UpdateFields m_update;
    CheckUnderWay m_underWay;
};
