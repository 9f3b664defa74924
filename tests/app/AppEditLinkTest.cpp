// The default start-up snapshot's edit links in a real run: a click in the
// first or the last one opens the modify-entry sheet over the main window,
// filled with that entry.
#include "mainwindow/MainWindow.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "suggest/ModifyEntryWD.h"
#include "tests/app/AppRun.h"
#include "tests/support/MainWindowProbe.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTextEdit>

namespace {

class AppEditLink : public AppRun
{
protected:
    // The default snapshot the set-up makes, here of "apple" on the fixture.
    void makeDefaultSnapshot()
    {
        QProcess tool;
        tool.start(DICT_SNAPSHOT_TOOL_PATH,
                   {"--database", resourcesDir() + "/database_01.vdb", "--word", "apple", "--output",
                    resourcesDir() + "/Application Startup Settings PPC"});
        ASSERT_TRUE(tool.waitForFinished(30000));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    }

    void clickInside(Select_Clicked_Word* field, int caret)
    {
        QTextCursor c(field->textEditor()->document());
        c.setPosition(caret);
        field->textEditor()->setTextCursor(c);
        field->textEditor()->ensureCursorVisible();
        const QRect r = field->textEditor()->cursorRect(c);
        // The click moves the caret, as a user's does: from the character before.
        c.setPosition(caret - 1);
        field->textEditor()->setTextCursor(c);
        QTest::mouseClick(field->textEditor()->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 1, r.center().y()));
    }
};

TEST_F(AppEditLink, FirstAndLastEditLinksOpenTheSheetWithTheirEntry)
{
    makeDefaultSnapshot();
    start();
    MainWindow* window = MainWindow::Instance();
    Select_Clicked_Word* field = window->MainFLD();
    const QString text = field->Text();
    const int first = int(text.indexOf("Suggest a change"));
    const int last = int(text.lastIndexOf("Suggest a change"));
    ASSERT_GE(first, 0);
    ASSERT_GT(last, first);
    const int entries = int(text.count("] S"));
    ASSERT_GE(entries, 2);

    clickInside(field, first + 4);
    ModifyEntryWD* sheet = ModifyEntryWD::Instance();
    ASSERT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->parentWidget(), window);
    EXPECT_EQ(sheet->ControlAs<QLineEdit>("WordtoTranslate")->text(), probe(window).cParallela()->Item(1));
    EXPECT_EQ(sheet->ControlAs<QLineEdit>("OldKeys")->text(), probe(window).cParallela()->Item(3));
    EXPECT_EQ(sheet->ControlAs<QLabel>("SelectedDictionaryLabel")->text(), probe(window).cParallela()->Item(4));
    sheet->Close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    clickInside(field, last + 4);
    sheet = ModifyEntryWD::Instance();
    ASSERT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->ControlAs<QLineEdit>("WordtoTranslate")->text(), probe(window).cParallela()->Item(4 * entries - 3));
    QString senses = probe(window).cParallela()->Item(4 * entries - 2);
    senses.replace("; ", "\n");
    EXPECT_EQ(sheet->ControlAs<QPlainTextEdit>("WordTranslate")->toPlainText(), senses);
    quit();
}

// The same link without the mouse: Return goes onto the result's links, Tab
// walks them up to the first "Suggest a change", Return opens the sheet, and
// the translation to correct takes the keys.
TEST_F(AppEditLink, TabAndReturnOpenTheEditLink)
{
    makeDefaultSnapshot();
    start();
    MainWindow* window = MainWindow::Instance();
    Select_Clicked_Word* field = window->MainFLD();
    QTextEdit* area = field->textEditor();
    area->setFocus(Qt::TabFocusReason);
    area->moveCursor(QTextCursor::Start);
    QTest::keyClick(area, Qt::Key_Return);
    QStringList walked = {field->SelText()};
    for (int i = 0; i < 10 && field->SelText() != "Suggest a change"; ++i) {
        QTest::keyClick(area, Qt::Key_Tab);
        walked << field->SelText();
    }
    EXPECT_EQ(walked.join(", ").toStdString(), "Google, Images, Suggest a change")
        << "each link of the first entry in turn";
    QTest::keyClick(area, Qt::Key_Return);
    ModifyEntryWD* sheet = ModifyEntryWD::Instance();
    ASSERT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->ControlAs<QLineEdit>("WordtoTranslate")->text(), probe(window).cParallela()->Item(1));
    EXPECT_EQ(sheet->focusWidget(), sheet->ControlAs<QWidget>("WordTranslate"));
    quit();
}

} // namespace
