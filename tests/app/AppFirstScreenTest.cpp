// The first start on the dictionary the set-up imports, with the default
// snapshot it makes: "apple — manzana" comes first, and the count shown is
// the one Find gives on the controls the first start shows. Skipped when the
// set-up made no default snapshot.
#include "mainwindow/MainWindow.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "tests/app/AppRun.h"
#include "tests/support/FindAndWait.h"

#include <QComboBox>
#include <QFileInfo>

namespace {

using AppFirstScreen = AppRun;

TEST_F(AppFirstScreen, TheDefaultSnapshotCountsWhatFindFinds)
{
    const QString built = QStringLiteral(DICT_BUILD_RESOURCES_DIR);
    if (!QFileInfo::exists(built + QStringLiteral("/Application Startup Settings PPC")))
        GTEST_SKIP() << "no default snapshot in " << built.toStdString();
    // Read only: the program never writes its resources.
    qputenv("DICT_RESOURCES_DIR", QFile::encodeName(built));
    start();
    MainWindow* main = MainWindow::Instance();
    const QString first = main->MainFLD()->Text().section(QLatin1Char('\r'), 1, 2);
    EXPECT_EQ(first, QStringLiteral("  apple\r\t    manzana")) << "\"apple — manzana\" first";
    const QString shown = main->AbbreviationsTEXTAt(0)->text();

    EXPECT_EQ(main->FindWordFLD()->Text(), QStringLiteral("apple"));
    EXPECT_EQ(main->kindOfSearchPOP()->currentIndex(), 0);
    ASSERT_TRUE(FindAndWait(main, QStringLiteral("apple")));
    EXPECT_EQ(main->AbbreviationsTEXTAt(0)->text(), shown);
    EXPECT_EQ(main->MainFLD()->Text().section(QLatin1Char('\r'), 1, 2), first);
    discard();
}

} // namespace
