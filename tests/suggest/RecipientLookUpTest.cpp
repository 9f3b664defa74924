// Submit against an in-process web server: the request sent, the mailbox
// found in one piece or across pieces, and every way of not finding an
// acceptable one (missing, tabs only, hostile, untrusted, refused, silent,
// cut off, told at once, trickling past the deadline) ending in a dialog that says which,
// with Submit usable again and nothing mailed; over TLS, only a trusted
// server is asked.
#include "platform/net/ServerConfig.h"
#include "suggest/ModifyEntryWD.h"
#include "suggest/NewEntryWD.h"
#include "tests/suggest/SuggestFixture.h"
#include "tests/support/CaseName.h"
#include "tests/support/VersionsServer.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <ostream>

namespace {

// Wraps the given text, unchanged, into a versions file with lastversion 902, so that tabs or
// unsafe text reach the parser exactly as given.
QByteArray versions(const QByteArray& senditem)
{
    return "<esdictionary>\r\n<english>\r\n<lastversion>902</lastversion>\r\n<senditem>" + senditem +
           "</senditem>\r\n</english>\r\n</esdictionary>\r\n";
}

class RecipientLookUpTest : public SuggestFixture
{
protected:
    // A short time-out only where the test waits for it: a busy machine is slow.
    // With tls, only a server whose certificate our test authority signed
    // for 127.0.0.1 is trusted.
    static void useLoopback(quint16 port, int timeoutMs = 10000, bool tls = false)
    {
        // Starts from the current configuration so that the settings not changed here keep their
        // values, then points it at the local server.
        ServerConfig config = ServerConfig::current();
        config.host = QStringLiteral("127.0.0.1");
        config.port = port;
        config.tls = tls;
        // The test authority's file is set only with TLS; without it the path is empty.
        config.caCertificatesFile = tls ? VersionsServer::tlsFile(QStringLiteral("ca.pem")) : QString();
        config.timeoutMs = timeoutMs;
        ServerConfig::setCurrent(config);
    }

    // Opens a filled sheet, presses Submit and waits until it closed or the
    // dialog came.
    QPointer<ModifyEntryWD> submitChange()
    {
        // The sheet is shown with no parent and filled with a Main Dictionary entry, which gives
        // the subject "Entry Modify for ES - Main Dictionary".
        QPointer<ModifyEntryWD> sheet = ModifyEntryWD::Instance();
        sheet->ShowWithin(nullptr);
        sheet->FillWithEntry("back", "espalda", "backs", "Main Dictionary");
        sheet->ControlAs<QPushButton>("SubmitButton")->click();
        // Submit is already off right after the click, so the look-up is still running when
        // click() returns.
        EXPECT_FALSE(sheet->ControlAs<QPushButton>("SubmitButton")->isEnabled()) << "off while it looks";
        // The wait ends when the sheet is deleted (the QPointer turns null), is hidden, or a
        // dialog has been recorded, with 15 seconds at most.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !sheet || !sheet->isVisible() || !desktop.dialogs.isEmpty(); },
                                    15000));
        return sheet;
    }
};

