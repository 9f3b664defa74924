// The look-up controller on its own controls, without a window: a result
// applied whole, a given-up look-up's late result dropped, the busy state
// while a look-up runs, and the history's Back and Forward with their buttons.
#include "lookup/SearchThread.h"
#include "mainwindow/HistoryPacker.h"
#include "mainwindow/LookupController.h"
#include "mainwindow/MainWindowContext.h"
#include "mainwindow/Select_Clicked_Word.h"
#include "platform/desktop/RecordingDesktop.h"
#include "tests/support/HeldLookup.h"
#include "ui/SelectAllEditField.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// The window's side: the found-count label written as setFound does, the
// shown records and the two flags.
class HostStandIn : public LookupController::Host
{
public:
    explicit HostStandIn(QLabel* label) : m_label(label) {}
    QList<qint32> selectedDictionaries() const override { return selected; }
    void setFound(qint32 displayed, qint32 found) override
    {
        counts = {displayed, found};
        m_label->setText("Found: " + QString::number(found > 0 ? found : displayed));
    }
    std::pair<qint32, qint32> foundCounts() const override { return counts; }
    void SearchArrowsManager(bool show) override { controller->setBusy(show); }
    CollectionRef& shownRecords() override { return records; }
    void entriesFound() override { ++found; }

    LookupController* controller = nullptr;

    QList<qint32> selected;
    std::pair<qint32, qint32> counts{-1, -1};
    CollectionRef records;
    int found = 0;

private:
    QLabel* m_label;
};

CollectionRef recordsOf(const QString& word)
{
    auto records = std::make_shared<Collection>();
    records->Add(word, "W");
    records->Add("T of " + word, "T");
    records->Add("", "K");
    records->Add("Main Dictionary", "D");
    records->Add(word, "ParolaRicercata");
    return records;
}

LookupResult foundResult(const QString& word, int displayed = 1)
{
    LookupResult r;
    r.setError(LookupError::None);
    r.displayed = displayed;
    r.text = "\r  " + word.toUtf8() + "\r";
    r.records = recordsOf(word);
    return r;
}

class LookupControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kind.addItems({"begin with", "-", "equal", "contain"});
        kind.setCurrentIndex(0);
        for (const char* name : {"RecentSx", "RecentDx"}) {
            auto* item = new QAction(QString::fromLatin1(name), &toolbar);
            item->setObjectName(QString::fromLatin1(name));
            item->setEnabled(false);
            toolbar.addAction(item);
        }
        busy.hide();
        context.wordNotFound = [this](const QString& word) { notFound << word; };
        LookupController::Parts parts;
        parts.searchField = &search;
        parts.kindPopup = &kind;
        parts.resultField = &result;
        parts.foundLabel = &label;
        parts.busyIndicator = &busy;
        parts.toolbar = &toolbar;
        parts.context = &context;
        host.controller = &controller;
        controller.attach(parts, host);
    }

    bool enabled(const char* name) const
    {
        auto* item = toolbar.findChild<QAction*>(QString::fromLatin1(name));
        return item && item->isEnabled();
    }

    // The strip holds word; the search thread answers with lookup.
    bool lookUp(const QString& word)
    {
        QSignalSpy done(&controller, &LookupController::finished);
        search.setText(word);
        controller.start();
        return done.wait(10000);
    }

    // As a look-up that found word shows it.
    void showFound(const QString& word, int displayed = 1)
    {
        search.setText(word);
        controller.applyLookupResult(foundResult(word, displayed));
    }

    RecordingDesktop desktop;
    SelectAllEditField search;
    QComboBox kind;
    Select_Clicked_Word result;
    QLabel label;
    QWidget busy;
    QToolBar toolbar;
    MainWindowContext context;
    QStringList notFound;
    HostStandIn host{&label};
    LookupController controller;
};

