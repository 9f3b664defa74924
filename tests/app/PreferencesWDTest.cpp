// The preferences window on a real start-up: pages, what OK writes to the
// preferences file, Cancel, Restore, the General page's fonts and the result
// they give, the Speech page's voices and Try, the Updates page's status line.
#include "tests/app/AppRun.h"
#include "tests/preferences/UpdateContextFixture.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FindAndWait.h"
#include "tests/support/VersionsServer.h"

#include "lookup/SearchThread.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/menus/MenuBar.h"
#include "platform/menus/MenuItem.h"
#include "platform/net/ServerConfig.h"
#include "platform/speech/SpeechChannelMBS.h"
#include "platform/speech/SpeechMBS.h"
#include "platform/speech/VoiceMBS.h"
#include "platform/window/ChasingArrows.h"
#include "platform/window/PagePanel.h"
#include "platform/window/Timer.h"
#include "preferences/Cron.h"
#include "preferences/PreferencesWD.h"
#include "preferences/UpdateCheckContext.h"
#include "preferences/VersionCheckClass.h"
#include "preferences/VersionCheckResultsWD.h"
#include "prefs/PrefsFileChoices.h"
#include "prefs/TolvekPrefs.h"
#include "ui/ResultFace.h"
#include "ui/SelectAllEditField.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

namespace {

using testsupport::readAll;

// Fixture over AppRun for the tests below. It opens the preferences window and finds its controls
// by object name. It turns pages through the toolbar's actions and reads back the preferences file
// from disk, so each test can compare what is on screen with what OK or Cancel left in the file.
class PreferencesWindow : public AppRun
{
protected:
    // The window as the Preferences command opens it, without the modal loop.
    PreferencesWD* open()
    {
        // Instance hands back the single window. Processing events after Show lets whatever
        // showing posted run before the caller looks at pages or controls.
        PreferencesWD* w = PreferencesWD::Instance();
        w->Show();
        QCoreApplication::processEvents();
        return w;
    }

    // Looks a control up by its object name through ControlAs. The index stays kNoIndex for plain
    // controls; PreviewTEXT and PreviewRECT are fetched with index 0.
    template <class T>
    static T* control(PreferencesWD* w, const char* name, int index = kNoIndex)
    {
        return w->ControlAs<T>(QLatin1String(name), index);
    }

    // Gives the object name of the first checked toolbar action, or an empty string when none is
    // checked, which is what a stored page outside 0 to 2 is expected to give.
    static QString pushedButton(PreferencesWD* w)
    {
        for (QAction* a : w->PrefToolbar()->actions()) {
            if (a->isChecked())
                return a->objectName();
        }
        return QString();
    }

    // The click is delivered at once; the event pass afterwards handles what it posted, such as
    // the window closing after OK or Cancel.
    static void click(PreferencesWD* w, const char* button)
    {
        control<QPushButton>(w, button)->click();
        QCoreApplication::processEvents();
    }

    // Triggers every toolbar action whose object name matches. No event pass follows, so callers
    // check the page right after the trigger returns.
    static void toolbar(PreferencesWD* w, const char* item)
    {
        for (QAction* a : w->PrefToolbar()->actions()) {
            if (a->objectName() == QLatin1String(item))
                a->trigger();
        }
    }

    // Builds a fresh preferences object from the file on disk, so an assertion sees what was
    // written and not what app->prefs holds in memory.
    TolvekPrefs stored() const { return TolvekPrefs(FolderItem(prefsFile()), "685"); }

