// ServerConfig: the defaults and what the environment may change.
#include "platform/net/ServerConfig.h"

#include <gtest/gtest.h>

namespace {

// Builds the config from the given map rather than the process environment, so the machine's own
// variables cannot change the result.
ServerConfig fromEnv(std::initializer_list<std::pair<const char*, const char*>> pairs)
{
    QHash<QString, QString> env;
    for (const auto& [key, value] : pairs)
        env.insert(QString::fromLatin1(key), QString::fromUtf8(value));
    return ServerConfig::fromEnvironment(env);
}

TEST(ServerConfig, DefaultsAreTheMakersServerOverVerifiedTls)
{
    // With no variables every field keeps its default, including HTTPS on 443 and no CA file of
    // its own.
    const ServerConfig config = fromEnv({});
    EXPECT_EQ(config.host, "www.tolvek.com");
    EXPECT_EQ(config.port, 443);
    EXPECT_TRUE(config.tls);
    EXPECT_EQ(config.path, "version_checking/versions.txt");
    EXPECT_EQ(config.timeoutMs, 45000);
    EXPECT_TRUE(config.caCertificatesFile.isEmpty());
}

TEST(ServerConfig, AnHttpUrlPointsAtAPlainServer)
{
    // Scheme, host, port and path all come from the URL; the path loses its leading slash.
    const ServerConfig config = fromEnv({{"DICT_VERSIONS_URL", "http://127.0.0.1:8080/v/versions.txt"},
                                         {"DICT_VERSIONS_TIMEOUT_MS", "2000"}});
    EXPECT_EQ(config.host, "127.0.0.1");
    EXPECT_EQ(config.port, 8080);
    EXPECT_FALSE(config.tls);
    EXPECT_EQ(config.path, "v/versions.txt");
    EXPECT_EQ(config.timeoutMs, 2000);
}

TEST(ServerConfig, AnHttpsUrlKeepsTheDefaultPortAndPath)
{
    // A URL without port or path takes 443 and the default path; the CA file is taken as given.
    const ServerConfig config = fromEnv({{"DICT_VERSIONS_URL", "https://updates.example.org"},
                                         {"DICT_VERSIONS_CA_FILE", "/tmp/ca.pem"}});
    EXPECT_EQ(config.host, "updates.example.org");
    EXPECT_EQ(config.port, 443);
    EXPECT_TRUE(config.tls);
    EXPECT_EQ(config.path, "version_checking/versions.txt");
    EXPECT_EQ(config.caCertificatesFile, "/tmp/ca.pem");
}

TEST(ServerConfig, UnusableValuesLeaveTheDefaults)
{
    // A non-HTTP scheme, a query, an empty host, unparsable text or an encoded line break in the
    // host each make the whole URL ignored.
    for (const char* url : {"ftp://127.0.0.1/x", "http://127.0.0.1/x?y=1", "http:///nohost", "not a url",
                            "http://a%0D%0AX-Injected:1/"}) {
        const ServerConfig config = fromEnv({{"DICT_VERSIONS_URL", url}});
        EXPECT_EQ(config.host, "www.tolvek.com") << url;
        EXPECT_TRUE(config.tls) << url;
    }
    // Negative or non-numeric timeouts keep 45000 ms.
    EXPECT_EQ(fromEnv({{"DICT_VERSIONS_TIMEOUT_MS", "-5"}}).timeoutMs, 45000);
    EXPECT_EQ(fromEnv({{"DICT_VERSIONS_TIMEOUT_MS", "soon"}}).timeoutMs, 45000);
    // A mail domain holding "@" or a line break is rejected and the default kept.
    EXPECT_EQ(fromEnv({{"DICT_MAIL_DOMAIN", "a@b.org"}}).mailDomain, "tolvek.com");
    EXPECT_EQ(fromEnv({{"DICT_MAIL_DOMAIN", "b.org\nBcc: x"}}).mailDomain, "tolvek.com");
}

} // namespace