TEST_F(RecipientLookUpTest, MailboxInOnePieceSendsTheChangeAndClosesTheSheet)
{
    VersionsServer server;
    server.script = {{0, VersionsServer::reply(versions("\tab\t"))}};
    useLoopback(server.port());
    QPointer<ModifyEntryWD> sheet = submitChange();
    EXPECT_FALSE(sheet && sheet->isVisible());
    EXPECT_TRUE(desktop.dialogs.isEmpty());
    ASSERT_EQ(server.requests.size(), 1);
    // Exactly one request goes out: a GET for the versions file with a Host header and a
    // User-Agent naming version 902 and the English edition.
    EXPECT_EQ(server.requests[0], "GET /version_checking/versions.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                  "User-Agent: English-Spanish Dictionary/902 (English)\r\n\r\n");
    EXPECT_EQ(mail->arguments(), (QList<QByteArray>{"-s", "Entry Modify for ES - Main Dictionary", "ab@example.org"}));
}

TEST_F(RecipientLookUpTest, MailboxCutBetweenPiecesIsStillFound)
{
    VersionsServer server;
    const QByteArray whole = VersionsServer::reply(versions("wiki"));
    // The cut falls one byte past the start of "wi", so the first piece ends in "w" and the rest,
    // "iki" onward, comes 100 ms later.
    const qsizetype cut = whole.indexOf("wi") + 1;
    server.script = {{0, whole.left(cut)}, {100, whole.mid(cut)}};
    // The connection stays open, so the mailbox must be found from the whole reply and not from
    // the server hanging up.
    server.closeAfterScript = false;
    useLoopback(server.port());
    QPointer<ModifyEntryWD> sheet = submitChange();
    EXPECT_TRUE(desktop.dialogs.isEmpty());
    EXPECT_EQ(mail->arguments().value(2), "wiki@example.org");
}

// A case's name for the test name, the certificate the server presents, and whether the client
// should accept it.
struct TlsPeer
{
    const char* name;
    const char* certificate;
    bool trusted;
};

// Makes gtest print the case by its name alone.
void PrintTo(const TlsPeer& c, std::ostream* os)
{
    *os << c.name;
}

class RecipientOverTlsTest : public RecipientLookUpTest, public testing::WithParamInterface<TlsPeer> {};

// As by default, over TLS: a trusted server gives the mailbox; a peer whose
// certificate is not trusted or names another host never sees the request.
TEST_P(RecipientOverTlsTest, OnlyATrustedServerIsAsked)
{
    VersionsServer server(QString::fromLatin1(GetParam().certificate));
    server.script = {{0, VersionsServer::reply(versions("wiki"))}};
    useLoopback(server.port(), 10000, true);
    QPointer<ModifyEntryWD> sheet = submitChange();
    if (GetParam().trusted) {
        EXPECT_TRUE(desktop.dialogs.isEmpty());
        EXPECT_FALSE(sheet && sheet->isVisible());
        ASSERT_EQ(server.requests.size(), 1);
        EXPECT_TRUE(server.requests[0].startsWith("GET /version_checking/versions.txt HTTP/1.1\r\n"));
        EXPECT_EQ(mail->arguments().value(2), "wiki@example.org");
        return;
    }
    ASSERT_EQ(desktop.dialogs.size(), 1);
    EXPECT_EQ(desktop.dialogs[0].message, "The maker\u2019s server could not be verified.");
    ASSERT_TRUE(sheet && sheet->isVisible());
    EXPECT_TRUE(sheet->ControlAs<QPushButton>("SubmitButton")->isEnabled());
    // A refused peer may record bytes from the handshake, but never a GET.
    for (const QByteArray& request : server.requests)
        EXPECT_FALSE(request.contains("GET")) << "the request reached a refused peer";
    EXPECT_FALSE(mail->ran());
}

INSTANTIATE_TEST_SUITE_P(Peers, RecipientOverTlsTest,
                         testing::Values(TlsPeer{"Trusted", "server", true},
                                         TlsPeer{"UntrustedCertificate", "self-signed", false},
                                         TlsPeer{"WrongHostName", "wrong-name", false}),
                         testsupport::CaseName());

struct NotFoundCase
{
    const char* name;
    // An empty body leaves the server silent with the connection open.
    QByteArray body;       // empty: the server stays silent
    const char* message;   // what the dialog says
    int icon;
};

void PrintTo(const NotFoundCase& c, std::ostream* os)
{
    *os << c.name;
}

// The dialog messages shared by several cases below.
const char* const kNoMailbox = "The address for suggestions could not be found.";
const char* const kBadMailbox = "The address for suggestions is not valid.";

class RecipientNotFoundTest : public RecipientLookUpTest, public testing::WithParamInterface<NotFoundCase> {};

TEST_P(RecipientNotFoundTest, EndsInADialogSayingWhyWithSubmitUsableAndNothingMailed)
{
    VersionsServer server;
    if (!GetParam().body.isEmpty())
        server.script = {{0, VersionsServer::reply(GetParam().body)}};
    else
        server.closeAfterScript = false;
    // Only the silent case waits for the time-out, so it alone gets a short 300 ms one; the others
    // get 10 s.
    useLoopback(server.port(), GetParam().body.isEmpty() ? 300 : 10000);
    QPointer<ModifyEntryWD> sheet = submitChange();
    ASSERT_TRUE(sheet && sheet->isVisible());
    ASSERT_EQ(desktop.dialogs.size(), 1);
    EXPECT_EQ(desktop.dialogs[0].kind, GetParam().icon);
    EXPECT_EQ(desktop.dialogs[0].message, GetParam().message);
    // Each failing case's explanation must say that the typed text is still there.
    EXPECT_TRUE(desktop.dialogs[0].explanation.contains("Your text is still in the window"))
        << desktop.dialogs[0].explanation.toStdString();
    EXPECT_TRUE(sheet->ControlAs<QPushButton>("SubmitButton")->isEnabled());
    EXPECT_EQ(sheet->ControlAs<QLineEdit>("WordtoTranslate")->text(), "back");
    EXPECT_FALSE(mail->ran());
}

// A missing senditem, an empty value and tabs alone all mean no mailbox. A pipe, a leading dash, a
// slash and a full address containing "@" give a mailbox that is not valid. Every case shows kind
// 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecipientNotFoundTest,
    testing::Values(
        NotFoundCase{"NoSenditem", "<esdictionary>\r\n<english>\r\n</english>\r\n</esdictionary>\r\n", kNoMailbox, 1},
        NotFoundCase{"EmptyValue", versions(""), kNoMailbox, 1},
        NotFoundCase{"OnlyTabs", versions("\t\t"), kNoMailbox, 1},
        NotFoundCase{"Pipe", versions("|cmd"), kBadMailbox, 1},
        NotFoundCase{"Option", versions("-x"), kBadMailbox, 1},
        NotFoundCase{"Path", versions("a/b"), kBadMailbox, 1},
        NotFoundCase{"WholeAddress", versions("x@evil"), kBadMailbox, 1},
        NotFoundCase{"SilentServer", QByteArray(), "The maker\u2019s server did not answer.", 1}),
    testsupport::CaseName());

