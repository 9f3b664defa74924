// VersionCheckClass: defaults and the request's start.
#include "preferences/VersionCheckClass.h"

#include "platform/net/ServerConfig.h"
#include "preferences/CheckSocket.h"

VersionCheckClass::VersionCheckClass(QObject* parent) : QObject(parent) {}

VersionCheckClass::~VersionCheckClass()
{
    Abort();
}

void VersionCheckClass::CallCheckForUpdate()
{
    const ServerConfig& config = ServerConfig::current();
    if (siteHost.isEmpty())
        siteHost = config.host;
    if (siteAddress.isEmpty())
        siteAddress = config.path;
    if (sitePort == 0)
        sitePort = config.port;
    if (siteTimeout == 0)
        siteTimeout = config.timeoutMs;
    Abort();
    s = new CheckSocket(this, config.tls, config.caCertificatesFile);
}

void VersionCheckClass::UpdateAvailable()
{
    emit CallUpdateAvailable();
}

void VersionCheckClass::Error(int code)
{
    emit CallError(code);
}

void VersionCheckClass::Finish(const Result& result)
{
    if (result.ok() && result.newer)
        UpdateAvailable();
    else
        Error(result.error());
}

void VersionCheckClass::Abort()
{
    if (s) {
        s->Cancel();
        s->deleteLater();
    }
    s = nullptr;
}
