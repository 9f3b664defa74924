// The look-up's GUI side: inputs, the one-at-a-time rule, applying a result
// and the final steps on every path, against a recording main window.
#include "lookup/SearchThread.h"
#include "platform/desktop/RecordingDesktop.h"
#include "prefs/TolvekPrefs.h"
#include "tests/lookup/FakeLookupHost.h"
#include "tests/support/FixtureDatabase.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

LookupResult found(const QByteArray& text)
{
    LookupResult r;
    r.outcome = LookupResult::Found;
    r.displayed = 3;
    r.found = 0;
    r.text = text;
    r.scrap = QByteArray(22, '\0');
    r.records = std::make_shared<Collection>();
    return r;
}

LookupResult outcome(LookupResult::Outcome o)
{
    LookupResult r;
    r.outcome = o;
    return r;
}

bool runAndWait(SearchThread& t)
{
    QSignalSpy done(&t, &SearchThread::finished);
    t.Run();
    return done.wait(5000);
}

const QStringList kStart = {"avoidClick 1", "arrows 1"};
const QStringList kEnd = {"selectAll", "avoidClick 0", "arrows 0"};

}

TEST(SearchThread, FoundResultIsAppliedInOrder)
{
    RecordingDesktop desktop;
    QTemporaryDir dir;
    TolvekPrefs prefs(FolderItem(dir.filePath("Preferences_02")), "685");
    prefs.setValue("MainWDTextFont", "Times");
    prefs.setValue("MainWDTextSize", qint32(14));
    FakeWindow w;
    w.prefs = &prefs;
    SearchThread t;
    t.setWin(&w);
    LookupRequest seen;
    const LookupResult r = found("\r  casa\r");
    t.setLookup([&](const LookupRequest& req) { seen = req; return r; });
    w.word = " casa ";
    ASSERT_TRUE(runAndWait(t));

    EXPECT_EQ(seen.typedText, " casa ");
    EXPECT_EQ(seen.kind, 0);
    EXPECT_EQ(seen.fontName, "Times");
    EXPECT_EQ(seen.fontSize, 14);
    EXPECT_GT(seen.lineHeight, 0);
    EXPECT_GT(seen.ascent, 0);
    EXPECT_EQ(seen.googleSearch, "Google");
    const QStringList applied = {"undoDone 0", "setFound 3 0", "SetTextAndStyle \r  casa\r 22", "scroll 0",
                                 "cParallela", "addHistoryEntry", "NOsearch 1"};
    EXPECT_EQ(w.log, kStart + applied + kEnd);
    EXPECT_EQ(w.records, r.records);
    EXPECT_FALSE(t.isRunning());
    EXPECT_EQ(desktop.beeps, 0);
}

TEST(SearchThread, BlankWordOrKindOutOfRange)
{
    RecordingDesktop desktop;
    FakeWindow w;
    SearchThread t;
    t.setWin(&w);
    int calls = 0;
    LookupRequest seen;
    t.setLookup([&](const LookupRequest& req) { ++calls; seen = req; return outcome(LookupResult::NotFound); });

    w.word = "  \t ";
    QSignalSpy done(&t, &SearchThread::finished);
    t.Run();
    EXPECT_FALSE(t.isRunning());
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(w.log.isEmpty());   // no busy indicator, nothing touched
    EXPECT_EQ(desktop.beeps, 1);

    for (int bad : {-1, 4}) {
        w.word = "casa";
        w.kind = bad;
        w.log.clear();
        ASSERT_TRUE(runAndWait(t));
        EXPECT_EQ(w.log.first(), "kind 0");
        EXPECT_EQ(seen.kind, 0);
    }
}

