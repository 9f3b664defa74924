// SocketErrorCodes: the table of its header.
#include "platform/net/SocketErrorCodes.h"

#include <QAbstractSocket>

// The int is cast back to the enum; a number outside the listed cases goes to default.
int SocketErrorCodes::fromQt(int error)
{
    switch (QAbstractSocket::SocketError(error)) {
    case QAbstractSocket::UnsupportedSocketOperationError: return 100;
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError: return 101;
    case QAbstractSocket::RemoteHostClosedError: return kClosedByServer;
    case QAbstractSocket::HostNotFoundError: return 103;
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::SocketTimeoutError: return 104;
    // An unlisted error n gives 1000 + n, so it never collides with 100 to 104.
    default: return 1000 + int(error);
    }
}
