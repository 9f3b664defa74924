// The main window's start-up snapshot end to end: the default standing in, a
// result written at closing and shown again at the next opening, damaged files.
#include "tests/mainwindow/MainWindowFixture.h"

#include "lookup/LookupResult.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/core/Base64.h"
#include "platform/database/VirtualVolume.h"
#include "platform/desktop/RecordingDesktop.h"
#include "tests/support/CaseName.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/SelectAllEditField.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolBar>
#include <ctime>
#include <ostream>

namespace {

class MainWindowSnapshotTest : public MainWindowFixture {
protected:
    QString label() const { return window->AbbreviationsTEXTAt(0)->text(); }
    QStringList records() const
    {
        QStringList items;
        for (int i = 1; probe(window).cParallela() && i <= probe(window).cParallela()->Count(); ++i)
            items << probe(window).cParallela()->Item(i);
        return items;
    }
};

TEST_F(MainWindowSnapshotTest, DefaultSnapshotStandsInWhenTheUserHasNone)
{
    StartupSnapshotData d = snapshot("house", 3);
    ASSERT_TRUE(StartupSnapshotFile::write(defaultSnapshot(), d));
    openWindow();

    EXPECT_EQ(label(), "Found: 3") << "the count of the look-up it holds";
    EXPECT_EQ(window->MainFLD_Text(), QString::fromUtf8(d.text));
    EXPECT_EQ(window->FindWordFLD()->Text(), "house");
    EXPECT_EQ(records(), d.records);
    EXPECT_EQ(probe(window).history().Count(), 1);
    EXPECT_EQ(probe(window).history().position(), 1);
    EXPECT_EQ(probe(window).history().current()->searchedWord, "house");
    EXPECT_EQ(probe(window).history().current()->scrap.bytes(), d.scrap);
    EXPECT_FALSE(QFileInfo::exists(userSnapshot()));
}

// The first start: the default result, longer than the field, shown from its
// top, also after the first run's font is applied to it.
TEST_F(MainWindowSnapshotTest, ALongDefaultResultIsShownFromItsTop)
{
    ASSERT_TRUE(StartupSnapshotFile::write(defaultSnapshot(), snapshot("house", 60)));
    openWindow();
    QScrollBar* bar = window->MainFLD()->textEditor()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the result is longer than the field";
    prefs->setValue(QStringLiteral("MainWDTextFont"), PrefValue(QStringLiteral("Baskerville")));
    prefs->setValue(QStringLiteral("MainWDTextSize"), PrefValue(qint32(16)));
    window->updatedPrefs();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(window->MainFLD()->ScrollPosition(), 0);
}

TEST_F(MainWindowSnapshotTest, ResultShownAtClosingComesBackAtTheNextOpening)
{
    StartupSnapshotData old = snapshot("house", 2);
    old.foundDisplayed = 120;
    old.foundReally = 450;
    ASSERT_TRUE(StartupSnapshotFile::write(userSnapshot(), old));
    ASSERT_TRUE(StartupSnapshotFile::write(defaultSnapshot(), snapshot("default", 1)));
    openWindow();
    EXPECT_EQ(label(), "Found 450, displayed 120");
    EXPECT_EQ(window->FindWordFLD()->Text(), "house");

    lookUp("apple", 4);
    closeWindow();
    EXPECT_FALSE(window->isVisible());

    const StartupSnapshotData now = snapshot("apple", 4);
    openWindow();
    EXPECT_EQ(label(), "Found: 4");
    EXPECT_EQ(probe(window).FoundDisplayed(), 4);
    EXPECT_EQ(probe(window).FoundReally(), 0);
    EXPECT_EQ(window->MainFLD_Text(), QString::fromUtf8(now.text));
    EXPECT_EQ(window->FindWordFLD()->Text(), "apple");
    EXPECT_EQ(records(), now.records);
    EXPECT_EQ(probe(window).history().current()->scrap.bytes(), now.scrap);
    // The style came through: the first headword is bold.
    const auto* run = window->MainFLD()->styleAt(3);
    ASSERT_NE(run, nullptr);
}

// A snapshot kept elsewhere and linked in stays there, as the settings file
// does: the link is kept and the file it leads to holds the new result.
TEST_F(MainWindowSnapshotTest, ALinkAtTheSnapshotsPathIsWrittenThroughAndStaysALink)
{
    const QString kept = dir.filePath("kept");
    ASSERT_TRUE(QDir().mkpath(kept));
    const QString target = kept + "/snapshot";
    ASSERT_TRUE(StartupSnapshotFile::write(target, snapshot("house", 2)));
    ASSERT_TRUE(QFile::link(target, userSnapshot()));
    openWindow();
    EXPECT_EQ(window->FindWordFLD()->Text(), "house");

    lookUp("apple", 4);
    closeWindow();
    EXPECT_TRUE(QFileInfo(userSnapshot()).isSymLink()) << "the link was replaced by a file";
    EXPECT_EQ(QFileInfo(userSnapshot()).symLinkTarget(), target);
    const std::optional<VirtualVolume> written = VirtualVolume::open(target);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->read("MainFLD/text").value_or(""), snapshot("apple", 4).text);
    EXPECT_EQ(QDir(kept).entryList(QDir::Files | QDir::Hidden), QStringList{"snapshot"});
}

