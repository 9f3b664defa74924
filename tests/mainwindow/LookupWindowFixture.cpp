// Main window on a fixture dictionary, looking up for real.
#include "tests/mainwindow/LookupWindowFixture.h"

#include "app/Globals.h"
#include "lookup/SearchThread.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "tests/support/FindAndWait.h"
#include "tests/support/FixtureDatabase.h"
#include "ui/SelectAllEditField.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

namespace {

// Accented, hyphenated and spaced headwords; "perro"'s translation holds
// "] G", as a translation may.
const char* const kFixture = "canción\tsong; tune\t\tMain Dictionary\n"
                             "canto\tsinging\t\tMain Dictionary\n"
                             "la canción de cuna\tthe lullaby\t\tPhrase Book\n"
                             "e-mail\tcorreo electrónico\t\tMain Dictionary\n"
                             "perro\tdog [sic] Good\t\tMain Dictionary\n"
                             "perrito\tpuppy\t\tMain Dictionary\n";

} // namespace

void LookupWindowFixture::SetUp()
{
    // Writes the fixture entries into a dictionary under the temporary directory; an empty path
    // means it could not be built, and the test stops there.
    const QString path = buildFixtureDatabase(dir, QString::fromUtf8(kFixture));
    ASSERT_FALSE(path.isEmpty());
    Globals::setBaseColors();
    window = Window::New<MainWindow>();
    window->context.percorsoDB = FolderItem(path);
    window->Show();
    // The field reads its click times from the test's now, so only click and doubleClick move time
    // forward.
    field()->Ticks = [this] { return now; };
    field()->doubleClickInterval = [] { return 500; };
}

void LookupWindowFixture::TearDown()
{
    delete window;
}

Select_Clicked_Word* LookupWindowFixture::field() const
{
    return window->MainFLD();
}

bool LookupWindowFixture::lookUp(const std::function<void()>& start)
{
    // The spy exists before start runs, so a look-up that ends inside start is still caught; false
    // after ten seconds without an end.
    QSignalSpy done(window, &MainWindow::lookUpFinished);
    start();
    return done.wait(10000);
}

bool LookupWindowFixture::find(const QString& word)
{
    return FindAndWait(window, word, FindBy::Click);
}

int LookupWindowFixture::pos(const QString& piece, int n) const
{
    int at = -1;
    // Each pass searches from one past the previous hit: in "a b a", n = 1 finds 0, then 4.
    for (int i = 0; i <= n; ++i)
        at = int(field()->Text().indexOf(piece, at + 1));
    EXPECT_GE(at, 0) << piece.toStdString();
    return at;
}

QPoint LookupWindowFixture::at(int caret) const
{
    QTextEdit* area = field()->textEditor();
    QTextCursor c(area->document());
    c.setPosition(caret);
    const QRect r = area->cursorRect(c);
    // One pixel right of the caret line, at its middle height, so the press lands on the character
    // that starts at caret.
    return QPoint(r.left() + 1, r.center().y());
}

void LookupWindowFixture::click(int caret)
{
    // 2000 ticks is far beyond the 500-tick interval, so no two separate clicks pair into a
    // double-click.
    now += 2000;
    QTest::mouseClick(field()->textEditor()->viewport(), Qt::LeftButton, {}, at(caret));
}

void LookupWindowFixture::doubleClick(int caret)
{
    click(caret);
    // The second press comes 100 ticks after the first, within 500, so the field takes the pair as
    // a double-click.
    now += 100;
    QTest::mouseDClick(field()->textEditor()->viewport(), Qt::LeftButton, {}, at(caret));
}