    // The value's kind as the file holds it.
    template <class T>
    static bool holds(const TolvekPrefs& prefs, const char* key)
    {
        // Tests the variant's alternative, so a key written as the wrong kind fails even when its
        // value would read back the same.
        return std::holds_alternative<T>(prefs.getVariantValue(QLatin1String(key)));
    }

};

TEST_F(PreferencesWindow, OpensOnTheStoredPageWithItsButtonPushed)
{
    // One opening: the LastPanel value to store (none removes the key), the page expected on view
    // and the toolbar item expected to be checked.
    struct Case
    {
        std::optional<qint32> stored;
        int page;
        const char* pushed;
    } cases[] = {
        {std::nullopt, 0, "General"}, {0, 0, "General"}, {1, 1, "Speech"}, {2, 2, "Update"},
        // Only a file written elsewhere holds another page: General shows, no button is pushed.
        {7, 0, ""},
    };
    start();
    for (const Case& c : cases) {
        // The key is removed on every round so a value from the previous case never carries into
        // one that stores nothing.
        app->prefs->removeValue("LastPanel");
        if (c.stored)
            app->prefs->setValue("LastPanel", PrefValue(*c.stored));
        PreferencesWD* w = open();
        EXPECT_EQ(w->Title(), "English-Spanish Dictionary Preferences");
        EXPECT_EQ(w->Panel()->Value(), c.page) << c.page;
        EXPECT_EQ(pushedButton(w), QLatin1String(c.pushed));
        // The General page is filled whenever it is the page on view at opening.
        EXPECT_EQ(control<QComboBox>(w, "FontsPOPUP")->count() > 0, c.page == 0);
        // Closed and pumped so the next open() shows the window again from the stored page.
        w->Close();
        QCoreApplication::processEvents();
    }
}

TEST_F(PreferencesWindow, ToolbarTurnsThePagesAndRestoreStaysOnEveryPage)
{
    start();
    PreferencesWD* w = open();
    auto* restore = control<QPushButton>(w, "RestoreButton");
    auto* tryButton = control<QPushButton>(w, "TryBTN");
    // The last step returns to General, so the loop visits every page and ends where it began.
    for (const auto& [item, page] : {std::pair{"Speech", 1}, {"Update", 2}, {"General", 0}}) {
        toolbar(w, item);
        EXPECT_EQ(w->Panel()->Value(), page) << item;
        EXPECT_TRUE(restore->isVisible());
        EXPECT_EQ(restore->text(), "Restore Initial Settings");
        // TryBTN belongs to the Speech page, page 1; it must be hidden on the other two while
        // Restore stays visible on all three.
        EXPECT_EQ(tryButton->isVisible(), page == 1) << "page controls show only on their page";
    }
    // Fixed sizes: the Restore button's width and a content area that excludes the toolbar above
    // it.
    EXPECT_EQ(restore->width(), 190);
    EXPECT_EQ(w->Content()->size(), QSize(643, 313)) << "the toolbar sits above the design content";
}

TEST_F(PreferencesWindow, OkWritesTheShownPagesKeysWithTheirKinds)
{
    start(true);
    // Even with start(true) the speech object may be absent, so the voice checks below are kept
    // behind this flag.
    const bool speech = app->theSpeech != nullptr;
    // A family that cannot be installed is written to the file first, so later reads can tell
    // whether OK rewrote the font key.
    app->prefs->setValue("MainWDTextFont", "NoSuchFontAnywhere");
    app->prefs->writeToFile();

    // Opened on the Speech page, the General page never on view: the font keys stay.
    app->prefs->setValue("LastPanel", PrefValue(qint32(1)));
    PreferencesWD* w = open();
    // The check box lives on the Updates page, yet the file read below shows that OK still writes
    // it as false while Speech is on view.
    control<QCheckBox>(w, "AllowCHK")->setChecked(false);
    click(w, "SaveBTN");
    {
        const TolvekPrefs file = stored();
        EXPECT_TRUE(holds<bool>(file, "AutoCheckForUpdates"));
        EXPECT_FALSE(file.getBoolValue("AutoCheckForUpdates"));
        // LastPanel records the page on view at OK, here Speech.
        EXPECT_EQ(file.getIntValue("LastPanel"), 1);
        EXPECT_TRUE(holds<qint32>(file, "LastPanel"));
        EXPECT_EQ(file.getStrValue("MainWDTextFont"), "NoSuchFontAnywhere");
        if (speech) {
            EXPECT_TRUE(holds<qint32>(file, "VOICEindex"));
            EXPECT_TRUE(holds<qint32>(file, "VOICErate")) << "OK stores the slider's whole number";
        }
    }
    // Unchecking the box and pressing OK switches the update timer off without waiting for a
    // restart.
    EXPECT_EQ(app->CheckTimer->Mode(), Timer::ModeOff) << "the schedule follows OK at once";

    // On the General page: the fallback font and the stored size.
    toolbar(w = open(), "General");
    // What the font popup shows for the missing family; it must not be empty, yet OK must not
    // store it.
    const QString shown = control<QComboBox>(w, "FontsPOPUP")->currentText();
    control<QCheckBox>(w, "AllowCHK")->setChecked(true);
    click(w, "SaveBTN");
    const TolvekPrefs file = stored();
    EXPECT_TRUE(holds<QString>(file, "MainWDTextFont"));
    EXPECT_FALSE(shown.isEmpty());
    EXPECT_EQ(file.getStrValue("MainWDTextFont"), "NoSuchFontAnywhere") << "the shown face stands for it";
    EXPECT_TRUE(holds<qint32>(file, "MainWDTextSize"));
    // 16 is the size already in the file; an untouched size popup writes the same number back.
    EXPECT_EQ(file.getIntValue("MainWDTextSize"), 16);
    // This time General was on view at OK, so 0 is stored.
    EXPECT_EQ(file.getIntValue("LastPanel"), 0);
    EXPECT_TRUE(file.getBoolValue("AutoCheckForUpdates"));
    // Checking the box again and pressing OK puts the timer back into repeating mode.
    EXPECT_EQ(app->CheckTimer->Mode(), Timer::ModeMultiple);
}

TEST_F(PreferencesWindow, CancelAndTheCloseBoxLeaveTheFileByteForByte)
{
    start(true);
    app->prefs->writeToFile();
    // The file's bytes before any window work; each way of leaving without OK must leave them
    // identical.
    const QByteArray before = readAll(prefsFile());
    for (const char* how : {"cancel", "close box", "Return on a focused Cancel"}) {
        PreferencesWD* w = open();
        // Edits on all three pages (size row 9, the box off, a faster rate) and a page turn, so
        // any write at all would change the bytes.
        control<QComboBox>(w, "SizePOPUP")->setCurrentIndex(9);
        control<QCheckBox>(w, "AllowCHK")->setChecked(false);
        control<QSlider>(w, "SpeechSpeedSLIDE")->setValue(300);
        toolbar(w, "Update");
        if (QLatin1String(how) == QLatin1String("cancel")) {
            click(w, "CancelBTN");
        } else if (QLatin1String(how) == QLatin1String("close box")) {
            w->close();
        } else {
            // Keys only reach the focused Cancel button once the window is really active, hence
            // the wait.
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w));
            auto* cancel = control<QPushButton>(w, "CancelBTN");
            cancel->setFocus(Qt::TabFocusReason);
            QTest::keyClick(cancel, Qt::Key_Return);
        }
        QCoreApplication::processEvents();
        EXPECT_FALSE(PreferencesWD::IsOpenNow()) << how;
        EXPECT_EQ(readAll(prefsFile()), before) << how;
        // The in-memory value is also unchanged, not just the file.
        EXPECT_TRUE(app->prefs->getBoolValue("AutoCheckForUpdates")) << how;
    }
}

TEST_F(PreferencesWindow, OkOnAFullDiskAppliesClosesAndTellsOnce)
{
    start(true);
    app->prefs->writeToFile();
    const QByteArray before = readAll(prefsFile());
    // The test depends on a stored size of 16, so that the new value of 24 is distinct.
    ASSERT_EQ(app->prefs->getIntValue("MainWDTextSize"), 16);
    {
        // The limit applies only inside this block, so the final save below runs with room again.
        testsupport::FileSizeLimit full(16);
        PreferencesWD* w = open();
        toolbar(w, "General");
        QComboBox* sizes = control<QComboBox>(w, "SizePOPUP");
        // The size is picked by its text, so the test does not depend on the row number.
        sizes->setCurrentIndex(sizes->findText("24"));
        control<QCheckBox>(w, "AllowCHK")->setChecked(false);
        click(w, "SaveBTN");
        EXPECT_FALSE(PreferencesWD::IsOpenNow()) << "the window closes";
        // Although the write failed, OK still applies the choices to the running program and
        // switches the timer off.
        EXPECT_EQ(app->prefs->getIntValue("MainWDTextSize"), 24) << "the values hold for this run";
        EXPECT_EQ(app->CheckTimer->Mode(), Timer::ModeOff);
        // The failed write raises exactly one alert, with the message below.
        ASSERT_EQ(desktop.alerts.size(), 1);
        EXPECT_EQ(desktop.alerts[0].message, "Your settings could not be saved.");

        // A second OK in the same run also fails to write but adds no second alert.
        click(open(), "SaveBTN");
        EXPECT_FALSE(PreferencesWD::IsOpenNow());
        EXPECT_EQ(desktop.alerts.size(), 1) << "told once a run";
    }
    // Once the limit is lifted, the file still holds its bytes from before the failed saves.
    EXPECT_EQ(readAll(prefsFile()), before) << "the last good file is kept";

    // The program goes on: a look-up shows its result in the size chosen.
    MainWindow* window = MainWindow::Instance();
    // A look-up after the failure still completes and shows its result.
    ASSERT_TRUE(FindAndWait(window, "apple"));
    EXPECT_TRUE(window->MainFLD_Text().contains("apple"));
    // With room again, an OK with no edits writes the size that the earlier OK applied.
    click(open(), "SaveBTN");
    EXPECT_EQ(stored().getIntValue("MainWDTextSize"), 24) << "saved once the disk has room";
}