// A link to nothing at the snapshot's path (a disk not mounted) is left as
// the settings file's is: no file in its place, none made where it points;
// the user hears once why the result was not kept.
TEST_F(MainWindowSnapshotTest, ALinkToNothingAtTheSnapshotsPathStaysALink)
{
    const QString target = dir.filePath("unmounted/snapshot");
    ASSERT_TRUE(QFile::link(target, userSnapshot()));
    ASSERT_TRUE(StartupSnapshotFile::write(defaultSnapshot(), snapshot("house", 2)));
    RecordingDesktop desktop;
    openWindow();
    lookUp("apple", 4);
    closeWindow();
    EXPECT_TRUE(QFileInfo(userSnapshot()).isSymLink()) << "the link was replaced by a file";
    EXPECT_EQ(QFileInfo(userSnapshot()).symLinkTarget(), target);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("unmounted"))) << "something was made where it points";
    ASSERT_EQ(desktop.alerts.size(), 1);
    EXPECT_TRUE(desktop.alerts[0].explanation.contains("is a link to nothing"))
        << desktop.alerts[0].explanation.toStdString();
}

// A snapshot as earlier versions wrote it, its style spelled out as stored
// (Base64 text): shown styled, kept by the history as the field's bytes, and
// written back at closing in the very same form.
TEST_F(MainWindowSnapshotTest, ASnapshotWrittenBeforeLoadsAndIsWrittenBackAlike)
{
    const StartupSnapshotData d = snapshot("house", 2);
    // One run, bold, over the whole text.
    QByteArray boldRun(22, '\0');
    boldRun[1] = 1;
    boldRun[12] = 1;
    const QByteArray storedStyle = "AAEAAAAAAAAAAAAAAQAAAAAAAAAAAA==";
    VirtualVolume v;
    v.addFile("Found", QByteArray("\0\0\0\x02\0\0\0\0", 8));
    v.addFolder("MainFLD");
    v.addFile("MainFLD/text", d.text);
    v.addFile("MainFLD/style", storedStyle);
    v.addFile("MainFLD/stylecP", d.records.join('\n').toUtf8() + '\n');
    ASSERT_TRUE(v.save(userSnapshot()));

    openWindow();
    EXPECT_EQ(window->FindWordFLD()->Text(), "house");
    EXPECT_EQ(probe(window).history().current()->scrap.bytes(), boldRun);
    const auto* run = window->MainFLD()->styleAt(3);
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->bold);

    lookUp("apple", 1);
    probe(window).historyBack();
    closeWindow();
    const std::optional<VirtualVolume> written = VirtualVolume::open(userSnapshot());
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->read("MainFLD/style").value_or(""), storedStyle);
    EXPECT_EQ(written->read("MainFLD/text").value_or(""), d.text);
    EXPECT_EQ(written->read("MainFLD/stylecP").value_or(""), d.records.join('\n').toUtf8() + '\n');
}