TEST(SearchThread, NotFoundPaths)
{
    const struct {
        const char* name;
        QString shown;
        int position;
        QStringList middle;
        QString textAfter;
        int beeps;
    } cases[] = {
        {"result shown: cleared, then the current entry again", "old", 2, {"clear"}, "entry", 1},
        {"field empty: the current entry again, no beep", "", 2, {}, "entry", 0},
        {"empty history: the field stays empty", "old", 0, {"clear"}, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDesktop desktop;
        FakeWindow w;
        w.text = c.shown;
        w.position = c.position;
        const CollectionRef before = std::make_shared<Collection>();
        w.records = before;
        SearchThread t;
        t.setWin(&w);
        t.setLookup([](const LookupRequest&) { return outcome(LookupResult::NotFound); });
        ASSERT_TRUE(runAndWait(t));
        QStringList want = kStart + c.middle + kEnd;
        if (c.position > 0)
            want << QString("showHistoryEntry %1 0").arg(c.position);
        EXPECT_EQ(w.log, want);
        EXPECT_EQ(w.text, c.textAfter);
        EXPECT_EQ(w.records, before);
        EXPECT_EQ(desktop.beeps, c.beeps);
    }
}

TEST(SearchThread, FailuresStillEndWithTheFinalSteps)
{
    const std::function<LookupResult(const LookupRequest&)> failing[] = {
        [](const LookupRequest&) { return outcome(LookupResult::Failed); },
        [](const LookupRequest&) -> LookupResult { throw std::runtime_error("boom"); },
    };
    for (const auto& lookup : failing) {
        RecordingDesktop desktop;
        FakeWindow w;
        w.text = "old";
        const CollectionRef before = std::make_shared<Collection>();
        w.records = before;
        SearchThread t;
        t.setWin(&w);
        t.setLookup(lookup);
        ASSERT_TRUE(runAndWait(t));
        EXPECT_EQ(w.log, kStart + kEnd);   // counts, text and records untouched
        EXPECT_EQ(w.records, before);
        EXPECT_FALSE(t.isRunning());
        EXPECT_EQ(desktop.beeps, 1);
    }

    // A window that fails while the result is shown still gets the busy state off.
    FakeWindow w;
    w.throwInSetFound = true;
    SearchThread t;
    t.setWin(&w);
    t.setLookup([](const LookupRequest&) { return found("\r  x\r"); });
    ASSERT_TRUE(runAndWait(t));
    const QStringList last = kEnd + QStringList{"showHistoryEntry 1 0"};
    EXPECT_EQ(w.log.mid(w.log.size() - 4), last);
    EXPECT_FALSE(t.isRunning());
}

TEST(SearchThread, OneLookUpAtATime)
{
    FakeWindow w;
    SearchThread t;
    t.setWin(&w);
    QSemaphore release;
    std::atomic<int> calls{0};
    t.setLookup([&](const LookupRequest&) {
        ++calls;
        release.acquire();
        return found("\r  casa\r");
    });
    QSignalSpy done(&t, &SearchThread::finished);
    t.Run();
    EXPECT_TRUE(t.isRunning());
    t.Run();   // ignored while the first runs
    t.Run();
    release.release();
    ASSERT_TRUE(done.wait(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(calls.load(), 1);
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(w.log.count("arrows 1"), 1);

    release.release();
    ASSERT_TRUE(runAndWait(t));   // and free again afterwards
    EXPECT_EQ(calls.load(), 2);
}

TEST(SearchThread, LooksUpOnItsOwnConnection)
{
    RecordingDesktop desktop;
    QTemporaryDir dir;
    FakeWindow w;
    w.database = buildFixtureDatabase(dir, "casa\thouse\t\tMain Dictionary\nla casa\tthe house\t\tSlang\n");
    w.kind = 2;
    SearchThread t;
    t.setWin(&w);
    ASSERT_TRUE(runAndWait(t));
    EXPECT_TRUE(w.log.contains("setFound 2 0"));
    EXPECT_TRUE(w.text.startsWith("\r  casa\r\t    house\r"));
    ASSERT_TRUE(w.records);
    EXPECT_EQ(w.records->Count(), 9);
    EXPECT_EQ(desktop.beeps, 0);

    w.word = "zzz";   // found nothing: beep, and the current entry again
    w.log.clear();
    ASSERT_TRUE(runAndWait(t));
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(w.log.last(), "showHistoryEntry 2 0");
}