TEST_F(PreferencesWindow, RestoreResetsOnlyThePageOnViewThenOkStoresIt)
{
    start(true);
    PreferencesWD* w = open();
    auto* size = control<QComboBox>(w, "SizePOPUP");
    auto* fonts = control<QComboBox>(w, "FontsPOPUP");
    auto* slider = control<QSlider>(w, "SpeechSpeedSLIDE");
    // Edits on both pages: the smallest size, the last font and a faster rate.
    size->setCurrentIndex(0);
    fonts->setCurrentIndex(fonts->count() - 1);
    slider->setValue(300);

    toolbar(w, "Speech");
    // Restore pressed on the Speech page resets only that page: the rate returns to 175 and the
    // size edit on General survives.
    click(w, "RestoreButton");
    EXPECT_EQ(slider->value(), 175);
    EXPECT_EQ(size->currentText(), "8") << "the General page keeps its edits";

    toolbar(w, "General");
    click(w, "RestoreButton");
    // Row 6 is "16", the initial size.
    EXPECT_EQ(size->currentIndex(), 6);
    EXPECT_EQ(size->currentText(), "16");
    // "Baskerville", shown as the face the result is drawn in for it.
    const QString expected = ResultFace::drawnFamily(QStringLiteral("Baskerville"));
    // The expected face is checked only if the popup lists it, since the installed fonts differ
    // between machines; a non-empty selection is required either way.
    if (fonts->findText(expected) >= 0)
        EXPECT_EQ(fonts->currentText(), expected);
    EXPECT_FALSE(fonts->currentText().isEmpty());

    click(w, "SaveBTN");
    const TolvekPrefs file = stored();
    EXPECT_EQ(file.getIntValue("MainWDTextSize"), 16);
    // The file gets the initial family name, not the face the popup showed for it.
    EXPECT_EQ(file.getStrValue("MainWDTextFont"), "Baskerville");
    if (app->theSpeech) {
        // The rate is checked in three places: the file, the index of the initial voice, and the
        // main window's live voice.
        EXPECT_EQ(file.getIntValue("VOICEindex"), 1);
        EXPECT_EQ(file.getIntValue("VOICErate"), 175);
        ASSERT_TRUE(MainWindow::Instance()->SpeechVoice);
        EXPECT_EQ(MainWindow::Instance()->SpeechVoice->Rate(), 175.0);
    }
}

TEST_F(PreferencesWindow, RestoreOnTheUpdatesPageStartsTheTimerAtOnce)
{
    start();
    // Stored off and timer off, so Restore's effect on the timer can be seen.
    app->prefs->setValue("AutoCheckForUpdates", PrefValue(false));
    app->CheckTimer->SetMode(Timer::ModeOff);
    PreferencesWD* w = open();
    toolbar(w, "Update");
    EXPECT_FALSE(control<QCheckBox>(w, "AllowCHK")->isChecked());
    click(w, "RestoreButton");
    EXPECT_TRUE(control<QCheckBox>(w, "AllowCHK")->isChecked());
    // Restore started the timer right away and Cancel does not stop it again, yet the stored
    // preference stays false because nothing was written.
    click(w, "CancelBTN");
    EXPECT_EQ(app->CheckTimer->Mode(), Timer::ModeMultiple);
    EXPECT_FALSE(app->prefs->getBoolValue("AutoCheckForUpdates"));
}

TEST_F(PreferencesWindow, FontsInByteOrderOnceEachWithTheStoredOneSelected)
{
    start();
    const QStringList installed = QFontDatabase::families();
    ASSERT_FALSE(installed.isEmpty());
    // Stores the last installed family, with its foundry part removed, so the selection is not
    // simply the first row.
    const QString chosen = ResultFace::withoutFoundry(installed.last());
    app->prefs->setValue("MainWDTextFont", PrefValue(chosen));
    PreferencesWD* w = open();
    auto* fonts = control<QComboBox>(w, "FontsPOPUP");
    QStringList rows;
    int widest = 0;
    for (int i = 0; i < fonts->count(); ++i) {
        rows << fonts->itemText(i);
        // Widths are measured with the drop-down view's own font, the font the names are drawn in
        // when the list is open.
        widest = std::max(widest, fonts->view()->fontMetrics().horizontalAdvance(fonts->itemText(i)));
    }
    // A strict less-than on UTF-8 bytes catches both rows out of byte order and repeated rows,
    // since equal neighbours fail.
    for (qsizetype i = 1; i < rows.size(); ++i)
        EXPECT_LT(rows.at(i - 1).toUtf8(), rows.at(i).toUtf8()) << "byte order, no repeats";
    for (const QString& row : std::as_const(rows))
        EXPECT_FALSE(row.endsWith(QLatin1Char(']'))) << "a foundry's variant listed apart: " << row.toStdString();
    EXPECT_GE(fonts->view()->minimumWidth(), widest) << "the open list shows whole names";
    EXPECT_EQ(fonts->currentText(), chosen);

    auto* preview = control<QLabel>(w, "PreviewTEXT", 0);
    EXPECT_EQ(preview->text(), chosen);
    EXPECT_EQ(preview->font().family(), chosen);
    // The preview is sized in pixels, taking the stored size of 16.
    EXPECT_EQ(preview->font().pixelSize(), 16);

    // The preview follows either popup.
    const int other = fonts->currentIndex() == 0 ? 1 : 0;
    fonts->setCurrentIndex(other);
    EXPECT_EQ(preview->text(), fonts->itemText(other));
    // Row 8 is "24".
    control<QComboBox>(w, "SizePOPUP")->setCurrentIndex(8);
    EXPECT_EQ(preview->font().pixelSize(), 24);
    EXPECT_EQ(preview->font().family(), fonts->itemText(other));
}

// The preview shows the whole name at every size on offer, in a box that
// holds it, inside the page.
TEST_F(PreferencesWindow, ThePreviewHoldsItsTextWholeAtTheSmallestAndLargestSize)
{
    start();
    PreferencesWD* w = open();
    auto* size = control<QComboBox>(w, "SizePOPUP");
    auto* preview = control<QLabel>(w, "PreviewTEXT", 0);
    auto* box = control<QWidget>(w, "PreviewRECT", 0);
    // The smallest size, the initial size and the largest size, in points as the popup lists them.
    for (const char* points : {"9", "16", "36"}) {
        SCOPED_TRACE(points);
        size->setCurrentIndex(size->findText(QString::fromLatin1(points)));
        ASSERT_EQ(preview->font().pixelSize(), QByteArray(points).toInt());
        // The extent the current text needs in the preview's own font, compared with the label's
        // size below.
        const QSize text = preview->fontMetrics().size(0, preview->text());
        EXPECT_GE(preview->width(), text.width()) << "the name is cut at the sides";
        EXPECT_GE(preview->height(), text.height()) << "the letters are cut above or below";
        // The label must sit inside PreviewRECT, and that box inside the page that is the label's
        // parent.
        EXPECT_TRUE(box->geometry().contains(preview->geometry())) << "the text runs over its box";
        EXPECT_TRUE(preview->parentWidget()->rect().contains(box->geometry())) << "the box leaves the page";
    }
}