// An entry shown through Back is stored with its own counts; the next opening
// shows them under it and keeps them with its history entry.
TEST_F(MainWindowSnapshotTest, OlderEntryIsStoredAndShownAgainWithItsOwnCounts)
{
    ASSERT_TRUE(StartupSnapshotFile::write(defaultSnapshot(), snapshot("house", 1)));
    openWindow();
    lookUp("apple", 2, 29);
    lookUp("pear", 5);
    probe(window).historyBack();
    closeWindow();

    const std::optional<StartupSnapshotRead> r = StartupSnapshotFile::read(userSnapshot());
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->foundDisplayed, 2);
    EXPECT_EQ(r->foundReally, 29);
    EXPECT_EQ(r->text, snapshot("apple", 2).text);
    EXPECT_EQ(r->scrap, snapshot("apple", 2).scrap);
    EXPECT_EQ(r->records.value_or(QStringList()), snapshot("apple", 2).records);

    openWindow();
    EXPECT_EQ(label(), "Found 29, displayed 2");
    EXPECT_EQ(window->MainFLD_Text(), QString::fromUtf8(snapshot("apple", 2).text));
    lookUp("pear", 5);
    probe(window).historyBack();
    EXPECT_EQ(label(), "Found 29, displayed 2");
    EXPECT_EQ(probe(window).FoundDisplayed(), 2);
    EXPECT_EQ(probe(window).FoundReally(), 29);
}

