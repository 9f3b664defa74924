// VersionsRequest: the request bytes.
#include "preferences/VersionsRequest.h"

namespace {

// The value is encoded as UTF-8, and only CR and LF bytes are removed; other control bytes pass
// through.
QByteArray headerValue(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    bytes.removeIf([](char c) { return c == '\r' || c == '\n'; });
    return bytes;
}

} // namespace

QList<QByteArray> VersionsRequest::Pieces(const QString& path, const QString& host,
                                          const QString& productName, const QString& productVersion,
                                          const QString& productLocalization)
{
    // Every piece ends in CRLF, and the last piece is the bare CRLF that ends the header. For
    // example, path "a/b" gives "GET /a/b HTTP/1.1\r\n".
    return {
        "GET /" + headerValue(path) + " HTTP/1.1\r\n",
        "Host: " + headerValue(host) + "\r\n",
        "User-Agent: " + headerValue(productName) + "/" + headerValue(productVersion) + " ("
            + headerValue(productLocalization) + ")\r\n",
        "\r\n",
    };
}