TEST_F(PreferencesWindow, MissingFontAndUnlistedSizeNeverStoreAnEmptyNameOrZero)
{
    start();
    app->prefs->setValue("MainWDTextFont", "NoSuchFontAnywhere");
    app->prefs->setValue("MainWDTextSize", PrefValue(qint32(11)));
    PreferencesWD* w = open();
    auto* fonts = control<QComboBox>(w, "FontsPOPUP");
    auto* size = control<QComboBox>(w, "SizePOPUP");
    // 11 is not among the listed sizes, so the popup starts with no row selected.
    EXPECT_EQ(size->currentIndex(), -1) << "11 is not a row";
    EXPECT_FALSE(fonts->currentText().isEmpty());
    auto* preview = control<QLabel>(w, "PreviewTEXT", 0);
    // A row is selected first so that clearing it can be seen to change the preview's size.
    size->setCurrentIndex(8);   // "24"
    ASSERT_EQ(preview->font().pixelSize(), 24);
    size->setCurrentIndex(-1);
    // Qt reports pixelSize -1 when a font is sized in points, so the cleared popup gave the
    // preview the system font's point size rather than keeping 24 pixels.
    EXPECT_EQ(preview->font().pixelSize(), -1) << "no size row: size 0, the default size, not the last one";
    EXPECT_EQ(preview->font().pointSizeF(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).pointSizeF());
    // The face the result is drawn in for the missing family.
    const QString fallback = ResultFace::drawnFamily(QStringLiteral("NoSuchFontAnywhere"));
    // The fallback face is only checked if it is listed, as installed fonts vary.
    if (fonts->findText(fallback) >= 0)
        EXPECT_EQ(fonts->currentText(), fallback);
    click(w, "SaveBTN");
    const TolvekPrefs file = stored();
    // Because the user picked neither popup, OK writes back the stored name and the unlisted size
    // 11 instead of the shown face or nothing.
    EXPECT_EQ(file.getStrValue("MainWDTextFont"), "NoSuchFontAnywhere") << "nothing chosen, nothing changed";
    EXPECT_EQ(file.getIntValue("MainWDTextSize"), 11) << "no size row: the stored size stays";
}

TEST_F(PreferencesWindow, OkShowsTheResultInTheChosenFontAtOnceAndInTheNextLookUp)
{
    start();
    MainWindow* main = MainWindow::Instance();
    ASSERT_TRUE(FindAndWait(main, "apple"));
    // The result must have runs, or the later per-run checks would pass vacuously.
    ASSERT_FALSE(main->MainFLD()->model().runs().isEmpty());

    const QString family = QStringLiteral("DejaVu Sans Mono");
    // This family is needed by name; the test is skipped on machines without it.
    if (!QFontDatabase::families().contains(family))
        GTEST_SKIP() << "no " << family.toStdString();
    PreferencesWD* w = open();
    auto* fonts = control<QComboBox>(w, "FontsPOPUP");
    fonts->setCurrentIndex(fonts->findText(family));
    control<QComboBox>(w, "SizePOPUP")->setCurrentIndex(8);   // "24"
    click(w, "SaveBTN");

    // Every run in the result field must carry the chosen family and 24.
    auto allRunsIn = [&](const char* when) {
        for (const auto& run : main->MainFLD()->model().runs()) {
            EXPECT_EQ(run.font, family) << when;
            EXPECT_EQ(run.size, 24) << when;
        }
    };
    // The apple result is still shown, so the restyle applied to it without a new look-up.
    EXPECT_TRUE(main->MainFLD_Text().contains("manzana"));
    allRunsIn("the shown result, at once");

    // A fresh look-up after OK must use the new face and size too.
    ASSERT_TRUE(FindAndWait(main, "pineapple"));
    ASSERT_TRUE(main->MainFLD_Text().contains(QString::fromUtf8("piña")));
    allRunsIn("the next look-up");
}

TEST_F(PreferencesWindow, FirstRunFontThatIsNotInstalledKeepsABookFace)
{
    start();
    // A first run stores Baskerville; the test needs a machine with some family containing "Serif"
    // and without Baskerville.
    ASSERT_EQ(app->prefs->getStrValue("MainWDTextFont"), "Baskerville");
    bool serifInstalled = false;
    for (const QString& family : QFontDatabase::families())
        serifInstalled = serifInstalled || family.contains("Serif");
    if (QFontDatabase::families().contains("Baskerville") || !serifInstalled)
        GTEST_SKIP() << "needs a serif face and no Baskerville";
    MainWindow* main = MainWindow::Instance();
    ASSERT_TRUE(FindAndWait(main, "apple"));
    ASSERT_FALSE(main->MainFLD()->model().runs().isEmpty());
    // A QTextCursor reports the format of the character before its position, so one past the run's
    // start reads the run's first character; QFontInfo then names the family actually resolved.
    QTextCursor cursor(main->MainFLD()->textEditor()->document());
    cursor.setPosition(main->MainFLD()->model().runs().first().position + 1);
    const QString shown = QFontInfo(cursor.charFormat().font()).family();
    EXPECT_TRUE(shown.contains("Serif")) << shown.toStdString();
}

