// VersionCheckClass: defaults and the request's start.
#include "preferences/VersionCheckClass.h"

#include "platform/net/ServerConfig.h"
#include "preferences/CheckSocket.h"

VersionCheckClass::VersionCheckClass(QObject* parent) : QObject(parent) {}

VersionCheckClass::~VersionCheckClass()
{
    // Ends a running request the way Abort does, so nothing reports after this object goes.
    Abort();
}

CheckSocket* VersionCheckClass::request() const
{
    return m_request;
}

void VersionCheckClass::CallCheckForUpdate()
{
    const ServerConfig& config = ServerConfig::current();
    // Only empty or zero fields take the configuration, and the values stay in m_site, so later
    // checks keep them.
    if (m_site.host.isEmpty())
        m_site.host = config.host;
    if (m_site.address.isEmpty())
        m_site.address = config.path;
    if (m_site.port == 0)
        m_site.port = config.port;
    if (m_site.timeoutMs == 0)
        m_site.timeoutMs = config.timeoutMs;
    // Any earlier request is cancelled before the new socket is made, so at most one is in
    // progress.
    Abort();
    m_request = new CheckSocket(this, config.tls, config.caCertificatesFile);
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
    // A file read but not newer has error() 0, so its owner gets CallError(0).
    if (result.ok() && result.newer)
        UpdateAvailable();
    else
        Error(result.error());
}

void VersionCheckClass::Abort()
{
    if (m_request) {
        m_request->Cancel();
        // Freed later by the event loop; the QPointer reads null once the socket is gone.
        m_request->deleteLater();
    }
    m_request = nullptr;
}
