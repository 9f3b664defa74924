// Return in the suggestion windows presses the button that has the focus:
// Cancel cancels and sends nothing, "Suggest New Entry..." steps to the new
// entry; from a field it is Submit's, and the suggestion goes out.
#include "platform/net/ServerConfig.h"
#include "suggest/ModifyEntryWD.h"
#include "suggest/NewEntryWD.h"
#include "tests/suggest/SuggestFixture.h"
#include "tests/support/VersionsServer.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

class SuggestionReturnKeyTest : public SuggestFixture
{
protected:
    void SetUp() override
    {
        // The base SetUp comes first, so the copied config below already holds the fixture's mail
        // program and domain.
        SuggestFixture::SetUp();
        // A server that names a mailbox: a Submit pressed by mistake would mail.
        server.script = {{0, VersionsServer::reply("<esdictionary>\r\n<english>\r\n<lastversion>902</lastversion>\r\n"
                                                   "<senditem>wiki</senditem>\r\n</english>\r\n</esdictionary>\r\n")}};
        // Only host, port and TLS change, which sends requests to the local plain-TCP server.
        ServerConfig config = ServerConfig::current();
        config.host = QStringLiteral("127.0.0.1");
        config.port = server.port();
        config.tls = false;
        ServerConfig::setCurrent(config);
    }
    void TearDown() override
    {
        SuggestFixture::TearDown();
        parent.reset();
    }

    Window* openModify()
    {
        parent = std::make_unique<QWidget>();
        parent->resize(680, 520);
        parent->show();
        ModifyEntryWD* sheet = ModifyEntryWD::Instance();
        sheet->ShowWithin(parent.get());
        sheet->FillWithEntry("back", "espalda", "backs", "Main Dictionary");
        return sheet;
    }
    static Window* openNewEntry()
    {
        NewEntryWD* entry = NewEntryWD::Instance();
        // Both fields are filled, so this window has something to submit.
        entry->ControlAs<QLineEdit>("WordtoTranslate")->setText("dusk");
        entry->ControlAs<QPlainTextEdit>("WordTranslate")->setPlainText("anochecer");
        return entry;
    }

    // Return with the focus on `control` of `w`.
    static void returnOn(Window* w, const char* control)
    {
        w->activateWindow();
        // The window must be active before focus can be set in it; the focus check makes sure
        // Return reaches the intended control.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        auto* target = w->ControlAs<QWidget>(QLatin1String(control));
        target->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), target);
        QTest::keyClick(target, Qt::Key_Return);
    }

    VersionsServer server;
    std::unique_ptr<QWidget> parent;
};

// In each case Return on a focused button must act as that button alone. The window closes, and
// only "Suggest New Entry..." leaves the new entry open. Neither the server nor the mail command
// is used.
TEST_F(SuggestionReturnKeyTest, ReturnOnAFocusedButtonPressesThatButtonAlone)
{
    const struct {
        const char* name;
        bool modify;
        const char* focus;
        bool newEntryOpen;
    } cases[] = {
        {"modify entry, Cancel", true, "CancelButton", false},
        {"modify entry, Suggest New Entry", true, "OtherActionButton", true},
        {"new entry, Cancel", false, "CancelButton", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<Window> w = c.modify ? openModify() : openNewEntry();
        returnOn(w, c.focus);
        EXPECT_TRUE(w.isNull() || !w->isVisible()) << "it closed at once";
        EXPECT_EQ(NewEntryWD::OpenInstance() != nullptr, c.newEntryOpen);
        // Waits 300 ms so a Submit pressed by mistake would have time to reach the server.
        QTest::qWait(300);
        EXPECT_TRUE(server.requests.isEmpty()) << "no mailbox asked for";
        EXPECT_FALSE(mail->ran()) << "nothing mailed";
        CloseAll();
        parent.reset();
    }
}

TEST_F(SuggestionReturnKeyTest, ReturnInAFieldPressesSubmit)
{
    QPointer<Window> sheet = openModify();
    // The keys are changed so the suggestion differs from the opened entry.
    sheet->ControlAs<QLineEdit>("Keys")->setText("backs, backing");
    returnOn(sheet, "Keys");
    // Waits up to 15 s, since sending first asks the server for the mailbox and then runs the mail
    // command.
    ASSERT_TRUE(QTest::qWaitFor([&] { return mail->ran() && (!sheet || !sheet->isVisible()); }, 15000));
    // The address joins the server's "wiki" with the fixture's domain "example.org".
    EXPECT_EQ(mail->arguments(), (QList<QByteArray>{"-s", "Entry Modify for ES - Main Dictionary", "wiki@example.org"}));
}

} // namespace