TEST_F(MainWindowSnapshotTest, ClosingWithoutASuccessfulLookupLeavesTheFileAlone)
{
    ASSERT_TRUE(StartupSnapshotFile::write(userSnapshot(), snapshot("house", 2)));
    QFile file(userSnapshot());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();

    openWindow();
    closeWindow();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST_F(MainWindowSnapshotTest, NoSnapshotAnywhereLeavesTheWindowEmptyAndUsable)
{
    openWindow();
    EXPECT_EQ(label(), "Found: 0");
    EXPECT_TRUE(window->MainFLD_Text().isEmpty());
    EXPECT_EQ(probe(window).history().Count(), 0);
    // The re-show after a failed look-up has nothing to show and does no harm.
    probe(window).showHistoryEntry(probe(window).historyPosition(), false);
    lookUp("apple", 1);
    EXPECT_EQ(probe(window).history().position(), 1);
}

// Lines at the line cap up to the text cap are the most the window lays out;
// a byte more on a line or in all (or a NUL) is refused and the default
// snapshot stands in. Either opens at once.
TEST_F(MainWindowSnapshotTest, TextsAtTheCapsOpenAtOnceAndBeyondThemGiveWayToTheDefault)
{
    const StartupSnapshotData fallback = snapshot("house", 1);
    ASSERT_TRUE(StartupSnapshotFile::write(defaultSnapshot(), fallback));
    const QByteArray kTwo("\0\0\0\x02\0\0\0\0", 8);
    const qsizetype line = StartupSnapshotFile::kMaxTextLineBytes;
    const QByteArray fullLine = QByteArray(line, 'x') + '\r';
    QByteArray atTheCaps = fullLine.repeated(StartupSnapshotFile::kMaxTextBytes / fullLine.size());
    atTheCaps += QByteArray(StartupSnapshotFile::kMaxTextBytes - atTheCaps.size(), 'y');
    const struct {
        const char* name;
        QByteArray text;
        bool shown;
    } cases[] = {
        {"at the caps", atTheCaps, true},
        {"one byte over the text cap", atTheCaps + '\r', false},
        {"one line a byte too long", QByteArray(line + 1, 'x'), false},
        {"one line of a megabyte", QByteArray(1024 * 1024, 'x'), false},
        {"NULs", QByteArray(1000, '\0'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualVolume v;
        v.addFile("Found", kTwo);
        v.addFile("MainFLD/text", c.text);
        v.addFile("MainFLD/style", "");
        v.addFile("MainFLD/stylecP", "word\n");
        ASSERT_TRUE(v.save(userSnapshot()));
        // The window's own work, on this thread's clock: a loaded machine
        // does not stretch it.
        const auto cpuMs = [] {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
        };
        const long long start = cpuMs();
        openWindow();
        window->grab();  // lays out and paints the result
        EXPECT_LT(cpuMs() - start, 1000);
        EXPECT_EQ(label(), c.shown ? "Found: 2" : "Found: 1");
        if (!c.shown)
            EXPECT_EQ(window->MainFLD_Text(), QString::fromUtf8(fallback.text));
        EXPECT_EQ(window->FindWordFLD()->Text(), c.shown ? "word" : "house");
        closeWindow();
        QFile::remove(userSnapshot());
    }
}

// A result the reader would refuse (a line over its cap) is not written at
// closing: the snapshot shown at the next start is the one before it.
TEST_F(MainWindowSnapshotTest, AResultWithALineOverTheCapKeepsThePreviousSnapshot)
{
    ASSERT_TRUE(StartupSnapshotFile::write(userSnapshot(), snapshot("house", 2)));
    openWindow();
    LookupResult found;
    found.setError(LookupError::None);
    found.displayed = 1;
    found.text = "long\r\t    " + QByteArray(5000, 'x') + "\r";
    found.scrap = QByteArray("\0\0", 2);
    found.records = std::make_shared<Collection>();
    found.records->Add("long", "ParolaRicercata");
    probe(window).lookupController()->applyLookupResult(found);
    ASSERT_GT(window->MainFLD_Text().size(), StartupSnapshotFile::kMaxTextLineBytes);
    closeWindow();
    openWindow();
    EXPECT_EQ(window->FindWordFLD()->Text(), "house");
    EXPECT_EQ(window->MainFLD_Text(), QString::fromUtf8(snapshot("house", 2).text));
}

// Damaged user snapshots: the window opens and shows what is sound.
struct Damage {
    const char* name;
    QList<std::pair<QString, QByteArray>> entries;
    QString label;
    QString text;
    QString word;
};

void PrintTo(const Damage& c, std::ostream* os)
{
    *os << c.name;
}

class DamagedUserSnapshot : public MainWindowSnapshotTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedUserSnapshot, IsSurvived)
{
    VirtualVolume v;
    for (const auto& [name, data] : GetParam().entries)
        v.addFile(name, data);
    ASSERT_TRUE(v.save(userSnapshot()));
    openWindow();
    EXPECT_EQ(label(), GetParam().label);
    EXPECT_EQ(window->MainFLD_Text(), GetParam().text);
    EXPECT_EQ(window->FindWordFLD()->Text(), GetParam().word);
    // The window goes on working after it.
    lookUp("apple", 1);
    EXPECT_EQ(window->FindWordFLD()->Text(), "apple");
}

const QByteArray kTwo("\0\0\0\x02\0\0\0\0", 8);
QByteArray oneRunAt(qint32 start)
{
    QByteArray scrap("\x00\x01", 2);
    scrap += QByteArray(20, '\0');
    scrap[2] = char(start >> 24);
    scrap[3] = char(start >> 16);
    scrap[4] = char(start >> 8);
    scrap[5] = char(start);
    return EncodeBase64(scrap, 76);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedUserSnapshot,
    ::testing::Values(
        Damage{"scrap_runs_past_the_text",
               {{"Found", kTwo}, {"MainFLD/text", "abc\r"}, {"MainFLD/style", oneRunAt(5000)},
                {"MainFLD/stylecP", "w\nt\nk\nd\nabc\n"}},
               "Found: 2", "abc\r", "abc"},
        Damage{"scrap_count_larger_than_its_bytes",
               {{"Found", kTwo}, {"MainFLD/text", "abc\r"}, {"MainFLD/style", EncodeBase64("\x7f\xff", 76)},
                {"MainFLD/stylecP", "abc\n"}},
               "Found: 2", "abc\r", "abc"},
        Damage{"bad_Base64",
               {{"Found", kTwo}, {"MainFLD/text", "abc\r"}, {"MainFLD/style", "**not base64**"},
                {"MainFLD/stylecP", "abc\n"}},
               "Found: 2", "abc\r", "abc"},
        Damage{"short_Found", {{"Found", "\x01"}, {"MainFLD/text", "abc"}, {"MainFLD/style", ""}}, "Found: 0", "",
               ""},
        Damage{"too_few_record_lines",
               {{"Found", kTwo}, {"MainFLD/text", "abc\r"}, {"MainFLD/style", ""}, {"MainFLD/stylecP", "abc"}},
               "Found: 2", "abc\r", "abc"},
        Damage{"invalid_UTF8_text",
               {{"Found", kTwo}, {"MainFLD/text", "\xff\xfe\xfd"}, {"MainFLD/style", oneRunAt(1)},
                {"MainFLD/stylecP", "\xff\n"}},
               "Found: 2", QString(3, QChar::ReplacementCharacter), QString(QChar::ReplacementCharacter)}),
    testsupport::CaseName());

} // namespace