// Where the stored family is not installed, the General page shows the face
// the result is really drawn in, and OK without a change stores nothing new
// and leaves the result's face as it was.
TEST_F(PreferencesWindow, OkWithoutChangesKeepsTheStoredFontAndTheResultsFace)
{
    start();
    ASSERT_EQ(app->prefs->getStrValue("MainWDTextFont"), "Baskerville");
    if (QFontDatabase::families().contains("Baskerville"))
        GTEST_SKIP() << "needs a machine without Baskerville";
    MainWindow* main = MainWindow::Instance();
    ASSERT_TRUE(FindAndWait(main, "apple"));
    ASSERT_FALSE(main->MainFLD()->model().runs().isEmpty());
    // Returns the family the result's first character is drawn in, read the same way as in the
    // test above.
    const auto face = [main] {
        QTextCursor cursor(main->MainFLD()->textEditor()->document());
        cursor.setPosition(main->MainFLD()->model().runs().first().position + 1);
        return QFontInfo(cursor.charFormat().font()).family();
    };
    const QString before = face();

    for (const char* how : {"opened and OK", "Restore Initial Settings and OK"}) {
        SCOPED_TRACE(how);
        PreferencesWD* w = open();
        auto* fonts = control<QComboBox>(w, "FontsPOPUP");
        // The popup shows the drawn face, with the foundry part removed, instead of the
        // uninstalled stored name.
        EXPECT_EQ(ResultFace::withoutFoundry(before), fonts->currentText()) << "the page shows the face on view";
        if (QByteArray(how).startsWith("Restore"))
            click(w, "RestoreButton");
        click(w, "SaveBTN");
        // Neither a plain OK nor Restore followed by OK replaces the stored family or changes the
        // face on screen.
        EXPECT_EQ(stored().getStrValue("MainWDTextFont"), "Baskerville");
        EXPECT_EQ(face(), before);
        // Pending deferred deletions are run before the next round opens the window again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(PreferencesWindow, VoicesInTheSynthesizersOrderAndTrySpeaksTheGreeting)
{
    App* a = start(true);
    if (!a->theSpeech)
        GTEST_SKIP() << "no espeak-ng voices";
    // At least three voices are needed because voice 3 is stored and spoken below.
    ASSERT_GE(a->theSpeech->VoiceCount(), 3);
    // Voice numbers start at 1 while list rows start at 0, so stored index 3 must select row 2.
    a->prefs->setValue("VOICEindex", PrefValue(qint32(3)));
    // The main window's live rate is set apart from the stored one; the whole-number slider shows
    // it as 201.
    MainWindow::Instance()->SpeechVoice->SetRate(201.4);
    PreferencesWD* w = open();
    auto* list = control<QListWidget>(w, "SpeechVoicesLIST");
    ASSERT_EQ(list->count(), a->theSpeech->VoiceCount());
    for (int row = 0; row < list->count(); ++row)
        EXPECT_EQ(list->item(row)->text(), a->theSpeech->Voice(row + 1)->Name());
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(control<QSlider>(w, "SpeechSpeedSLIDE")->value(), 201) << "the live rate, not the stored one";

    // The length of what was spoken tells the greeting at 240 from other
    // texts and rates.
    const QString greeting = "Hello, I'm " + a->theSpeech->Voice(3)->Name() + ", your english assistant";
    // Each call speaks on a new channel of voice 3 and uses the count of samples produced as the
    // length of the speech.
    auto spokenLength = [&](const QString& text, double rate) {
        const auto channel = a->theSpeech->Voice(3)->NewChannel();
        channel->SetRate(rate);
        EXPECT_TRUE(channel->Speak(text));
        return double(channel->Samples().size());
    };
    // espeak-ng carries state from one utterance into the next (the first
    // after other texts runs up to 8% longer), so the greeting is spoken once
    // before Try: Try and the reference below then start from the same state.
    spokenLength(greeting, 240.0);

    control<QSlider>(w, "SpeechSpeedSLIDE")->setValue(240);
    click(w, "TryBTN");
    ASSERT_TRUE(w->TestVoice);
    EXPECT_EQ(w->TestVoice->Rate(), 240.0);
    const double tried = double(w->TestVoice->Samples().size());
    // Try spoke on its own voice at the slider's 240; its length must be within 2% of the
    // reference greeting at 240.
    EXPECT_NEAR(tried, spokenLength(greeting, 240.0), 0.02 * tried) << "the greeting, in that voice, at the slider's rate";
    // At 175, a slower rate, the same greeting must run more than 15% longer, which rules out a
    // Try at the old rate.
    EXPECT_GT(spokenLength(greeting, 175.0), 1.15 * tried);
    // A different, shorter text must come out under half as long, which rules out Try speaking
    // something else.
    EXPECT_LT(spokenLength("Hello", 240.0), 0.5 * tried);
    // The main window's voice keeps its own rate after Try.
    EXPECT_EQ(MainWindow::Instance()->SpeechVoice->Rate(), 201.4) << "Try leaves the main window's voice alone";

    // No voice chosen: Try does nothing and OK keeps the main window's voice.
    list->clearSelection();
    // TestVoice is cleared first, so its absence after Try shows that Try created nothing.
    w->TestVoice.reset();
    click(w, "TryBTN");
    EXPECT_FALSE(w->TestVoice);
    const auto before = MainWindow::Instance()->SpeechVoice;
    // The main window keeps the same voice object, yet OK still applies the slider's 240 to it and
    // leaves the stored voice at 3.
    click(w, "SaveBTN");
    EXPECT_EQ(MainWindow::Instance()->SpeechVoice, before);
    EXPECT_EQ(before->Rate(), 240.0);
    EXPECT_EQ(stored().getIntValue("VOICEindex"), 3);
}

// With no sound device there is no voice to choose, but the rate the user
// sets is theirs: OK stores it and the page shows it again after a restart.
TEST_F(PreferencesWindow, WithoutSpeechTheVoiceListIsEmptyAndOkKeepsTheRate)
{
    App* a = start(false);
    ASSERT_EQ(a->theSpeech, nullptr);
    PreferencesWD* w = open();
    toolbar(w, "Speech");
    EXPECT_EQ(control<QListWidget>(w, "SpeechVoicesLIST")->count(), 0);
    auto* slider = control<QSlider>(w, "SpeechSpeedSLIDE");
    // With no speech, the slider starts at 175.
    EXPECT_EQ(slider->value(), 175);
    slider->setValue(240);
    click(w, "TryBTN");
    // With no voices, Try creates no test voice.
    EXPECT_FALSE(w->TestVoice);
    click(w, "SaveBTN");
    const TolvekPrefs file = stored();
    // No voice is stored as a whole number, but the rate and the page are.
    EXPECT_FALSE(holds<qint32>(file, "VOICEindex"));
    EXPECT_TRUE(holds<qint32>(file, "VOICErate"));
    EXPECT_EQ(file.getIntValue("VOICErate"), 240);
    EXPECT_EQ(file.getIntValue("LastPanel"), 1);

    // The program is thrown away and started again, so the slider has to come from the file.
    discard();
    start(false);
    PreferencesWD* again = open();
    EXPECT_EQ(control<QSlider>(again, "SpeechSpeedSLIDE")->value(), 240) << "not back to the middle";
}

TEST_F(PreferencesWindow, UpdatesPageShowsTheStoredSettingAndWhenCheckingLastRan)
{
    // The default locale is saved and switched to US English so the status line's date and time
    // formats are fixed; it is put back at the end.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    start();
    // A first run stamps time zero.
    app->prefs->setValue("AutoCheckForUpdates", PrefValue(false));
    // A stamp of zero seconds is how a first run leaves the key; the page reports it as never run.
    app->prefs->setValue("LastUpdateCheck", PrefValue(std::make_shared<QDateTime>(PrefsFileChoices::dateFromTotalSeconds(0))));
    PreferencesWD* w = open();
    auto* status = control<QLabel>(w, "LastCheckTEXT");
    EXPECT_EQ(status->text(), "Status: never run.");
    EXPECT_FALSE(control<QCheckBox>(w, "AllowCHK")->isChecked());
    w->Close();
    QCoreApplication::processEvents();

    const QDateTime stamp(QDate(2026, 12, 1), QTime(9, 30));
    app->prefs->setValue("LastUpdateCheck", PrefValue(std::make_shared<QDateTime>(stamp)));
    app->prefs->setValue("AutoCheckForUpdates", PrefValue(true));
    w = open();
    status = control<QLabel>(w, "LastCheckTEXT");
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    // The time uses the US short format; the date is written month/day/two-digit year.
    EXPECT_EQ(status->text(), "Status: version checking was last run at " + us.toString(QTime(9, 30), QLocale::ShortFormat)
                                  + " on 12/1/26")
        << status->text().toStdString();
    EXPECT_TRUE(control<QCheckBox>(w, "AllowCHK")->isChecked());
    QLocale::setDefault(saved);
}

// Check Now tests: they point update checks at a local server and record the results window's
// arguments instead of opening it.
class CheckNow : public PreferencesWindow
{
protected:
    void TearDown() override
    {
        // Puts the server settings back so tests that follow are not left aimed at the loopback
        // server.
        ServerConfig::resetCurrent();
        PreferencesWindow::TearDown();
    }

    // The Updates page of a started program whose checks go to `port` on 127.0.0.1.
    PreferencesWD* openOn(quint16 port, int timeoutMs = 300)
    {
        // Starts the program, aims checks at the loopback port with the given timeout, and
        // replaces showResults with a recorder before opening on the Updates page.
        start();
        UpdateContextFixture::useLoopback(port, timeoutMs);
        UpdateCheckContext::current().showResults = [this](const QString& url, const QString& title,
                                                          const QString& text) {
            shown << QStringList{url, title, text};
            // Records whether the in-progress flag was still set while results were being shown.
            flagWhileShown = App::updateCheckInProgress();
        };
        PreferencesWD* w = open();
        toolbar(w, "Update");
        return w;
    }

    // True while the four controls are all disabled. Any mix of enabled and disabled controls
    // fails the expectation, and so does the spinning arrows' visibility disagreeing with the
    // controls.
    static bool checking(PreferencesWD* w)
    {
        const bool off = !control<QPushButton>(w, "CheckBTN")->isEnabled() && !control<QCheckBox>(w, "AllowCHK")->isEnabled()
                         && !control<QPushButton>(w, "SaveBTN")->isEnabled()
                         && !control<QPushButton>(w, "CancelBTN")->isEnabled();
        const bool on = control<QPushButton>(w, "CheckBTN")->isEnabled() && control<QCheckBox>(w, "AllowCHK")->isEnabled()
                        && control<QPushButton>(w, "SaveBTN")->isEnabled()
                        && control<QPushButton>(w, "CancelBTN")->isEnabled();
        const bool arrows = control<ChasingArrows>(w, "ChasingArrows1")->isVisible();
        EXPECT_TRUE(off ? arrows : on && !arrows) << "the four controls and the indicator move together";
        return off;
    }

    // Each results call recorded as URL, title and text.
    QList<QStringList> shown;
    bool flagWhileShown = false;
};

TEST_F(CheckNow, EachOutcomeEndsTheCheckWithItsStatusAndABeep)
{
    struct Case
    {
        const char* what;
        QByteArray reply;   // empty: the server stays silent
        const char* status;
    } cases[] = {
        {"same version", VersionsServer::reply(VersionsServer::versionsFile("902")), "Status: no updates available."},
        {"not a versions file", VersionsServer::reply("<html>404</html>", "404 Not Found"), "Status: version file error."},
        {"silence", QByteArray(), "Status: error during connection."},
    };
    for (const Case& c : cases) {
        VersionsServer server;
        // Only a non-empty reply is scripted; a chunk's first field is its pause before sending. A
        // silent server leaves the check to end on openOn's 300 ms timeout.
        if (!c.reply.isEmpty())
            server.script = {VersionsServer::Chunk{0, c.reply}};
        PreferencesWD* w = openOn(server.port());
        // The stamp is reset to zero so any later stamp shows that this check wrote one.
        app->prefs->setValue("LastUpdateCheck", PrefValue(std::make_shared<QDateTime>(PrefsFileChoices::dateFromTotalSeconds(0))));
        const int beeps = desktop.beeps;

        click(w, "CheckBTN");
        EXPECT_TRUE(checking(w)) << c.what;
        EXPECT_TRUE(App::updateCheckInProgress());
        // Waits up to five seconds for the check to end.
        ASSERT_TRUE(QTest::qWaitFor([] { return !App::updateCheckInProgress(); }, 5000)) << c.what;

        EXPECT_FALSE(checking(w));
        EXPECT_EQ(control<QLabel>(w, "LastCheckTEXT")->text(), QLatin1String(c.status)) << c.what;
        EXPECT_EQ(desktop.beeps, beeps + 1) << c.what;
        EXPECT_GT(PrefsFileChoices::dateToTotalSeconds(*app->prefs->getDateValue("LastUpdateCheck")), 0.0)
            << "a failed check is stamped too";
        // Exactly one request per check, and it must carry the User-Agent line shown.
        ASSERT_EQ(server.requests.size(), 1);
        EXPECT_TRUE(server.requests[0].contains("User-Agent: English-Spanish Dictionary/902 (English)\r\n"))
            << "the interface language's own name";
        // Ends the started program so the next case's openOn begins afresh.
        discard();
    }
}

// Check Now takes no focus from a click, but Tab reaches it and Space starts the check.
TEST_F(CheckNow, IsReachedByTabAndPressedBySpace)
{
    VersionsServer server;
    server.script = {VersionsServer::Chunk{0, VersionsServer::reply(VersionsServer::versionsFile("902"))}};
    PreferencesWD* w = openOn(server.port());
    // Focus and key events need the window to be active.
    QApplication::setActiveWindow(w);
    auto* check = control<QPushButton>(w, "CheckBTN");
    control<QCheckBox>(w, "AllowCHK")->setFocus(Qt::TabFocusReason);
    // Tab from the check box must land on CheckBTN.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), check) << "next after the check box";
    QTest::keyClick(check, Qt::Key_Space);
    EXPECT_TRUE(checking(w));
    ASSERT_TRUE(QTest::qWaitFor([] { return !App::updateCheckInProgress(); }, 5000));
    EXPECT_EQ(control<QLabel>(w, "LastCheckTEXT")->text(), "Status: no updates available.");
    EXPECT_EQ(server.requests.size(), 1);
}

// The keys never fall to "Restore Initial Settings" while the check has
// the page's buttons off: Returns meanwhile press nothing, and the keys come
// back to where they were once it ends, so Check Now, Return, Return leaves
// the page as it was.
TEST_F(CheckNow, TheKeysComeBackAndReturnMeanwhileRestoresNothing)
{
    const struct {
        const char* name;
        const char* keysOn;    // the control with the keys as the check starts
        const char* keysAfter; // where they are once it has ended
    } cases[] = {
        {"Space on Check Now", "CheckBTN", "CheckBTN"},
        {"a click from the check box", "AllowCHK", "AllowCHK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VersionsServer server;
        // A 300 ms pause with a 3000 ms timeout keeps the check running while the keys below are
        // sent, and still lets it end on a reply.
        server.script = {VersionsServer::Chunk{300, VersionsServer::reply(VersionsServer::versionsFile("902"))}};
        PreferencesWD* w = openOn(server.port(), 3000);
        QApplication::setActiveWindow(w);
        auto* allow = control<QCheckBox>(w, "AllowCHK");
        // Unchecked, so a Restore would visibly check the box again.
        allow->setChecked(false);
        control<QWidget>(w, c.keysOn)->setFocus(Qt::TabFocusReason);
        if (QLatin1String(c.keysOn) == QLatin1String("CheckBTN"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        else
            click(w, "CheckBTN");
        ASSERT_TRUE(checking(w));
        EXPECT_NE(w->focusWidget(), control<QWidget>(w, "RestoreButton"));
        // Each Return goes to the focused widget or to the window if nothing has focus; with
        // Restore out of reach neither press may change the page.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Return);
        EXPECT_FALSE(allow->isChecked()) << "the page was restored";
        ASSERT_TRUE(QTest::qWaitFor([&] { return !checking(w); }, 5000));
        ASSERT_NE(w->focusWidget(), nullptr);
        // Once the check ends, focus is back on the control that had it when the check began.
        EXPECT_EQ(w->focusWidget()->objectName().toStdString(), c.keysAfter);
        EXPECT_FALSE(allow->isChecked());
        // The Returns closed nothing either.
        EXPECT_TRUE(PreferencesWD::IsOpenNow());
        discard();
    }
}

// A switch to another program and back while the check runs finds the keys
// on a control that changes nothing, never on "Restore Initial Settings":
// Return then restores nothing, and the keys come back once the check ends.
TEST_F(CheckNow, TheKeysRestOffRestoreAcrossASwitchToAnotherProgram)
{
    const struct {
        const char* name;
        const char* keysOn;   // the control with the keys as the check starts
    } cases[] = {
        {"Space on Check Now", "CheckBTN"},
        {"a click from the check box", "AllowCHK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VersionsServer server;
        server.script = {VersionsServer::Chunk{300, VersionsServer::reply(VersionsServer::versionsFile("902"))}};
        PreferencesWD* w = openOn(server.port(), 3000);
        QApplication::setActiveWindow(w);
        // Stored off: coming back to the front shows the stored setting, and
        // Restore would turn it on.
        app->prefs->setValue("AutoCheckForUpdates", PrefValue(false));
        auto* allow = control<QCheckBox>(w, "AllowCHK");
        allow->setChecked(false);
        control<QWidget>(w, c.keysOn)->setFocus(Qt::TabFocusReason);
        if (QLatin1String(c.keysOn) == QLatin1String("CheckBTN"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        else
            click(w, "CheckBTN");
        ASSERT_TRUE(checking(w));

        // Making no window active and then this one again stands in for switching to another
        // program and back.
        QApplication::setActiveWindow(nullptr);
        QCoreApplication::processEvents();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
        QWidget* keys = QApplication::focusWidget();
        ASSERT_NE(keys, nullptr) << "the keys are somewhere in the window";
        // While the controls are off, focus comes back to the spinning arrows, which Return cannot
        // act on.
        EXPECT_EQ(keys->objectName().toStdString(), "ChasingArrows1");
        QTest::keyClick(keys, Qt::Key_Return);
        EXPECT_FALSE(allow->isChecked()) << "the page was restored";

        ASSERT_TRUE(QTest::qWaitFor([&] { return !checking(w); }, 5000));
        ASSERT_NE(w->focusWidget(), nullptr);
        // After the check, focus goes back to the control that started it.
        EXPECT_EQ(w->focusWidget()->objectName().toStdString(), c.keysOn);
        EXPECT_FALSE(allow->isChecked());
        discard();
    }
}

TEST_F(CheckNow, RefusedConnectionSaysSo)
{
    // The server is created and destroyed within the block, so its port is known to be closed and
    // the connection is refused.
    quint16 closedPort = 0;
    {
        VersionsServer gone;
        closedPort = gone.port();
    }
    PreferencesWD* w = openOn(closedPort);
    click(w, "CheckBTN");
    ASSERT_TRUE(QTest::qWaitFor([] { return !App::updateCheckInProgress(); }, 5000));
    EXPECT_EQ(control<QLabel>(w, "LastCheckTEXT")->text(), "Status: error opening connection.");
}

TEST_F(CheckNow, NewerVersionOpensTheResultsWindowWithoutABeep)
{
    VersionsServer server;
    // A versions file with a higher number than the running one counts as newer.
    server.script = {VersionsServer::Chunk{0, VersionsServer::reply(VersionsServer::versionsFile("903"))}};
    PreferencesWD* w = openOn(server.port());
    click(w, "CheckBTN");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.isEmpty(); }, 5000));
    QCoreApplication::processEvents();
    // The recorder received the download link, the title and the text of the versions file.
    EXPECT_EQ(shown.first(), (QStringList{"https://127.0.0.1/dl", "New version", "Line one\r\nLine two"}));
    // The flag was still set while results were shown and is clear once they are done.
    EXPECT_TRUE(flagWhileShown) << "the flag holds until the results window has closed";
    EXPECT_FALSE(App::updateCheckInProgress());
    EXPECT_EQ(desktop.beeps, 0);
    EXPECT_FALSE(checking(w));
}

TEST_F(CheckNow, ClosingTheWindowDuringTheCheckEndsItAndClearsTheFlag)
{
    VersionsServer silent;
    // A silent server with a 400 ms timeout keeps the check running while the window is closed.
    PreferencesWD* w = openOn(silent.port(), 400);
    click(w, "CheckBTN");
    ASSERT_TRUE(App::updateCheckInProgress());
    // Escape finds Cancel disabled; the close box still closes.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(PreferencesWD::IsOpenNow());
    w->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(PreferencesWD::IsOpenNow());
    EXPECT_FALSE(App::updateCheckInProgress());
    // Waits past the timeout so that any late report from the ended check would show up as a beep.
    QTest::qWait(700);
    EXPECT_EQ(desktop.beeps, 0) << "the ended check reports nothing";
    EXPECT_FALSE(App::updateCheckInProgress());
}

// The daily check's results window stays open beside the other windows and
// counts as a check under way: a Check Now meanwhile ends on its own, and
// File › Check for Updates waits for both, whichever ends last.
TEST_F(CheckNow, CheckForUpdatesStaysOffUntilTheDailyWindowAndCheckNowHaveBothEnded)
{
    // Finds a visible results window. The QPointer becomes null once that window is deleted, which
    // the waits below rely on.
    const auto dailyWindow = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* r = qobject_cast<VersionCheckResultsWD*>(w); r && r->isVisible())
                return QPointer<VersionCheckResultsWD>(r);
        return QPointer<VersionCheckResultsWD>();
    };
    // Menus are refreshed before the item's state is read.
    const auto checkForUpdatesOn = [this] {
        app->Event_EnableMenuItems();
        return app->MenuBar()->Lookup("MenuFileCheckUpdates")->Enabled();
    };
    struct Case
    {
        const char* what;
        int replyPauseMs; // Check Now's server
        bool windowClosesFirst;
    } cases[] = {
        {"Check Now ends first", 0, false},
        {"the window closes first", 800, true},
    };
    // One Check Now server serves both cases; each case only replaces its script.
    VersionsServer checkNowServer;
    PreferencesWD* w = openOn(checkNowServer.port(), 3000);
    // With showResults cleared, the daily check opens a real results window.
    UpdateCheckContext::current().showResults = nullptr; // the real, unasked window
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VersionsServer dailyServer;
        dailyServer.script = {VersionsServer::Chunk{0, VersionsServer::reply(VersionsServer::versionsFile("903"))}};
        // The daily check goes to its own server, which answers that a newer version exists.
        UpdateContextFixture::useLoopback(dailyServer.port(), 3000);
        app->prefs->setValue("LastUpdateCheck", PrefValue(std::make_shared<QDateTime>(PrefsFileChoices::dateFromTotalSeconds(0))));
        // With the stamp at zero, a timer tick starts the daily check.
        app->CheckTimer->Tick();
        QPointer<VersionCheckResultsWD> results;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (results = dailyWindow()) != nullptr; }, 5000));
        EXPECT_FALSE(checkForUpdatesOn()) << "the daily window is up";

        // Checks are pointed back at the Check Now server, which answers "902", the same version
        // as the running program.
        UpdateContextFixture::useLoopback(checkNowServer.port(), 3000);
        checkNowServer.script = {VersionsServer::Chunk{c.replyPauseMs, VersionsServer::reply(VersionsServer::versionsFile("902"))}};
        click(w, "CheckBTN");
        ASSERT_TRUE(checking(w));
        EXPECT_FALSE(checkForUpdatesOn());
        // Each branch waits for both endings in its own order and checks that the menu item stays
        // off until the second one.
        if (c.windowClosesFirst) {
            results->close();
            // The window is closed and the test waits until it has been deleted.
            ASSERT_TRUE(QTest::qWaitFor([&] { return results.isNull(); }, 5000));
            EXPECT_TRUE(checking(w));
            EXPECT_FALSE(checkForUpdatesOn()) << "Check Now still runs";
            ASSERT_TRUE(QTest::qWaitFor([&] { return !checking(w); }, 5000));
        } else {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !checking(w); }, 5000));
            EXPECT_EQ(control<QLabel>(w, "LastCheckTEXT")->text(), "Status: no updates available.");
            EXPECT_FALSE(checkForUpdatesOn()) << "the daily window is still up";
            results->close();
            ASSERT_TRUE(QTest::qWaitFor([&] { return results.isNull(); }, 5000));
        }
        EXPECT_TRUE(checkForUpdatesOn()) << "both have ended";
        EXPECT_FALSE(App::updateCheckInProgress());
    }
}

