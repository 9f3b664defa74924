// ClipboardText: a read is answered by its source or told after the time-out,
// whichever comes first, once, without holding the event loop; only the
// characters asked for come back; the menus' "holds text" follows the change
// signal and never asks the clipboard itself.
#include "platform/desktop/ClipboardText.h"
#include "tests/support/CountingMimeData.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A source whose holder answers only when the test says so, if ever.
class HeldSource : public ClipboardText::Source
{
public:
    HeldSource() { ClipboardText::SetSourceForTesting(this); }
    ~HeldSource() override { ClipboardText::SetSourceForTesting(nullptr); }
    void Ask(int maxCharacters, QObject* request, std::function<void(std::optional<QString>)> answer) override
    {
        asked = maxCharacters;
        pending = std::move(answer);
        lifetime = request;
    }
    int asked = 0;
    std::function<void(std::optional<QString>)> pending;
    QPointer<QObject> lifetime;
};

void runEventsUntil(const std::function<bool()>& done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A holder that never answers: Read returns at once, the event loop goes on,
// and the caller is told NoAnswer once; an answer after that is dropped, and
// what the source kept for the request is gone.
TEST(ClipboardText, AHolderThatNeverAnswersIsToldAfterTheTimeOut)
{
    HeldSource source;
    QList<ClipboardText::Reading> told;
    QObject context;
    ClipboardText::Read(30, 200, &context, [&](const ClipboardText::Reading& r) { told << r; });
    EXPECT_EQ(source.asked, 30);
    EXPECT_TRUE(told.isEmpty()) << "nothing waited for";
    bool loopTurned = false;
    QTimer::singleShot(0, [&] { loopTurned = true; });
    runEventsUntil([&] { return !told.isEmpty(); }, 5000);
    EXPECT_TRUE(loopTurned);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told.at(0).outcome, ClipboardText::Outcome::NoAnswer);
    source.pending(QStringLiteral("late"));
    runEventsUntil([&] { return !source.lifetime; }, 1000);
    EXPECT_EQ(told.size(), 1) << "a late answer is dropped";
    EXPECT_FALSE(source.lifetime) << "the request's connection goes with it";
}

TEST(ClipboardText, AnAnswerComesBackCutToWhatWasAskedOnce)
{
    HeldSource source;
    const struct
    {
        const char* name;
        std::optional<QString> answer;
        ClipboardText::Outcome outcome;
        QString text;
    } cases[] = {
        {"long text", QString(2 * 1024 * 1024, QLatin1Char('a')), ClipboardText::Outcome::Text, QString(30, QLatin1Char('a'))},
        {"astral letters", QString(40, QLatin1Char('x')).replace(0, 2, QStringLiteral("𝒜")).left(40),
         ClipboardText::Outcome::Text, QStringLiteral("𝒜") + QString(29, QLatin1Char('x'))},
        {"no text", std::nullopt, ClipboardText::Outcome::NoText, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QList<ClipboardText::Reading> told;
        QObject context;
        ClipboardText::Read(30, 5000, &context, [&](const ClipboardText::Reading& r) { told << r; });
        source.pending(c.answer);
        source.pending(QStringLiteral("again"));
        ASSERT_EQ(told.size(), 1);
        EXPECT_EQ(told.at(0).outcome, c.outcome);
        EXPECT_EQ(told.at(0).text, c.text);
    }

    // A caller that is gone is not called.
    bool called = false;
    auto context = std::make_unique<QObject>();
    ClipboardText::Read(30, 100, context.get(), [&](const ClipboardText::Reading&) { called = true; });
    context.reset();
    source.pending(QStringLiteral("casa"));
    runEventsUntil([] { return false; }, 300);
    EXPECT_FALSE(called);
}

// Asking whether the clipboard holds text costs no question to its holder:
// the answer was taken when it changed.
TEST(ClipboardText, HoldsTextFollowsChangesWithoutAsking)
{
    ClipboardText::Follow();
    auto questions = std::make_shared<int>(0);
    QGuiApplication::clipboard()->setMimeData(new testsupport::CountingMimeData(questions));
    QCoreApplication::processEvents();
    EXPECT_TRUE(ClipboardText::HoldsText());
    *questions = 0;
    for (int i = 0; i < 100; ++i)
        EXPECT_TRUE(ClipboardText::HoldsText());
    EXPECT_EQ(*questions, 0);

    QGuiApplication::clipboard()->setMimeData(new QMimeData);
    QCoreApplication::processEvents();
    EXPECT_FALSE(ClipboardText::HoldsText());
    QGuiApplication::clipboard()->setText(QStringLiteral("perro"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(ClipboardText::HoldsText());
    QGuiApplication::clipboard()->clear();
}

} // namespace