struct KeptOpenCase
{
    const char* name;
    // The pieces of a complete reply, each sent after its delay.
    QList<VersionsServer::Chunk> script;   // a whole reply; the server then keeps the connection open
};

void PrintTo(const KeptOpenCase& c, std::ostream* os)
{
    *os << c.name;
}

class CompleteReplyKeptOpenTest : public RecipientLookUpTest, public testing::WithParamInterface<KeptOpenCase> {};

// A whole reply without a mailbox is judged when it is whole, not when the
// server hangs up or the time-out runs out.
TEST_P(CompleteReplyKeptOpenTest, IsToldAtOnceAsHavingNoMailbox)
{
    VersionsServer server;
    server.script = GetParam().script;
    server.closeAfterScript = false;
    useLoopback(server.port(), 10000);
    QElapsedTimer clock;
    clock.start();
    QPointer<ModifyEntryWD> sheet = submitChange();
    // The time-out is 10 s, so an answer within 5 s shows that the reply was judged complete and
    // not timed out.
    EXPECT_LT(clock.elapsed(), 5000) << "not left to the time-out";
    ASSERT_TRUE(sheet && sheet->isVisible());
    ASSERT_EQ(desktop.dialogs.size(), 1);
    EXPECT_EQ(desktop.dialogs[0].message, kNoMailbox);
    EXPECT_TRUE(sheet->ControlAs<QPushButton>("SubmitButton")->isEnabled());
    EXPECT_FALSE(mail->ran());
}

// A complete 404 reply whose body holds no versions file.
const QByteArray kNotFoundPage = VersionsServer::reply("<html><body>Not Found</body></html>\r\n", "404 Not Found");
// A complete versions file with no senditem.
const QByteArray kNoSenditem = VersionsServer::reply(
    "<esdictionary>\r\n<english>\r\n<lastversion>902</lastversion>\r\n</english>\r\n</esdictionary>\r\n");

INSTANTIATE_TEST_SUITE_P(
    Replies, CompleteReplyKeptOpenTest,
    testing::Values(KeptOpenCase{"NotFoundPage", {{0, kNotFoundPage}}},
                    KeptOpenCase{"ServerErrorPage", {{0, VersionsServer::reply("oops", "500 Internal Server Error")}}},
                    KeptOpenCase{"VersionsFileWithoutSenditem", {{0, kNoSenditem}}},
                    KeptOpenCase{"WholeInThreePieces",
                                 {{0, kNotFoundPage.left(10)},
                                  {100, kNotFoundPage.mid(10, 40)},
                                  {100, kNotFoundPage.mid(50)}}}),
    testsupport::CaseName());

TEST_F(RecipientLookUpTest, ReplyTricklingInEndsInTheDialogAtTheDeadline)
{
    VersionsServer server;
    // One byte every 100 ms keeps a 300 ms silence time-out from ever running out.
    for (char byte : VersionsServer::reply(versions("wiki")))
        server.script.append({100, QByteArray(1, byte)});
    server.closeAfterScript = false;
    useLoopback(server.port(), 300);
    QElapsedTimer clock;
    clock.start();
    QPointer<ModifyEntryWD> sheet = submitChange();
    // deadlineMs gives the overall limit for a 300 ms time-out, and 1.5 s is allowed on top for a
    // busy machine.
    EXPECT_LT(clock.elapsed(), ServerConfig::deadlineMs(300) + 1500);
    ASSERT_TRUE(sheet && sheet->isVisible());
    ASSERT_EQ(desktop.dialogs.size(), 1);
    EXPECT_EQ(desktop.dialogs[0].message, "The maker\u2019s server did not answer.");
    EXPECT_TRUE(sheet->ControlAs<QPushButton>("SubmitButton")->isEnabled());
    EXPECT_FALSE(mail->ran());
}

