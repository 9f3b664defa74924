// ServerConfig: defaults and environment overrides.
#include "platform/net/ServerConfig.h"

#include <QProcessEnvironment>
#include <QUrl>
#include <QtGlobal>
#include <algorithm>
#include <limits>
#include <optional>

namespace {

// True for any whitespace character, any code below 0x20, or 0x7f.
bool hasLineBreakOrBlank(const QString& text)
{
    for (QChar c : text)
        if (c.isSpace() || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// The override of the server's place; false when the URL is not usable.
bool applyVersionsUrl(const QString& text, ServerConfig& config)
{
    // StrictMode makes malformed input invalid instead of corrected.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    const QString host = url.host(QUrl::FullyEncoded);
    const QString path = url.path(QUrl::FullyEncoded);
    // Every check runs before any field is written, so a rejected URL leaves host, port, path and
    // tls at their defaults.
    if (host.isEmpty() || hasLineBreakOrBlank(host) || hasLineBreakOrBlank(path) || url.hasQuery()
        || url.hasFragment())
        return false;
    config.tls = scheme == QLatin1String("https");
    config.host = host;
    config.port = url.port(config.tls ? 443 : 80);
    // A path of "" or "/" keeps the default path; "/a/b" becomes "a/b".
    if (path.size() > 1)
        config.path = path.mid(1);
    return true;
}

} // namespace

int ServerConfig::deadlineMs(int silenceMs)
{
    // Widened to 64 bits before multiplying: 45000 gives 180000, a huge silence clamps to INT_MAX,
    // and a negative one gives 0.
    const qint64 ms = qint64(silenceMs) * kDeadlineFactor;
    return int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max()));
}

namespace {

std::optional<ServerConfig>& installed()
{
    // One per process, empty until current or setCurrent fills it.
    static std::optional<ServerConfig> config;
    return config;
}

} // namespace

ServerConfig ServerConfig::fromEnvironment(const QHash<QString, QString>& env)
{
    ServerConfig config;
    auto skip = [](const char* name, const QString& value) {
        qWarning("%s=\"%s\" is not usable; the default stays", name, qPrintable(value));
    };
    if (const QString url = env.value(QStringLiteral("DICT_VERSIONS_URL")); !url.isEmpty())
        if (!applyVersionsUrl(url, config))
            skip("DICT_VERSIONS_URL", url);
    if (const QString file = env.value(QStringLiteral("DICT_VERSIONS_CA_FILE")); !file.isEmpty())
        config.caCertificatesFile = file;
    if (const QString ms = env.value(QStringLiteral("DICT_VERSIONS_TIMEOUT_MS")); !ms.isEmpty()) {
        bool ok = false;
        // "abc", "0" and "-5" are all rejected with a warning.
        const int value = ms.toInt(&ok);
        if (ok && value > 0)
            config.timeoutMs = value;
        else
            skip("DICT_VERSIONS_TIMEOUT_MS", ms);
    }
    if (const QString domain = env.value(QStringLiteral("DICT_MAIL_DOMAIN")); !domain.isEmpty()) {
        if (hasLineBreakOrBlank(domain) || domain.contains(QLatin1Char('@')))
            skip("DICT_MAIL_DOMAIN", domain);
        else
            config.mailDomain = domain;
    }
    if (const QString program = env.value(QStringLiteral("DICT_MAIL_PROGRAM")); !program.isEmpty())
        config.mailProgram = program;
    return config;
}

const ServerConfig& ServerConfig::current()
{
    std::optional<ServerConfig>& config = installed();
    // Only the first call, or the first after resetCurrent, reads the environment; later calls
    // return the same object.
    if (!config) {
        QHash<QString, QString> env;
        const QProcessEnvironment process = QProcessEnvironment::systemEnvironment();
        // Only DICT_ variables are copied, which covers every name fromEnvironment reads.
        for (const QString& key : process.keys())
            if (key.startsWith(QLatin1String("DICT_")))
                env.insert(key, process.value(key));
        config = fromEnvironment(env);
    }
    return *config;
}

void ServerConfig::setCurrent(const ServerConfig& config)
{
    // Once set, current no longer reads the environment.
    installed() = config;
}

void ServerConfig::resetCurrent()
{
    // The next current reads the environment again.
    installed().reset();
}