TEST_F(LookupControllerTest, AFoundResultIsShownWholeAndBecomesAHistoryEntry)
{
    controller.searchThread()->setLookup([](const LookupRequest& r) { return foundResult(r.typedText, 3); });
    ASSERT_TRUE(lookUp(QStringLiteral("casa")));

    EXPECT_EQ(result.Text(), QStringLiteral("\r  casa\r"));
    EXPECT_EQ(host.counts, std::make_pair(3, 0));
    EXPECT_EQ(host.found, 1) << "undo offered again, snapshot due";
    ASSERT_TRUE(host.records);
    EXPECT_EQ(host.records->Item(1), QStringLiteral("casa"));
    ASSERT_EQ(controller.history().Count(), 1);
    const HistoryEntry* entry = controller.history().current();
    EXPECT_EQ(entry->searchedWord, QStringLiteral("casa"));
    EXPECT_EQ(entry->foundLabel, QStringLiteral("Found: 3"));
    EXPECT_EQ(entry->records, host.records) << "the history keeps the shown collection itself";
    EXPECT_FALSE(result.ignoresSelectionChanges());
    EXPECT_TRUE(busy.isHidden());
    EXPECT_EQ(search.SelLength(), 4) << "the search field's text ends selected";
    EXPECT_EQ(desktop.beeps, 0);
}

// The request is read from the strip and the window when the look-up starts;
// a search kind out of range is put back to the first row first.
TEST_F(LookupControllerTest, TheRequestComesFromTheStripAndTheContext)
{
    host.selected = {3, 7};
    context.colBlue = QColor(1, 2, 3);
    kind.setCurrentIndex(-1);
    LookupRequest seen;
    controller.searchThread()->setLookup([&seen](const LookupRequest& r) {
        seen = r;
        return foundResult(r.typedText);
    });
    ASSERT_TRUE(lookUp(QStringLiteral("  casa ")));
    EXPECT_EQ(seen.typedText, QStringLiteral("  casa ")) << "as typed; the engine trims";
    EXPECT_EQ(seen.kind, 0);
    EXPECT_EQ(kind.currentIndex(), 0);
    EXPECT_EQ(seen.dictionaryIds, QList<qint32>({3, 7}));
    EXPECT_EQ(seen.blue, QColor(1, 2, 3));
    EXPECT_EQ(seen.googleSearch, QStringLiteral("Google"));
}

TEST_F(LookupControllerTest, AFieldOfBlanksBeepsAndStartsNothing)
{
    bool ran = false;
    controller.searchThread()->setLookup([&ran](const LookupRequest& r) {
        ran = true;
        return foundResult(r.typedText);
    });
    QSignalSpy done(&controller, &LookupController::finished);
    search.setText(QStringLiteral("   "));
    controller.start();
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_FALSE(controller.isRunning());
    EXPECT_TRUE(busy.isHidden());
    QTest::qWait(50);
    EXPECT_FALSE(ran);
    EXPECT_EQ(done.count(), 0);
}

// While a look-up runs the busy indicator shows, the result field ignores
// clicks and the history cannot be walked; its end gives both back.
TEST_F(LookupControllerTest, TheBusyStateLastsExactlyWhileTheLookUpRuns)
{
    showFound(QStringLiteral("one"));
    showFound(QStringLiteral("two"));
    ASSERT_TRUE(enabled("RecentSx"));

    HeldLookup held(controller.searchThread());
    QSignalSpy done(&controller, &LookupController::finished);
    search.setText(QStringLiteral("three"));
    controller.start();
    ASSERT_TRUE(held.waitUntilStarted());
    EXPECT_TRUE(controller.isRunning());
    EXPECT_FALSE(busy.isHidden());
    EXPECT_TRUE(result.ignoresSelectionChanges());
    EXPECT_FALSE(enabled("RecentSx"));
    EXPECT_FALSE(enabled("RecentDx"));

    held.release();
    ASSERT_TRUE(done.wait(10000));
    EXPECT_FALSE(controller.isRunning());
    EXPECT_TRUE(busy.isHidden());
    EXPECT_FALSE(result.ignoresSelectionChanges());
    EXPECT_TRUE(enabled("RecentSx"));
    EXPECT_FALSE(enabled("RecentDx"));
    EXPECT_EQ(controller.history().position(), 3);
}

