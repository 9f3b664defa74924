// The look-up worker: a request in, one result signal out, on a real fixture
// database; one look-up at a time; an interrupted or abandoned look-up never
// delivers its result.
#include "lookup/LookupEngine.h"
#include "lookup/SearchThread.h"
#include "tests/support/EndlessDatabase.h"
#include "tests/support/FixtureDatabase.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

const char* const kThreadFixture = "casa\thouse\t\tMain Dictionary\nla casa\tthe house\t\tSlang\n";

LookupRequest threadRequest(const QString& word, int kind)
{
    LookupRequest r;
    r.typedText = word;
    r.kind = kind;
    r.setResultLook(QStringLiteral("Times"), 14);
    return r;
}

// The one result of t's look-up of r, or a failure of the test.
LookupResult lookUp(SearchThread& t, const LookupRequest& r)
{
    QSignalSpy ready(&t, &SearchThread::resultReady);
    EXPECT_TRUE(t.Run(r));
    EXPECT_TRUE(ready.wait(10000));
    EXPECT_EQ(ready.count(), 1);
    EXPECT_FALSE(t.isRunning());
    return ready.isEmpty() ? LookupResult() : ready.takeFirst().at(0).value<LookupResult>();
}

} // namespace

TEST(SearchThread, ResultOnItsOwnConnectionIsTheEnginesResult)
{
    QTemporaryDir dir;
    const QString path = buildFixtureDatabase(dir, kThreadFixture);
    SearchThread t;
    t.setDatabase(path);

    const LookupRequest casa = threadRequest(QStringLiteral(" casa "), 2);
    const LookupResult r = lookUp(t, casa);
    ASSERT_EQ(r.error(), LookupError::None);
    EXPECT_EQ(r.displayed, 2);
    EXPECT_EQ(r.found, 0);
    EXPECT_TRUE(r.text.startsWith("\r  casa\r\t    house\r"));
    ASSERT_TRUE(r.records);
    EXPECT_EQ(r.records->Count(), 9);

    // The same as the engine gives on the calling thread.
    LookupEngine engine(path);
    const LookupResult direct = engine.run(casa);
    EXPECT_EQ(r.text, direct.text);
    EXPECT_EQ(r.scrap, direct.scrap);
    EXPECT_EQ(r.records->Count(), direct.records->Count());
    for (int i = 1; i <= r.records->Count(); ++i)
        EXPECT_EQ(r.records->Item(i), direct.records->Item(i)) << i;

    EXPECT_EQ(lookUp(t, threadRequest(QStringLiteral("zzz"), 2)).error(), LookupError::NotFound);
}

TEST(SearchThread, FailuresComeBackAsAResult)
{
    QTemporaryDir dir;
    SearchThread t;
    t.setDatabase(dir.filePath("missing.vdb"));
    const LookupResult missing = lookUp(t, threadRequest(QStringLiteral("casa"), 0));
    EXPECT_EQ(missing.error(), LookupError::Failed);
    EXPECT_FALSE(missing.errorText().isEmpty());

    t.setLookup([](const LookupRequest&) -> LookupResult { throw std::runtime_error("boom"); });
    const LookupResult thrown = lookUp(t, threadRequest(QStringLiteral("casa"), 0));
    EXPECT_EQ(thrown.error(), LookupError::Failed);
    EXPECT_TRUE(thrown.errorText().startsWith(QStringLiteral("boom"))) << qPrintable(thrown.errorText());

    SearchThread unset;
    EXPECT_FALSE(unset.Run(threadRequest(QStringLiteral("casa"), 0)));
}

TEST(SearchThread, OneLookUpAtATimeAndAnInterruptedOneIsNeverDelivered)
{
    SearchThread t;
    QSemaphore release;
    std::atomic<int> calls{0};
    t.setLookup([&](const LookupRequest& r) {
        ++calls;
        release.acquire();
        LookupResult result;
        result.setError(LookupError::None);
        result.text = r.typedText.toUtf8();
        return result;
    });
    QSignalSpy ready(&t, &SearchThread::resultReady);
    ASSERT_TRUE(t.Run(threadRequest(QStringLiteral("first"), 0)));
    EXPECT_TRUE(t.isRunning());
    EXPECT_FALSE(t.Run(threadRequest(QStringLiteral("second"), 0)));   // refused while the first runs

    t.interrupt();
    EXPECT_FALSE(t.isRunning());
    ASSERT_TRUE(t.Run(threadRequest(QStringLiteral("third"), 0)));
    release.release(2);
    ASSERT_TRUE(ready.wait(10000));
    QTest::qWait(100);   // room for a late delivery of "first"
    ASSERT_EQ(ready.count(), 1);
    EXPECT_EQ(ready.at(0).at(0).value<LookupResult>().text, "third");
    EXPECT_EQ(calls.load(), 2);
}

