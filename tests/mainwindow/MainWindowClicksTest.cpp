// Clicks in the main window's result, end to end on a fixture dictionary: a
// double-clicked word is looked up, "Google" and "Images" open the entry's
// searches with its headword encoded (or, with no browser, say which address
// could not be opened), plain text and entries beyond the records open
// nothing, and Return keeps starting a look-up whatever was clicked before.
#include "tests/mainwindow/MainWindowFixture.h"

#include "mainwindow/Select_Clicked_Word.h"
#include "platform/desktop/RecordingDesktop.h"
#include "platform/menus/MenuHandlers.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/SelectAllEditField.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

class MainWindowClicksTest : public MainWindowFixture {
protected:
    MainWindowClicksTest() : MainWindowFixture(kWordShapes) {}
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        openWindow();
    }
};

TEST_F(MainWindowClicksTest, DoubleClickLooksUpTheWordUnderIt)
{
    RecordingDesktop desktop;
    ASSERT_TRUE(find(QStringLiteral("c")));
    struct Case {
        const char* name;
        QString target;
        int offset;
        QString word;
    };
    const Case cases[] = {
        {"accented word", QStringLiteral("canción"), 3, QStringLiteral("canción")},
        {"hyphenated word", QStringLiteral("e-mail"), 2, QStringLiteral("e-mail")},
        {"word of a translation", QStringLiteral("electrónico"), 8, QStringLiteral("electrónico")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(find(QStringLiteral("c")));
        const int caret = pos(c.target) + c.offset;
        ASSERT_TRUE(awaitLookUp([&] { doubleClick(caret); }));
        EXPECT_EQ(probe(window).searchedString(), c.word);
        EXPECT_EQ(window->FindWordFLD()->Text(), c.word);
        EXPECT_TRUE(field()->Text().contains(c.word)) << "the new result is shown";
    }
    EXPECT_TRUE(desktop.urls.isEmpty());
}

TEST_F(MainWindowClicksTest, DoubleClickOnTheFirstAndTheLastWordOfTheResult)
{
    RecordingDesktop desktop;
    ASSERT_TRUE(find(QStringLiteral("perrito")));
    // The first letters of the text are the headword.
    const int first = pos(QStringLiteral("perrito"));
    ASSERT_TRUE(awaitLookUp([&] { doubleClick(first + 1); }));
    EXPECT_EQ(probe(window).searchedString(), QStringLiteral("perrito"));
    // The last word is "Images": its search opens, then the word is looked up.
    const int last = int(field()->Text().lastIndexOf(QStringLiteral("Images")));
    ASSERT_TRUE(awaitLookUp([&] { doubleClick(last + 3); }));
    EXPECT_EQ(probe(window).searchedString(), QStringLiteral("Images"));
    ASSERT_FALSE(desktop.urls.isEmpty());
    EXPECT_EQ(desktop.urls.last().toString(QUrl::FullyEncoded),
              QStringLiteral("https://images.google.com/images?hl=en&q=perrito&btnG=Search+Images&gbv=2"));
}

TEST_F(MainWindowClicksTest, GoogleAndImagesOpenTheEntrysSearches)
{
    RecordingDesktop desktop;
    ASSERT_TRUE(find(QStringLiteral("can")));
    // Entries as shown: canción, canto, la canción de cuna (the order the look-up gives).
    QStringList headwords;
    for (int entry = 1; 4 * entry <= probe(window).cParallela()->Count(); ++entry)
        headwords << probe(window).cParallela()->Item(4 * entry - 3);
    ASSERT_EQ(headwords.size(), 3);
    const auto expected = [](const QString& encoded, bool images) {
        return images ? "https://images.google.com/images?hl=en&q=" + encoded + "&btnG=Search+Images&gbv=2"
                      : "https://www.google.com/search?hl=en&q=" + encoded + "&btnG=Google+Search";
    };
    const auto encoded = [](const QString& word) { return QString::fromLatin1(QUrl::toPercentEncoding(word)); };
    for (int entry = 0; entry < 3; ++entry) {
        SCOPED_TRACE(entry);
        click(pos(QStringLiteral("Google"), entry) + 3);
        click(pos(QStringLiteral("Images"), entry) + 3);
        ASSERT_EQ(desktop.urls.size(), 2 * (entry + 1));
        EXPECT_EQ(desktop.urls.at(2 * entry).toString(QUrl::FullyEncoded), expected(encoded(headwords[entry]), false));
        EXPECT_EQ(desktop.urls.at(2 * entry + 1).toString(QUrl::FullyEncoded),
                  expected(encoded(headwords[entry]), true));
    }
    EXPECT_TRUE(desktop.urls.at(0).toString(QUrl::FullyEncoded).contains(QStringLiteral("canci%C3%B3n")));
    EXPECT_TRUE(desktop.urls.at(4).toString(QUrl::FullyEncoded).contains(QStringLiteral("la%20canci%C3%B3n%20de%20cuna")));
    EXPECT_EQ(probe(window).searchedString(), QStringLiteral("can")) << "no look-up";
}

TEST_F(MainWindowClicksTest, WithoutABrowserEachLinkTellsItsAddressAndTheWindowGoesOn)
{
    RecordingDesktop desktop;
    desktop.urlOpens = false;
    ASSERT_TRUE(find(QStringLiteral("can")));
    const struct {
        const char* name;
        std::function<void()> open;
    } cases[] = {
        {"Google", [&] { click(pos(QStringLiteral("Google")) + 3); }},
        {"Images", [&] { click(pos(QStringLiteral("Images")) + 3); }},
        {"Help > Visit", [&] { MenuHandlers::Find(window, QStringLiteral("MenuFileVisitUs"))(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const qsizetype before = desktop.alerts.size();
        c.open();
        ASSERT_EQ(desktop.alerts.size(), before + 1);
        ASSERT_FALSE(desktop.urls.isEmpty());
        EXPECT_EQ(desktop.alerts.last().message, QStringLiteral("The address could not be opened."));
        EXPECT_TRUE(desktop.alerts.last().explanation.contains(desktop.urls.last().toString(QUrl::FullyEncoded)))
            << desktop.alerts.last().explanation.toStdString();
    }
    ASSERT_TRUE(find(QStringLiteral("canto")));
    EXPECT_TRUE(field()->Text().contains(QStringLiteral("singing"))) << "look-ups go on";
}

TEST_F(MainWindowClicksTest, PlainTextAndEntriesBeyondTheRecordsOpenNothing)
{
    RecordingDesktop desktop;
    ASSERT_TRUE(find(QStringLiteral("perr")));
    ASSERT_EQ(probe(window).cParallela()->Count(), 2 * 4 + 1);
    click(pos(QStringLiteral("puppy")) + 2);
    click(pos(QStringLiteral("[Main")) + 3);
    EXPECT_TRUE(desktop.urls.isEmpty());
    // "dog [sic] Good" puts one "] G" more before the last entry's searches.
    click(pos(QStringLiteral("Google"), 1) + 2);
    EXPECT_TRUE(desktop.urls.isEmpty()) << "entry 3 of 2 reads no record";
    EXPECT_EQ(desktop.beeps, 0);
}

TEST_F(MainWindowClicksTest, ReturnStartsALookUpWhateverWasClickedBefore)
{
    RecordingDesktop desktop;
    QLineEdit* line = window->FindWordFLD()->lineEditor();
    const auto returnFinds = [&](const QString& word) {
        line->setText(word);
        return awaitLookUp([&] { QTest::keyClick(line, Qt::Key_Return); }) && probe(window).searchedString() == word;
    };
    // After a mouse click on Find, which takes the focus from the field.
    ASSERT_TRUE(find(QStringLiteral("perro")));
    window->FindWordFLD()->setFocus();
    EXPECT_TRUE(returnFinds(QStringLiteral("canto")));
    // After a choice in the kind-of-search popup the field has the focus back.
    QComboBox* kind = window->kindOfSearchPOP();
    kind->setFocus();
    kind->setCurrentIndex(2);
    emit kind->activated(2);
    EXPECT_EQ(window->focusWidget(), window->FindWordFLD()->editor());
    EXPECT_TRUE(returnFinds(QStringLiteral("canción")));
    // After a Back click on the toolbar.
    QAction* back = probe(window).ToolbarDict()->findChild<QAction*>(QStringLiteral("RecentSx"));
    ASSERT_TRUE(back && back->isEnabled());
    QTest::mouseClick(probe(window).ToolbarDict()->widgetForAction(back), Qt::LeftButton);
    EXPECT_EQ(probe(window).history().position(), 2);
    EXPECT_TRUE(returnFinds(QStringLiteral("perrito")));
}

} // namespace
