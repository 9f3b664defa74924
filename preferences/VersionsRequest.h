// The request for the versions file: one HTTP/1.1 GET in four writes (request
// line, Host, User-Agent, blank line), shared by the update checks and the
// suggestion windows' recipient look-up. A CR or LF inside a value is dropped,
// so no value can add a header line of its own.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace VersionsRequest {

// path without its leading slash; host without a port.
QList<QByteArray> Pieces(const QString& path, const QString& host, const QString& productName,
                         const QString& productVersion, const QString& productLocalization);

} // namespace VersionsRequest