// A newer look-up gives the running one up: only the newer result shows.
TEST_F(LookupControllerTest, AGivenUpLookUpsLateResultIsDropped)
{
    HeldLookup held(controller.searchThread());
    QSignalSpy done(&controller, &LookupController::finished);
    search.setText(QStringLiteral("casa"));
    controller.start();
    ASSERT_TRUE(held.waitUntilStarted());
    search.setText(QStringLiteral("perro"));
    controller.start();
    held.release(2);
    ASSERT_TRUE(done.wait(10000));
    QTest::qWait(100);   // room for a late "casa"
    EXPECT_EQ(done.count(), 1);
    EXPECT_EQ(result.Text(), QStringLiteral("\r  perro\r"));
    EXPECT_EQ(controller.history().Count(), 1);
}

// Given up without a newer one (the program quitting): the busy state ends at
// once and the result, when it comes, changes nothing.
TEST_F(LookupControllerTest, AnAbandonedLookUpEndsItsBusyStateAndShowsNothing)
{
    showFound(QStringLiteral("shown"));
    HeldLookup held(controller.searchThread());
    QSignalSpy done(&controller, &LookupController::finished);
    search.setText(QStringLiteral("late"));
    controller.start();
    ASSERT_TRUE(held.waitUntilStarted());

    controller.abandon();
    EXPECT_FALSE(controller.isRunning());
    EXPECT_TRUE(busy.isHidden());
    EXPECT_FALSE(result.ignoresSelectionChanges());
    held.release();
    QTest::qWait(150);
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(result.Text(), QStringLiteral("\r  shown\r"));
    EXPECT_EQ(controller.history().Count(), 1);
    EXPECT_EQ(host.records->Item(1), QStringLiteral("shown"));
}

// Nothing found while a result shows: a beep, the word listed as not found,
// and the current entry shown again with its own label and records.
TEST_F(LookupControllerTest, AWordThatFindsNothingShowsTheCurrentEntryAgain)
{
    showFound(QStringLiteral("one"), 2);
    showFound(QStringLiteral("two"), 5);
    controller.historyBack();
    label.setText(QStringLiteral("stale"));
    controller.searchThread()->setLookup([](const LookupRequest&) { return LookupResult(); });
    ASSERT_TRUE(lookUp(QStringLiteral("zzzz")));
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(notFound, QStringList({QStringLiteral("zzzz")}));
    EXPECT_EQ(result.Text(), QStringLiteral("\r  one\r"));
    EXPECT_EQ(label.text(), QStringLiteral("Found: 2"));
    EXPECT_EQ(host.records->Item(1), QStringLiteral("one"));
    EXPECT_EQ(search.Text(), QStringLiteral("zzzz")) << "the search field keeps the unfound word";
    EXPECT_EQ(controller.history().position(), 1);
    EXPECT_EQ(host.found, 2) << "only the two found results counted";
}

TEST_F(LookupControllerTest, AFailedLookUpBeepsAndKeepsTheShownResult)
{
    showFound(QStringLiteral("shown"));
    controller.searchThread()->setLookup([](const LookupRequest&) -> LookupResult {
        throw std::runtime_error("disk gone");
    });
    ASSERT_TRUE(lookUp(QStringLiteral("casa")));
    EXPECT_EQ(desktop.beeps, 1);
    EXPECT_EQ(result.Text(), QStringLiteral("\r  shown\r"));
    EXPECT_EQ(controller.history().Count(), 1);
    EXPECT_TRUE(notFound.isEmpty());
    EXPECT_TRUE(busy.isHidden());
}

