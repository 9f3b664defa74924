// ServerConfig: how to reach the maker's web server (the versions file) and
// how suggestion mails leave the machine. One value for the whole run, read
// from the environment at first use; tests install their own.
#pragma once

#include <QHash>
#include <QString>

struct ServerConfig
{
    QString host = QStringLiteral("www.tolvek.com");
    int port = 443;
    QString path = QStringLiteral("version_checking/versions.txt"); // without the leading slash
    bool tls = true;                  // TLS with certificate and host-name checks; false = plain TCP
    QString caCertificatesFile;       // PEM file of extra trusted certificates; "" = the system's only
    int timeoutMs = 45000;            // silence allowed before a request gives up
    QString mailDomain = QStringLiteral("tolvek.com");
    QString mailProgram = QStringLiteral("mail");

    // The defaults with the overrides found in env (names in the README):
    //   DICT_VERSIONS_URL         https://host[:port]/path or http://host[:port]/path
    //   DICT_VERSIONS_CA_FILE     extra trusted certificates (PEM)
    //   DICT_VERSIONS_TIMEOUT_MS  positive number of milliseconds
    //   DICT_MAIL_DOMAIN, DICT_MAIL_PROGRAM
    // A value that does not parse is skipped with a warning; the default stays.
    // A request's whole life, however steadily its bytes trickle in: the
    // silence time-out restarts on every chunk, so a server sending one byte
    // a second would otherwise hold the request for ever.
    static constexpr int kDeadlineFactor = 4;
    static int deadlineMs(int silenceMs);

    static ServerConfig fromEnvironment(const QHash<QString, QString>& env);

    // The run's configuration: the process environment's, unless a test set one.
    static const ServerConfig& current();
    static void setCurrent(const ServerConfig& config);
    static void resetCurrent();
};
