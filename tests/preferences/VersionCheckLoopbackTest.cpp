// VersionCheckClass against a real server on 127.0.0.1: the request bytes,
// the reply in one piece or many, every outcome, and one report per request.
#include "platform/net/ServerConfig.h"
#include "preferences/VersionCheckClass.h"
#include "tests/support/CaseName.h"
#include "tests/support/VersionsServer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

namespace {

// The silence every check in this file gets unless a test sets its own site time-out; the trickle
// spacing and the deadline are derived from it too.
constexpr int kTimeoutMs = 300;

// Points the run's server configuration at a loopback port for one test.
class LoopbackConfig
{
public:
    // Only host, port, TLS, CA file and time-out are set; every other field keeps ServerConfig's
    // defaults.
    explicit LoopbackConfig(quint16 port, bool tls = false, const QString& caFile = QString())
    {
        ServerConfig config;
        config.host = QStringLiteral("127.0.0.1");
        config.port = port;
        config.tls = tls;
        config.caCertificatesFile = caFile;
        config.timeoutMs = kTimeoutMs;
        ServerConfig::setCurrent(config);
    }
    // Restores the run's configuration when the test's scope ends, so one test's port never
    // carries over into the next.
    ~LoopbackConfig() { ServerConfig::resetCurrent(); }
};

// The same product the fixture's menu check uses, English-Spanish Dictionary 902 in english; the
// expected User-Agent line mirrors it.
void fillProduct(VersionCheckClass& checker)
{
    checker.setProduct({.name = QStringLiteral("English-Spanish Dictionary"),
                        .version = QStringLiteral("902"),
                        .localization = QStringLiteral("english"),
                        .tag = QStringLiteral("esdictionary")});
}

// The outcome: the error code, or kUpdate for CallUpdateAvailable.
constexpr int kUpdate = 9999;

// What runCheck saw: the first report's code, how many reports came in all, and the time until the
// first one.
struct Outcome
{
    int code = 0;
    int reports = 0;
    qint64 elapsedMs = 0;
};

// Runs one check and waits for its report, then a while longer for a second one.
Outcome runCheck(VersionCheckClass& checker, int waitMs = 5000)
{
    // The spies are attached before the check starts, so a report emitted inside
    // CallCheckForUpdate itself is not missed.
    QSignalSpy errors(&checker, &VersionCheckClass::CallError);
    QSignalSpy updates(&checker, &VersionCheckClass::CallUpdateAvailable);
    QElapsedTimer clock;
    clock.start();
    checker.CallCheckForUpdate();
    // wait(20) spins the event loop, which the socket and the timers need, until either signal
    // arrives or waitMs passes.
    while (errors.isEmpty() && updates.isEmpty() && clock.elapsed() < waitMs)
        errors.wait(20);
    Outcome outcome;
    outcome.elapsedMs = clock.elapsed();
    // -9999 marks that no report came within waitMs; otherwise the code is CallError's first
    // argument, or kUpdate if an update was reported.
    outcome.code = updates.isEmpty() ? (errors.isEmpty() ? -9999 : errors.first().first().toInt()) : kUpdate;
    // Waits two more silences so that a late second report, such as a time-out after a success, is
    // included in the count.
    QTest::qWait(2 * kTimeoutMs);
    outcome.reports = int(errors.size() + updates.size());
    return outcome;
}

using Chunk = VersionsServer::Chunk;

TEST(VersionCheckLoopback, SendsTheRequestAndReadsANewerVersion)
{
    VersionsServer server;
    server.script = {Chunk{0, VersionsServer::reply(VersionsServer::versionsFile("903"))}};
    LoopbackConfig config(server.port());
    VersionCheckClass checker;
    fillProduct(checker);

    const Outcome outcome = runCheck(checker);

    ASSERT_EQ(server.requests.size(), 1);
    // The exact request: the GET line, a Host line with the configured address, and the User-Agent
    // built from the product, closed by a blank line.
    const QByteArray expected = "GET /version_checking/versions.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                "User-Agent: English-Spanish Dictionary/902 (english)\r\n\r\n";
    EXPECT_EQ(server.requests.first(), expected);
    // 118 bytes pins the request's length alongside its content.
    EXPECT_EQ(expected.size(), 118);
    EXPECT_EQ(outcome.code, kUpdate);
    EXPECT_EQ(outcome.reports, 1);
    // The parsed offer carries the version, URL, title and text from the versions file, with the
    // CRLF between the text's lines kept.
    EXPECT_EQ(checker.update().updateVersion, "903");
    EXPECT_EQ(checker.update().updateURL, "https://127.0.0.1/dl");
    EXPECT_EQ(checker.update().updateTitle, "New version");
    EXPECT_EQ(checker.update().updateText, "Line one\r\nLine two");
}

// One reply row: the server's script, whether it closes afterwards, the expected code, and whether
// that code may come only after the silence.
struct ReplyCase
{
    const char* name;
    QList<Chunk> script;
    bool closeAfter;
    int code;
    bool waitsForTheTimeout; // reported only after the silence
};

void PrintTo(const ReplyCase& c, std::ostream* os)
{
    *os << c.name;
}

class VersionCheckReplies : public ::testing::TestWithParam<ReplyCase>
{
};

TEST_P(VersionCheckReplies, ReportsItsOutcomeOnce)
{
    VersionsServer server;
    server.script = GetParam().script;
    server.closeAfterScript = GetParam().closeAfter;
    LoopbackConfig config(server.port());
    VersionCheckClass checker;
    fillProduct(checker);

    const Outcome outcome = runCheck(checker);

    EXPECT_EQ(outcome.code, GetParam().code);
    EXPECT_EQ(outcome.reports, 1);
    // Coarse timers may fire up to 5% early (and the clock reads whole
    // milliseconds); the silence is the configured one.
    if (GetParam().waitsForTheTimeout) {
        // 9/10 of 300 ms is 270 ms, which leaves room for a timer firing 5% early (285 ms) plus
        // the whole-millisecond clock.
        EXPECT_GE(outcome.elapsedMs, kTimeoutMs * 9 / 10);
        // The upper bound leaves 2 s beyond the silence for a slow machine.
        EXPECT_LT(outcome.elapsedMs, kTimeoutMs + 2000);
    }
}

// Splits a reply at ascending byte offsets into chunks sent 30 ms apart; with cuts {a, b} the
// chunks are [0, a), [a, b) and [b, end).
QList<Chunk> inPieces(const QByteArray& reply, const QList<int>& cuts)
{
    QList<Chunk> chunks;
    int from = 0;
    for (int cut : cuts) {
        chunks.append(Chunk{30, reply.mid(from, cut - from)});
        from = cut;
    }
    chunks.append(Chunk{30, reply.mid(from)});
    return chunks;
}

const QByteArray k903 = VersionsServer::reply(VersionsServer::versionsFile("903"));
// Cut inside the Content-Length line before its CR, inside the header's end and in the body.
const QList<int> kCuts = {int(k903.indexOf("Content-Length")) + 10, int(k903.indexOf("\r\n\r\n")) + 1,
                          int(k903.indexOf("\r\n\r\n")) + 3, int(k903.indexOf("<english>")) + 3};

// The rows cover several outcomes. A 902 or 1000 versions file gives 0, so 1000 does not count as
// newer than 902. A 404 page and a 2000000-byte body both give 1, the oversized body with the
// connection left open. Silence, headers alone, one byte over the announced length and a zero
// length all give -1, and only after the silence.
INSTANTIATE_TEST_SUITE_P(
    Replies, VersionCheckReplies,
    ::testing::Values(
        ReplyCase{"ManyChunks", inPieces(k903, kCuts), true, kUpdate, false},
        ReplyCase{"SameVersion", {Chunk{0, VersionsServer::reply(VersionsServer::versionsFile("902"))}}, true, 0,
                  false},
        ReplyCase{"ThousandIsNotNewer", {Chunk{0, VersionsServer::reply(VersionsServer::versionsFile("1000"))}},
                  true, 0, false},
        ReplyCase{"NotFoundPage", {Chunk{0, VersionsServer::reply("<html>Not Found</html>", "404 Not Found")}}, true,
                  1, false},
        ReplyCase{"Oversized",
                  {Chunk{0, "HTTP/1.1 200 OK\r\nContent-Length: 2000000\r\n\r\n"},
                   Chunk{10, QByteArray(2000000, 'x')}},
                  false, 1, false},
        ReplyCase{"Silent", {}, false, -1, true},
        ReplyCase{"HeadersThenSilence", {Chunk{0, k903.left(k903.indexOf("\r\n\r\n") + 4)}}, false, -1, true},
        ReplyCase{"BodyLongerThanAnnounced", {Chunk{0, k903 + "x"}}, false, -1, true},
        ReplyCase{"LengthZero", {Chunk{0, "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}}, false, -1, true}),
    testsupport::CaseName());

// The server hangs up before its reply is whole: a connection was made, and
// what came is no versions file. Told at once, long before the silence.
struct CutOffCase
{
    // One cut-off row: the bytes the server sends before it hangs up.
    const char* name;
    QByteArray sent; // before the close
};

void PrintTo(const CutOffCase& c, std::ostream* os)
{
    *os << c.name;
}

class VersionCheckCutOff : public ::testing::TestWithParam<CutOffCase>
{
};

// Long enough that a report driven by the silence would miss the under-5000-ms bound.
constexpr int kLongSilenceMs = 20000;

TEST_P(VersionCheckCutOff, IsAVersionFileErrorAtOnce)
{
    VersionsServer server;
    server.script = {Chunk{0, GetParam().sent}};
    LoopbackConfig config(server.port());
    VersionCheckClass checker;
    fillProduct(checker);
    // Gives this checker a 20 s silence, so an end well before 5 s can only come from the close.
    checker.setSite({.timeoutMs = kLongSilenceMs});

    const Outcome outcome = runCheck(checker, kLongSilenceMs);

    EXPECT_EQ(outcome.code, 1);
    EXPECT_EQ(outcome.reports, 1);
    EXPECT_LT(outcome.elapsedMs, kLongSilenceMs / 4) << "told by the silence, not by the close";
}

// The offset of the first body byte, just past the CRLF CRLF that ends the headers.
const qsizetype kBodyAt = k903.indexOf("\r\n\r\n") + 4;

// Every row, from no bytes at all to a body one byte too long or a length of zero, expects code 1,
// because a connection was made before the close.
INSTANTIATE_TEST_SUITE_P(
    Closes, VersionCheckCutOff,
    ::testing::Values(CutOffCase{"BeforeAnyByte", ""}, CutOffCase{"InTheStatusLine", "HTTP/1.1 20"},
                      CutOffCase{"InTheContentLength", k903.left(k903.indexOf("Content-Length") + 18)},
                      CutOffCase{"BeforeTheBlankLine", k903.left(kBodyAt - 2)},
                      CutOffCase{"AfterTheHeaders", k903.left(kBodyAt)},
                      CutOffCase{"BeforeTheBodyEnds", k903.left(k903.size() - 5)},
                      CutOffCase{"AfterABodyLongerThanAnnounced", k903 + "x"},
                      CutOffCase{"AfterALengthOfZero", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n"}),
    testsupport::CaseName());

// A whole reply followed by the close is read, whatever order the two arrive in.
TEST(VersionCheckLoopback, AWholeReplyClosedAtOnceIsRead)
{
    VersionsServer server;
    // The whole reply is followed by the close; with a 20 s silence, the update must be read from
    // the bytes and not lost to the close.
    server.script = {Chunk{0, k903}};
    LoopbackConfig config(server.port());
    VersionCheckClass checker;
    fillProduct(checker);
    checker.setSite({.timeoutMs = kLongSilenceMs});

    const Outcome outcome = runCheck(checker, kLongSilenceMs);

    EXPECT_EQ(outcome.code, kUpdate);
    EXPECT_EQ(outcome.reports, 1);
}

// Over TLS a server that hangs up during the handshake made no connection:
// told at once as one that could not be opened.
TEST(VersionCheckLoopback, AHangUpBeforeTheConnectionIsMadeIsRefusedAtOnce)
{
    // A bare TCP server that hangs up on every peer as soon as it is accepted, so no TLS handshake
    // can finish.
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        while (QTcpSocket* peer = server.nextPendingConnection())
            peer->disconnectFromHost();
    });
    // TLS is switched on with the test CA, so the checker attempts a handshake with a peer that
    // only closes.
    LoopbackConfig config(server.serverPort(), true, VersionsServer::tlsFile(QStringLiteral("ca.pem")));
    VersionCheckClass checker;
    fillProduct(checker);
    checker.setSite({.timeoutMs = kLongSilenceMs});

    const Outcome outcome = runCheck(checker, kLongSilenceMs);

    // 101 is also the code a refused port gives.
    EXPECT_EQ(outcome.code, 101);
    EXPECT_EQ(outcome.reports, 1);
    EXPECT_LT(outcome.elapsedMs, kLongSilenceMs / 4) << "told by the silence, not by the close";
}

// One byte every third of the silence: the silence never runs out, the deadline does.
QList<Chunk> trickle(const QByteArray& reply)
{
    // Each byte of the reply goes out kTimeoutMs / 3 = 100 ms after the one before, so the 300 ms
    // silence never runs out; the whole trickle takes 100 ms for each byte of the reply.
    QList<Chunk> chunks;
    for (char byte : reply)
        chunks.append(Chunk{kTimeoutMs / 3, QByteArray(1, byte)});
    return chunks;
}

TEST(VersionCheckLoopback, ATricklingReplyEndsAsATimeOutAtTheDeadline)
{
    VersionsServer server;
    server.script = trickle(k903);
    server.closeAfterScript = false;
    LoopbackConfig config(server.port());
    VersionCheckClass checker;
    fillProduct(checker);

    const Outcome outcome = runCheck(checker);

    // The overall limit ServerConfig derives from a 300 ms silence; the check must end near it, as
    // a time-out.
    const int deadline = ServerConfig::deadlineMs(kTimeoutMs);
    EXPECT_EQ(outcome.code, -1);
    EXPECT_EQ(outcome.reports, 1);
    // 95% of the deadline allows for timers that fire early.
    EXPECT_GE(outcome.elapsedMs, deadline * 95 / 100) << "the silence alone never ran out";
    EXPECT_LT(outcome.elapsedMs, deadline + 1500);
}

TEST(VersionCheckLoopback, ARefusedPortIsSocketError101)
{
    // Binds a free port, then closes the probe at the end of the scope so that nothing listens
    // there and connecting to it is refused.
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    LoopbackConfig config(port);
    VersionCheckClass checker;
    fillProduct(checker);

    const Outcome outcome = runCheck(checker);

    EXPECT_EQ(outcome.code, 101);
    EXPECT_EQ(outcome.reports, 1);
}

TEST(VersionCheckLoopback, AnAbortedCheckReportsNothing)
{
    VersionsServer server;
    // The reply is held back 100 ms, so the abort at 50 ms lands while the check is still waiting
    // for it.
    server.script = {Chunk{100, k903}};
    LoopbackConfig config(server.port());
    VersionCheckClass checker;
    fillProduct(checker);
    QSignalSpy errors(&checker, &VersionCheckClass::CallError);
    QSignalSpy updates(&checker, &VersionCheckClass::CallUpdateAvailable);

    checker.CallCheckForUpdate();
    QTest::qWait(50);
    checker.Abort();
    // Two silences pass, long enough for a time-out report to appear if the abort had left the
    // check running.
    QTest::qWait(2 * kTimeoutMs);

    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(updates.isEmpty());
}

TEST(VersionCheckLoopback, ANewCheckReplacesTheOneRunning)
{
    VersionsServer silent;
    VersionsServer answering;
    answering.script = {Chunk{0, k903}};
    VersionCheckClass checker;
    fillProduct(checker);
    QSignalSpy errors(&checker, &VersionCheckClass::CallError);
    {
        // The silent server's configuration lasts only for the first call.
        LoopbackConfig config(silent.port());
        checker.CallCheckForUpdate();
    }
    QTest::qWait(50);
    // The checker's site is copied, given port 0 and set back before the second check runs under
    // the answering server's configuration; that check is expected to reach the answering server.
    VersionCheckClass::Site site = checker.site();
    site.port = 0;
    checker.setSite(site);
    LoopbackConfig config(answering.port());

    const Outcome outcome = runCheck(checker);

    EXPECT_EQ(outcome.code, kUpdate);
    EXPECT_EQ(outcome.reports, 1);
    // If the first check were still running, its silence would run out during runCheck and emit
    // CallError.
    EXPECT_TRUE(errors.isEmpty()) << "the replaced check timed out into the new one";
}

TEST(VersionCheckLoopback, OverTlsATrustedServerIsRead)
{
    // The argument names the certificate the server presents; this test expects the test CA to
    // trust "server".
    VersionsServer server(QStringLiteral("server"));
    server.script = {Chunk{0, k903}};
    LoopbackConfig config(server.port(), true, VersionsServer::tlsFile(QStringLiteral("ca.pem")));
    VersionCheckClass checker;
    fillProduct(checker);

    const Outcome outcome = runCheck(checker);

    EXPECT_EQ(outcome.code, kUpdate);
    ASSERT_EQ(server.requests.size(), 1);
    EXPECT_TRUE(server.requests.first().startsWith("GET /version_checking/versions.txt HTTP/1.1\r\n"));
}

struct RefusedPeer
{
    const char* name;
    const char* certificate;
};

void PrintTo(const RefusedPeer& c, std::ostream* os)
{
    *os << c.name;
}

class VersionCheckTlsRefusal : public ::testing::TestWithParam<RefusedPeer>
{
};

TEST_P(VersionCheckTlsRefusal, IsASocketErrorAndNothingIsSent)
{
    // Each row's server presents either a self-signed certificate or one for another host name,
    // and the check must refuse both.
    VersionsServer server(QString::fromLatin1(GetParam().certificate));
    server.script = {Chunk{0, k903}};
    LoopbackConfig config(server.port(), true, VersionsServer::tlsFile(QStringLiteral("ca.pem")));
    VersionCheckClass checker;
    fillProduct(checker);

    const Outcome outcome = runCheck(checker);

    EXPECT_EQ(outcome.code, 101);
    EXPECT_EQ(outcome.reports, 1);
    // Any request the server recorded must hold no GET, which shows the check stopped before
    // sending anything.
    for (const QByteArray& request : server.requests)
        EXPECT_FALSE(request.contains("GET")) << "the request reached a refused peer";
}

INSTANTIATE_TEST_SUITE_P(Peers, VersionCheckTlsRefusal,
                         ::testing::Values(RefusedPeer{"UntrustedCertificate", "self-signed"},
                                           RefusedPeer{"WrongHostName", "wrong-name"}),
                         testsupport::CaseName());

} // namespace