TEST_F(PreferencesWindow, PreferencesCommandIsOnAndShowsTheWindowModally)
{
    start();
    app->Event_EnableMenuItems();
    ASSERT_TRUE(app->MenuBar());
    EXPECT_TRUE(app->MenuBar()->Lookup("MENUEditPreferences")->Enabled());
    bool wasModal = false;
    // Zero-delay timers still fire inside the modal loop the action enters. The callback records
    // the modality and presses Cancel, which ends the loop so the action returns.
    QTimer::singleShot(0, [&] {
        PreferencesWD* w = PreferencesWD::Instance();
        wasModal = w->isVisible() && w->windowModality() == Qt::ApplicationModal;
        w->ControlAs<QPushButton>("CancelBTN")->click();
    });
    // Blocks until Cancel above ends the modal loop.
    app->_MENUEditPreferences_Action();
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(PreferencesWD::IsOpenNow());
}

TEST_F(PreferencesWindow, LabelAcceleratorsGiveTheFocusToTheirPopups)
{
    start();
    PreferencesWD* w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Alt+S and Alt+T are the accelerators of the labels next to the size and font popups.
    QTest::keyClick(w, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(control<QComboBox>(w, "SizePOPUP")->hasFocus());
    QTest::keyClick(w, Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(control<QComboBox>(w, "FontsPOPUP")->hasFocus());
}

// The pages without the mouse: Ctrl+Tab and Ctrl+PgDn forward, Ctrl+Shift+Tab
// and Ctrl+PgUp back, round the ends; Tab reaches the page buttons and Space
// pushes one.
TEST_F(PreferencesWindow, PagesTurnByKeyboard)
{
    start();
    // Opens on General so that the steps below start from page 0.
    app->prefs->setValue("LastPanel", PrefValue(qint32(0)));
    PreferencesWD* w = open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
        const char* pushed;
    } steps[] = {
        {"Ctrl+Tab", Qt::Key_Tab, Qt::ControlModifier, 1, "Speech"},
        {"Ctrl+PgDn", Qt::Key_PageDown, Qt::ControlModifier, 2, "Update"},
        {"Ctrl+Tab past the last", Qt::Key_Tab, Qt::ControlModifier, 0, "General"},
        {"Ctrl+Shift+Tab past the first", Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2, "Update"},
        {"Ctrl+PgUp", Qt::Key_PageUp, Qt::ControlModifier, 1, "Speech"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // Each key goes to whichever widget has focus, or to the window if none does.
        QWidget* keyboard = QApplication::focusWidget() ? QApplication::focusWidget() : w;
        QTest::keyClick(keyboard, step.key, step.modifiers);
        EXPECT_EQ(w->Panel()->Value(), step.page);
        EXPECT_EQ(pushedButton(w), QLatin1String(step.pushed));
    }

    // Tab goes round the window: the page buttons are on the way.
    QWidget* general = nullptr;
    for (QAction* a : w->PrefToolbar()->actions()) {
        if (a->objectName() == "General")
            general = w->PrefToolbar()->widgetForAction(a);
    }
    ASSERT_NE(general, nullptr);
    // Tabs at most 30 times, so the loop cannot run forever if the General button is never reached
    // by Tab.
    for (int i = 0; i < 30 && QApplication::focusWidget() != general; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), general);
    // Space on the focused toolbar button turns to its page and checks its action.
    QTest::keyClick(general, Qt::Key_Space);
    EXPECT_EQ(w->Panel()->Value(), 0);
    EXPECT_EQ(pushedButton(w), QLatin1String("General"));
}

} // namespace