TEST_F(RecipientLookUpTest, UntrustedServerIsToldAsSuchNotAsNoConnection)
{
    // A self-signed certificate over TLS must give "could not be verified", not "not connected".
    VersionsServer server(QStringLiteral("self-signed"));
    server.script = {{0, VersionsServer::reply(versions("wiki"))}};
    useLoopback(server.port(), 10000, true);
    QPointer<ModifyEntryWD> sheet = submitChange();
    ASSERT_TRUE(sheet && sheet->isVisible());
    ASSERT_EQ(desktop.dialogs.size(), 1);
    EXPECT_EQ(desktop.dialogs[0].message, "The maker\u2019s server could not be verified.");
    EXPECT_TRUE(sheet->ControlAs<QPushButton>("SubmitButton")->isEnabled());
    EXPECT_FALSE(mail->ran());
}

// The server hangs up in the middle of its headers or of its body: told at
// once, long before the silence would end the look-up.
struct CutOffReply
{
    const char* name;
    // Given the whole reply, returns how many bytes are sent before the server hangs up.
    qsizetype (*end)(const QByteArray& whole); // bytes sent before the close
};

void PrintTo(const CutOffReply& c, std::ostream* os)
{
    *os << c.name;
}

class RecipientCutOff : public RecipientLookUpTest, public ::testing::WithParamInterface<CutOffReply>
{
};

TEST_P(RecipientCutOff, ReplyCutOffBeforeItsEndIsToldAsLost)
{
    VersionsServer server;
    const QByteArray whole = VersionsServer::reply(versions("wiki"));
    // Sends only the leading part of the reply, after which the server hangs up.
    server.script = {{0, whole.left(GetParam().end(whole))}};
    const int silenceMs = 20000;
    useLoopback(server.port(), silenceMs);
    QElapsedTimer clock;
    clock.start();
    QPointer<ModifyEntryWD> sheet = submitChange();
    // A 20 s silence limit that has to be beaten by a factor of four shows the close itself was
    // noticed.
    EXPECT_LT(clock.elapsed(), silenceMs / 4) << "told by the silence, not by the close";
    ASSERT_TRUE(sheet && sheet->isVisible());
    ASSERT_EQ(desktop.dialogs.size(), 1);
    EXPECT_EQ(desktop.dialogs[0].message, "The connection to the maker\u2019s server was lost.");
    EXPECT_FALSE(mail->ran());
}

INSTANTIATE_TEST_SUITE_P(
    Closes, RecipientCutOff,
    ::testing::Values(CutOffReply{"InTheHeaders", [](const QByteArray& w) { return w.indexOf("Content-Length") + 5; }},
                      CutOffReply{"InTheBody", [](const QByteArray& w) { return w.indexOf("<senditem>"); }}),
    testsupport::CaseName());

TEST_F(RecipientLookUpTest, RefusedConnectionShowsTheDialogEachTime)
{
    quint16 port = 0;
    {
        VersionsServer closed;
        port = closed.port();
    }
    useLoopback(port);
    QPointer<ModifyEntryWD> sheet = submitChange();
    ASSERT_EQ(desktop.dialogs.size(), 1);
    // Kind 3 is the question icon.
    EXPECT_EQ(desktop.dialogs[0].kind, 3) << "the question icon";
    EXPECT_EQ(desktop.dialogs[0].message, "You are not connected to the Internet.");
    // A second Submit tries again and gives a second dialog, so an earlier failure is not
    // remembered.
    sheet->ControlAs<QPushButton>("SubmitButton")->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return desktop.dialogs.size() == 2; }, 15000));
    EXPECT_EQ(desktop.dialogs.value(1).message, "You are not connected to the Internet.");
}

TEST_F(RecipientLookUpTest, NewEntryMailGoesOutWithTextTypedMeanwhile)
{
    VersionsServer server;
    // The reply waits 200 ms, which leaves time to type after Submit.
    server.script = {{200, VersionsServer::reply(versions("es"))}};
    useLoopback(server.port());
    NewEntryWD* entry = NewEntryWD::Instance();
    entry->ControlAs<QLineEdit>("WordtoTranslate")->setText("dusk");
    entry->ControlAs<QPlainTextEdit>("WordTranslate")->setPlainText("anochecer");
    entry->ControlAs<QPushButton>("SubmitButton")->click();
    // Keys typed after Submit but before the reply must appear in the mail, so the text is read
    // when the mail is sent, not when Submit is clicked.
    entry->ControlAs<QLineEdit>("Keys")->setText("twilight");
    ASSERT_TRUE(QTest::qWaitFor([&] { return NewEntryWD::OpenInstance() == nullptr; }, 15000));
    EXPECT_EQ(mail->arguments().value(2), "es@example.org");
    EXPECT_TRUE(mail->input().contains("Keys: twilight\n"));
}

} // namespace
