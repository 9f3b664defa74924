// The event guard: an escaped exception becomes one warning under the
// caller's log category, naming the exception's class as written in code.
#include "platform/core/GuardedCall.h"
#include "platform/window/Timer.h"
#include "platform/window/Window.h"

#include <QLabel>
#include <QLoggingCategory>
#include <gtest/gtest.h>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcGuardTest, "dictionary.guardtest")

namespace {

// One captured log message: its category name and its text.
struct Logged {
    QString category;
    QString message;
};
// This is a global because a Qt message handler is a plain function with no context to hold a
// list.
QList<Logged> g_logged;

void Record(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    g_logged.append({QString::fromLatin1(context.category), message});
}

class LogCapture
{
public:
    // Installs Record and keeps the previous handler, which the destructor puts back. The log is
    // cleared first, so counts cover only this capture's lifetime.
    LogCapture() : m_previous(qInstallMessageHandler(Record)) { g_logged.clear(); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }

private:
    QtMessageHandler m_previous;
};

// The window answers with the test's own category, so its warnings can be told apart from the
// platform default.
class CategorisedWindow : public Window
{
public:
    const QLoggingCategory& LogCategory() const override { return lcGuardTest(); }
};

} // namespace

// An exception class with no message, as the framework's are.
struct SilentFailureException : std::exception {
    const char* what() const noexcept override { return ""; }
};

// The two throwing calls return false and log once each. The quiet call returns true and logs
// nothing, which is why the size is 2. With an empty what(), the message is only the class name;
// otherwise it is the text followed by the class in parentheses.
TEST(GuardedCall, LogsUnderTheCallersCategoryWithAReadableClassName)
{
    LogCapture capture;
    EXPECT_FALSE(GuardedCall(lcGuardTest(), "SaveBTN_Action", [] { throw SilentFailureException(); }));
    EXPECT_FALSE(GuardedCall(lcGuardTest(), "OKBTN_Action", [] { throw std::runtime_error("disk full"); }));
    EXPECT_TRUE(GuardedCall(lcGuardTest(), "quiet", [] {}));
    ASSERT_EQ(g_logged.size(), 2);
    EXPECT_EQ(g_logged[0].category, "dictionary.guardtest");
    EXPECT_EQ(g_logged[0].message, "SaveBTN_Action: SilentFailureException");
    EXPECT_EQ(g_logged[1].message, "OKBTN_Action: disk full (std::runtime_error)");
}

TEST(GuardedCall, AWindowsTimerLogsUnderTheWindowsCategory)
{
    auto* window = new CategorisedWindow;
    auto* label = new QLabel(window->Content());
    // A widget inside the window's content area takes the window's category. A null widget falls
    // back to dictionary.platform.
    EXPECT_STREQ(Window::LogCategoryOf(label).categoryName(), "dictionary.guardtest");
    EXPECT_STREQ(Window::LogCategoryOf(nullptr).categoryName(), "dictionary.platform");

    Timer timer(label);
    QObject::connect(&timer, &Timer::Action, [] { throw std::logic_error("tick failed"); });
    {
        LogCapture capture;
        // Tick emits Action, and the slot throws. The guard turns that into exactly one warning
        // under the window's category.
        timer.Tick();
        ASSERT_EQ(g_logged.size(), 1);
        EXPECT_EQ(g_logged[0].category, "dictionary.guardtest");
    }
    // Detaches the stack-owned timer from the label. Deleting the window then deletes its child
    // widgets without also destroying a timer this function will destroy itself.
    timer.setParent(nullptr);
    delete window;
}