TEST(SearchThread, DestroyedWhileItsLookUpRuns)
{
    QSemaphore release;
    QSemaphore started;
    int delivered = 0;
    {
        SearchThread t;
        t.setLookup([&](const LookupRequest&) {
            started.release();
            release.acquire();
            return LookupResult();
        });
        QObject::connect(&t, &SearchThread::resultReady, [&] { ++delivered; });
        ASSERT_TRUE(t.Run(threadRequest(QStringLiteral("casa"), 0)));
        ASSERT_TRUE(started.tryAcquire(1, 10000));
        // The destructor waits for the worker, which the stand-in lets go of late.
        std::thread late([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            release.release();
        });
        late.detach();
    }
    QTest::qWait(100);
    EXPECT_EQ(delivered, 0);
}

// A query that would never end (a recursive view) stops once given up: the
// worker is free for the next look-up, and the thread object goes at once.
TEST(SearchThread, AGivenUpQueryStopsAtOnce)
{
    QTemporaryDir dir;
    const QString path = buildEndlessDatabase(dir);
    ASSERT_FALSE(path.isEmpty());
    QElapsedTimer clock;
    {
        SearchThread t;
        t.setDatabase(path);
        QSignalSpy ready(&t, &SearchThread::resultReady);
        ASSERT_TRUE(t.Run(threadRequest(QStringLiteral("casa"), 3)));
        QTest::qWait(200);
        EXPECT_TRUE(t.isRunning()) << "still in the endless query";
        t.interrupt();
        // Queued behind the endless look-up: it comes only once that stopped.
        t.setLookup([](const LookupRequest&) { return LookupResult(); });
        ASSERT_TRUE(t.Run(threadRequest(QStringLiteral("casa"), 3)));
        EXPECT_TRUE(ready.wait(2000));
        EXPECT_EQ(ready.count(), 1);

        t.setDatabase(path);
        ASSERT_TRUE(t.Run(threadRequest(QStringLiteral("casa"), 3)));
        QTest::qWait(200);
        clock.start();
    }   // the destructor gives the look-up up and waits for the worker
    EXPECT_LT(clock.elapsed(), 1000);
}

namespace {

// Records what it was given, where, and whether a throw should follow.
class RecordingPreparation : public ResultPreparation
{
public:
    explicit RecordingPreparation(bool fail = false) : m_fail(fail) {}
    void prepare(const LookupResult& result) override
    {
        ++calls;
        thread = QThread::currentThread();
        text = result.text;
        if (m_fail)
            throw std::runtime_error("preparation failed");
    }
    int calls = 0;
    QThread* thread = nullptr;
    QByteArray text;

private:
    bool m_fail;
};

} // namespace

// The preparation goes with its request: it runs on the worker, once, for a
// found result, and is done when that result arrives; a failing one leaves
// the result as it was.
TEST(SearchThread, PreparationPassedWithTheRequestRunsOnTheWorkerForFoundResults)
{
    QTemporaryDir dir;
    SearchThread t;
    t.setDatabase(buildFixtureDatabase(dir, kThreadFixture));
    auto run = [&](const QString& word, const std::shared_ptr<ResultPreparation>& preparation) {
        QSignalSpy ready(&t, &SearchThread::resultReady);
        EXPECT_TRUE(t.Run(threadRequest(word, 2), preparation));
        EXPECT_TRUE(ready.wait(10000));
        return ready.isEmpty() ? LookupResult() : ready.takeFirst().at(0).value<LookupResult>();
    };

    auto found = std::make_shared<RecordingPreparation>();
    const LookupResult r = run(QStringLiteral("casa"), found);
    ASSERT_EQ(r.error(), LookupError::None);
    EXPECT_EQ(found->calls, 1);
    EXPECT_NE(found->thread, QThread::currentThread());
    EXPECT_EQ(found->text, r.text);

    auto notFound = std::make_shared<RecordingPreparation>();
    EXPECT_EQ(run(QStringLiteral("zzz"), notFound).error(), LookupError::NotFound);
    EXPECT_EQ(notFound->calls, 0);

    auto failing = std::make_shared<RecordingPreparation>(true);
    const LookupResult afterFailure = run(QStringLiteral("casa"), failing);
    EXPECT_EQ(failing->calls, 1);
    EXPECT_EQ(afterFailure.error(), LookupError::None);
    EXPECT_EQ(afterFailure.text, r.text);
}
