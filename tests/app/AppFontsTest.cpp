// One stored result font, one face and one pixel size in every window that
// shows it; fixed design sizes come out one design point to a pixel.
#include "app/App.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "preferences/PreferencesWD.h"
#include "prefs/TolvekPrefs.h"
#include "suggest/ModifyEntryWD.h"
#include "suggest/NewEntryWD.h"
#include "suggest/UnfoundWD.h"
#include "tests/app/AppRun.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QListWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>

namespace {

using AppFonts = AppRun;

// Close comes first, then processEvents runs what the close queued; the explicit DeferredDelete
// delivery is needed because processEvents called outside a running loop does not delete objects
// handed to deleteLater, so without it a closed window could still be alive when the next row
// opens.
void closeAndFlush(Window* window)
{
    window->Close();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(AppFonts, TheResultFontShowsAlikeInEveryWindow)
{
    App* started = start();
    // The platform's own general family gives one row whose family is sure to be installed.
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    const struct
    {
        QString family;
        int size;
    } stored[] = {{QStringLiteral("Baskerville"), 16}, {QStringLiteral("Baskerville"), 9}, {system, 36}};
    for (const auto& font : stored) {
        SCOPED_TRACE((font.family + QLatin1Char(' ') + QString::number(font.size)).toStdString());
        started->prefs->setValue("MainWDTextFont", PrefValue(font.family));
        started->prefs->setValue("MainWDTextSize", PrefValue(qint32(font.size)));
        MainWindow* main = MainWindow::Instance();
        // updatedPrefs must follow both writes, or the result field would still show the previous
        // row's font when it is measured.
        main->updatedPrefs();
        // QFontInfo reports the font actually matched, so an absent family resolves to the same
        // substitute here as in the other windows.
        const QFontInfo result(main->MainFLD()->textEditor()->document()->defaultFont());
        // One design point to a pixel: stored 16 gives 16 px.
        EXPECT_EQ(result.pixelSize(), font.size);

        // Each row opens one window its own way and names the controls in it that show result
        // text.
        const struct
        {
            const char* name;
            std::function<Window*()> open;
            std::function<QList<QFont>(Window*)> fonts;
        } rows[] = {
            {"preferences preview",
             [] {
                 Window* w = PreferencesWD::Instance();
                 w->Show();
                 return w;
             },
             [](Window* w) { return QList<QFont>{w->ControlAs<QLabel>(QStringLiteral("PreviewTEXT"), 0)->font()}; }},
            {"new entry", [] { return NewEntryWD::Instance(); },
             [](Window* w) {
                 auto* entry = static_cast<NewEntryWD*>(w);
                 return QList<QFont>{entry->WordtoTranslate()->font(), entry->WordTranslate()->font()};
             }},
            {"modify entry",
             [] {
                 ModifyEntryWD* w = ModifyEntryWD::Instance();
                 w->ShowWithin(MainWindow::Instance());
                 return w;
             },
             [](Window* w) {
                 auto* modify = static_cast<ModifyEntryWD*>(w);
                 return QList<QFont>{modify->WordtoTranslate()->font(), modify->WordTranslate()->font()};
             }},
            {"words not found",
             [] {
                 Window* w = UnfoundWD::Instance();
                 w->Show();
                 return w;
             },
             [](Window* w) { return QList<QFont>{static_cast<UnfoundWD*>(w)->ListBoxUnfoundWords()->font()}; }},
        };
        // Every window is opened and closed again for every stored font, so none left over from
        // the previous font is measured.
        for (const auto& row : rows) {
            Window* window = row.open();
            for (const QFont& shown : row.fonts(window)) {
                const QFontInfo info(shown);
                EXPECT_EQ(info.pixelSize(), result.pixelSize()) << row.name;
                EXPECT_EQ(info.family(), result.family()) << row.name;
            }
            closeAndFlush(window);
        }
    }
    discard();
}

TEST_F(AppFonts, DesignSizesAreOneDesignPointToAPixel)
{
    start();
    PreferencesWD* w = PreferencesWD::Instance();
    w->Show();
    const struct
    {
        const char* name;
        int index;
        int size;
    } rows[] = {
        {"LastCheckTEXT", kNoIndex, 11},   // the status line of the update check
        {"AccKeyTEXT", 0, 13},
        {"AccKeyTEXT", 1, 13},
    };
    // A stored design size of 11 must come out as 11 px.
    for (const auto& row : rows)
        EXPECT_EQ(QFontInfo(w->ControlAs<QWidget>(QLatin1String(row.name), row.index)->font()).pixelSize(), row.size)
            << row.name << " " << row.index;
    closeAndFlush(w);
    discard();
}

} // namespace