// Back is available exactly above the first entry and Forward exactly below
// the last; a look-up after Back drops what lay ahead.
TEST_F(LookupControllerTest, BackAndForwardAreAvailableExactlyWhereTheyLead)
{
    enum class Act { Find, Back, Forward };
    struct Step {
        const char* what;
        Act act;
        const char* word;   // found, or the one the step should show
        int position;
        bool back, forward;
    };
    const Step steps[] = {
        {"first", Act::Find, "one", 1, false, false},
        {"second", Act::Find, "two", 2, true, false},
        {"third", Act::Find, "three", 3, true, false},
        {"back", Act::Back, "two", 2, true, true},
        {"back again", Act::Back, "one", 1, false, true},
        {"back at the first", Act::Back, "one", 1, false, true},
        {"forward", Act::Forward, "two", 2, true, true},
        {"a look-up after back", Act::Find, "four", 3, true, false},
        {"forward at the last", Act::Forward, "four", 3, true, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const QString word = QString::fromLatin1(step.word);
        if (step.act == Act::Find)
            showFound(word);
        else if (step.act == Act::Back)
            controller.historyBack();
        else
            controller.historyForward();
        EXPECT_EQ(controller.history().position(), step.position);
        EXPECT_EQ(enabled("RecentSx"), step.back);
        EXPECT_EQ(enabled("RecentDx"), step.forward);
        EXPECT_EQ(search.Text(), word);
        EXPECT_EQ(result.Text(), "\r  " + word + "\r");
        ASSERT_TRUE(host.records);
        EXPECT_EQ(host.records->Item(1), word) << "the shown entry's own records";
    }
    EXPECT_EQ(controller.history().Count(), 3);
}

// The entry left is packed on the packer's worker while the user goes on:
// shown again before its pack comes back, it stays whole and shows its own
// text and records; left again, it is packed then, and reads back the same.
TEST_F(LookupControllerTest, AnEntryShownAgainWhileItsPackIsInFlightStaysWhole)
{
    QSemaphore started, release;
    controller.historyPacker()->setPack([&](HistoryPack& pack) {
        started.release();
        release.acquire();
        pack.pack();
    });
    QSignalSpy handedBack(controller.historyPacker(), &HistoryPacker::packed);
    showFound(QStringLiteral("one"));
    showFound(QStringLiteral("two"));   // "one" left: its pack starts
    ASSERT_TRUE(started.tryAcquire(1, 10000));

    controller.historyBack();   // "one" shown again while it is packed
    release.release(2);         // that pack, and the one of "two", now left
    while (handedBack.count() < 2)
        ASSERT_TRUE(handedBack.wait(10000));
    const ResultHistory& history = controller.history();
    ASSERT_EQ(history.position(), 1);
    EXPECT_FALSE(history.entry(1)->text.isPacked()) << "the shown entry stays whole";
    EXPECT_EQ(result.Text(), QStringLiteral("\r  one\r"));
    ASSERT_TRUE(host.records);
    EXPECT_EQ(host.records->Item(1), QStringLiteral("one"));
    EXPECT_TRUE(history.entry(2)->text.isPacked()) << "the entry left is packed";

    controller.historyForward();   // "one" left again: packed this time
    release.release();
    ASSERT_TRUE(handedBack.wait(10000));
    EXPECT_TRUE(history.entry(1)->text.isPacked());
    EXPECT_EQ(history.entry(1)->text.bytes(), QByteArray("\r  one\r"));
    EXPECT_EQ(result.Text(), QStringLiteral("\r  two\r"));
    EXPECT_EQ(host.records->Item(1), QStringLiteral("two"));
    controller.historyBack();
    EXPECT_EQ(result.Text(), QStringLiteral("\r  one\r"));
    EXPECT_EQ(host.records->Item(1), QStringLiteral("one"));
    EXPECT_EQ(host.records->Item(5), QStringLiteral("one"));
    release.release();   // "two", left again: nothing may still run when the test ends
    ASSERT_TRUE(handedBack.wait(10000));
}

} // namespace
