// The framework's socket error numbers for Qt's socket errors. Callers show
// 100, 101, 103 and 104 with texts of their own and treat 102 (closed by the
// server) apart; every other error is 1000 + Qt's enum value, so it stays
// distinct and falls among the "unknown error" and "not connected" cases.
//
//   Qt error                                        number
//   UnsupportedSocketOperationError                 100  (the old "transport missing")
//   ConnectionRefusedError                          101  error opening connection
//   SslHandshakeFailedError, SslInternalError,
//   SslInvalidUserDataError                         101  the peer was not accepted
//   RemoteHostClosedError                           102  closed by the server
//   HostNotFoundError                               103  site address not found
//   NetworkError, SocketTimeoutError                104  connection dropped
//   anything else                                   1000 + value
#pragma once

namespace SocketErrorCodes {

constexpr int kOpenFailed = 101;
constexpr int kClosedByServer = 102;

// error: a QAbstractSocket::SocketError, passed as its number so that this
// header needs no Qt Network (only platform/ links it).
int fromQt(int error);

} // namespace SocketErrorCodes
