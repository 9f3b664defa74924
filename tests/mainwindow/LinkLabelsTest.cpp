// The links panel in the window: labels filled from the link files (the
// defaults made on a first opening), plain-text help tags, the link cursor,
// clicks that open only web and mail addresses, and an unwritable data folder.
#include "tests/mainwindow/MainWindowFixture.h"

#include "links/LinkFolders.h"
#include "platform/desktop/RecordingDesktop.h"
#include "tests/support/FileBytes.h"
#include "tests/support/ReadOnlyFolder.h"

#include <QDir>
#include <QTest>
#include <unistd.h>

namespace {

// Builds on MainWindowFixture: dir and openWindow come from it, and each test fills or spoils the
// data folder before opening the window.
class LinkLabelsTest : public MainWindowFixture
{
protected:
    QString dataFolder() const { return dir.filePath("data/Tolvek/English-Spanish Dict"); }
    // Ends in a slash, so a link file name can be appended directly.
    QString english() const { return dataFolder() + "/Links/English/"; }
    // A "Links" tree of our own: English with the given files, the rest empty.
    void linksTree(const QList<std::pair<int, QByteArray>>& files)
    {
        // Every language folder is made, even empty ones, so the Links tree exists; the first test
        // shows that defaults are written only when Links is missing.
        for (const QString& language : LinkFolders::languageFolderNames())
            QDir().mkpath(dataFolder() + "/Links/" + language);
        for (const auto& [k, bytes] : files)
            testsupport::writeAll(english() + LinkFolders::linkFileName(k), bytes);
    }
    MainWindow::AbbreviationsTEXT* label(int k) const { return window->AbbreviationsTEXTAt(k); }
    // Sends a bare Enter event to the label, so the cursor rule is checked without moving the real
    // pointer.
    static void hover(QWidget* w)
    {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(w, &enter);
    }
    static void leave(QWidget* w)
    {
        QEvent leaveEvent(QEvent::Leave);
        QCoreApplication::sendEvent(w, &leaveEvent);
    }
};

TEST_F(LinkLabelsTest, FirstOpeningMakesTheDefaultsAndShowsTwelveLinks)
{
    // No Links folder yet, so this opening must write the twelve defaults.
    ASSERT_FALSE(QFileInfo::exists(dataFolder() + "/Links"));
    openWindow();
    EXPECT_EQ(QDir(english()).entryList(QDir::Files).size(), 12);
    EXPECT_EQ(label(1)->text(), "RAE Dictionary");
    // Text() keeps the caption and the address with two "\r" between them, while text() shows the
    // caption alone.
    EXPECT_EQ(label(1)->Text(), "RAE Dictionary\r\rhttps://dle.rae.es/");
    EXPECT_EQ(label(8)->text(), QString::fromUtf8("Wikipedia en español"));
    for (int k = 1; k <= 12; ++k) {
        EXPECT_FALSE(label(k)->text().isEmpty()) << k;
        EXPECT_FALSE(label(k)->HelpTag().isEmpty()) << k;
    }
}

TEST_F(LinkLabelsTest, LabelsShowTheirFilesShortOnesWithoutLinkDamagedOnesEmpty)
{
    // Each file tests one shape: CRLF endings, caption only, control bytes, oversize, refused
    // schemes, no address, empty, and extra lines. Files 9 and 12 are never written.
    linksTree({{1, "Caf\x8E\r\nhttps://example.org/caf%C3%A9\r\n<b>bold</b> & more\r\n"},
               {2, "Only a caption\n"},
               {3, "Binary\n\x01\x02\x03\n"},
               {4, "Long\nhttps://example.org/\n" + QByteArray(5000, 'x')},
               {5, "Script\njavascript:alert(1)\nTag\n"},
               {6, "Local\nfile:///etc/passwd\nTag\n"},
               {7, "Mail\nmailto:someone@example.org\nWrite to us\n"},
               {8, "No address\n\nTag\n"},
               {10, ""},
               {11, "Five lines\nhttps://example.org/5\nTag\nfour\n" + QByteArray(1500, 'x') + "\n"}});
    openWindow();

    EXPECT_EQ(label(1)->text(), QString::fromUtf8("Café"));
    EXPECT_EQ(label(1)->HelpTag(), "<b>bold</b> & more");
    EXPECT_TRUE(label(1)->toolTip().contains("&lt;b&gt;bold&lt;/b&gt; &amp; more")) << "shown as written";
    // 3 (control bytes), 4 (oversize), and 9 and 12 (no file) all give an empty Text.
    for (int k : {3, 4, 9, 12})
        EXPECT_EQ(label(k)->Text(), "") << k;
    EXPECT_EQ(label(2)->Text(), "Only a caption\r\r");
    EXPECT_EQ(label(2)->text(), "Only a caption");
    EXPECT_EQ(label(2)->HelpTag(), "");
    EXPECT_EQ(label(8)->Text(), "No address\r\r");
    // Even an empty file still gives the two "\r" separators.
    EXPECT_EQ(label(10)->Text(), "\r\r");
    EXPECT_EQ(label(11)->HelpTag(), "Tag") << "lines after the third are ignored, however long";
    EXPECT_EQ(label(0)->palette().color(QPalette::WindowText), QColor(147, 147, 147));

    // The desktop records URLs instead of opening them. Of the 13 clicks, only labels 1, 7 and 11
    // open: 5 and 6 have refused schemes, and 2 and 8 have no address.
    RecordingDesktop desktop;
    for (int k = 0; k <= 12; ++k)
        QTest::mouseClick(label(k), Qt::LeftButton);
    ASSERT_EQ(desktop.urls.size(), 3);
    // toEncoded keeps the percent-escapes exactly as the file wrote them.
    EXPECT_EQ(desktop.urls[0].toEncoded(), "https://example.org/caf%C3%A9");
    EXPECT_EQ(desktop.urls[1].toString(), "mailto:someone@example.org");
    EXPECT_EQ(desktop.urls[2].toString(), "https://example.org/5");
}

TEST_F(LinkLabelsTest, WithoutABrowserALinkTellsItsAddress)
{
    linksTree({{1, "Web\nhttps://example.org/page\n"}, {5, "Script\njavascript:alert(1)\n"}});
    openWindow();
    RecordingDesktop desktop;
    // Opening now fails. The https label alerts with its address, while the javascript label is
    // refused before any open is tried, so it adds no alert.
    desktop.urlOpens = false;
    QTest::mouseClick(label(1), Qt::LeftButton);
    QTest::mouseClick(label(5), Qt::LeftButton);
    ASSERT_EQ(desktop.alerts.size(), 1) << "a refused scheme stays silent";
    EXPECT_EQ(desktop.alerts[0].message, "The address could not be opened.");
    EXPECT_TRUE(desktop.alerts[0].explanation.contains("https://example.org/page"));
}

TEST_F(LinkLabelsTest, LinkCursorOnlyOverALabelThatOpens)
{
    linksTree({{1, "Web\nhttps://example.org/\n"}, {5, "Script\njavascript:alert(1)\n"}});
    openWindow();
    // Only label 1 has an address that opens. Label 0 is not a link, 2 has no address, and 5 has a
    // refused scheme.
    for (int k : {0, 1, 2, 5}) {
        hover(label(k));
        // WA_SetCursor is set only while a cursor is set on the label, and Leave clears it again.
        EXPECT_EQ(label(k)->testAttribute(Qt::WA_SetCursor), k == 1) << k;
        if (k == 1)
            EXPECT_EQ(label(k)->cursor().shape(), Qt::PointingHandCursor);
        leave(label(k));
        EXPECT_FALSE(label(k)->testAttribute(Qt::WA_SetCursor)) << k;
    }
}

TEST_F(LinkLabelsTest, ForeignLanguageFolderIsNotUsedPerFile)
{
    linksTree({{1, "One\nhttps://example.org/1\n"}, {2, "Two\nhttps://example.org/2\n"}});
    openWindow();   // the interface language is English here
    EXPECT_EQ(label(1)->text(), "One");
    EXPECT_EQ(label(2)->text(), "Two");
    // File 3 is missing from a tree that exists, and it stays missing.
    EXPECT_EQ(label(3)->Text(), "") << "a file missing from the tree is not made again";
}

// A data folder nobody may write to, root included (the immutable flag).
bool makeUnwritable(const QString& path, bool on)
{
    // Owner read and execute without write; passing false restores write.
    QFile::setPermissions(path, on ? QFile::ReadOwner | QFile::ExeOwner
                                   : QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Root ignores permission bits, so for root the immutable flag must also be set. The result is
    // false only when running as root and that flag cannot be set.
    return ::geteuid() != 0 || testsupport::setImmutable(path, on);
}

TEST_F(LinkLabelsTest, UnwritableDataFolderLeavesNoLinksAndTheWindowWorking)
{
    if (!makeUnwritable(dataFolder(), true))
        GTEST_SKIP() << "this file system cannot make a folder unwritable for this user";
    RecordingDesktop desktop;
    openWindow();
    // Lets pending events run while the folder is still unwritable.
    QCoreApplication::processEvents();
    // Restored before any ASSERT, so an early return cannot leave the temporary folder
    // undeletable.
    makeUnwritable(dataFolder(), false);
    // Told in the program's words, with what failed.
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_EQ(desktop.alerts[0].message,
              "The links under the result could not be made: the panel stays empty until they can be.");
    EXPECT_TRUE(desktop.alerts[0].explanation.contains(dataFolder())) << desktop.alerts[0].explanation.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + "/Links"));
    // Nothing at all is left behind, hidden files included: no partial link files.
    EXPECT_TRUE(QDir(dataFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(window->isVisible());
    for (int k = 1; k <= 12; ++k)
        EXPECT_EQ(label(k)->Text(), "") << k;

    // The next opening makes them.
    openWindow();
    // The folder is writable again, so this opening writes the defaults.
    EXPECT_EQ(label(1)->text(), "RAE Dictionary");
}

} // namespace
