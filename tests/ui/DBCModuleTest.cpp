// Contract checks: Require and Ensure, LogException re-raising the very
// object, console messages when switched on, and the class-name table.
#include "ui/DBCModule.h"

#include <QFile>
#include <functional>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Switches console logging on (optionally into a file) for one test.
struct ConsoleLogging {
    // The logging switch and log file are globals, so they are set here. With no argument, LogFile
    // is a default-constructed FolderItem.
    explicit ConsoleLogging(const FolderItem& file = FolderItem())
    {
        DBCModule::LogExceptionsToConsole = true;
        DBCModule::LogFile = file;
    }
    // Restores logging off and a default log file, so later tests run silent whatever this one
    // did.
    ~ConsoleLogging()
    {
        DBCModule::LogExceptionsToConsole = false;
        DBCModule::LogFile = FolderItem();
    }
};

} // namespace

TEST(DBCModule, RequireAndEnsureRaiseOnlyOnFalse)
{
    EXPECT_NO_THROW(DBCModule::Require(true));
    EXPECT_NO_THROW(DBCModule::Ensure(true));
    EXPECT_THROW(DBCModule::Require(false), RequireException);
    EXPECT_THROW(DBCModule::Ensure(false), EnsureException);
    // A RequireException caught through its RuntimeException base still reports its own class
    // name. Because it was raised without text, its message is empty.
    try {
        DBCModule::Require(false);
    } catch (const RuntimeException& e) {
        EXPECT_EQ(DBCModule::ExceptionName(e), "RequireException");
        EXPECT_TRUE(e.Message().isEmpty());
    }
}

TEST(DBCModule, LogExceptionRaisesTheVeryObjectAndIsSilentWhenOff)
{
    // Comparing addresses proves that LogException re-raises the very object it was handed, not a
    // copy.
    const void* caughtAddress = nullptr;
    const void* rethrownAddress = nullptr;
    testing::internal::CaptureStderr();
    try {
        try {
            DBCModule::Ensure(false);
        } catch (RuntimeException& e) {
            caughtAddress = &e;
            // Received as a RuntimeException reference, yet it must come out as an
            // EnsureException, so the dynamic type is kept.
            DBCModule::LogException(e, "WindowMenuItem.AddWindowToMenu");
        }
    } catch (EnsureException& again) {
        rethrownAddress = &again;
    }
    // Console logging is off by default, so nothing may reach stderr.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(caughtAddress, nullptr);
    EXPECT_EQ(rethrownAddress, caughtAddress);
}

TEST(DBCModule, LogExceptionWhenOnTellsTypeThenLocation)
{
    ConsoleLogging on;
    testing::internal::CaptureStderr();
    try {
        try {
            throw NilObjectException();
        } catch (RuntimeException& e) {
            DBCModule::LogException(e, "IconizeWindow.EnableMenu");
        }
    } catch (const NilObjectException&) {
    }
    // Two lines, each ending in a newline: the class name, then the location string passed in.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Exception type: NilObjectException\nLocation: IconizeWindow.EnableMenu\n");
}

TEST(DBCModule, TellConsoleAppendsToTheLogFileWithoutLineEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("log.txt");
    // `on` is declared after `dir` and so is destroyed first. Logging is switched off before the
    // temporary directory is removed.
    ConsoleLogging on{FolderItem(path)};
    DBCModule::TellConsole("one");
    DBCModule::TellConsole("two");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // TellConsole adds no line end, so two calls leave "onetwo".
    EXPECT_EQ(f.readAll(), "onetwo");
}

// CheckException reports "Assertion Exception", and IOException has no name of its own, so it
// reports "RuntimeException" like its base.
TEST(DBCModule, ExceptionNameFollowsTheTableOrder)
{
    struct Case {
        std::function<void()> raise;
        const char* name;
    } cases[] = {
        {[] { throw IllegalCastException(); }, "IllegalCastException"},
        {[] { throw NilObjectException(); }, "NilObjectException"},
        {[] { throw OutOfBoundsException(); }, "OutOfBoundsException"},
        {[] { throw StackOverflowException(); }, "StackOverflowException"},
        {[] { throw TypeMismatchException(); }, "TypeMismatchException"},
        {[] { throw KeyNotFoundException(); }, "KeyNotFoundException"},
        {[] { throw RegExSearchPatternException(); }, "RegExSearchPatternException"},
        {[] { throw RegExException(); }, "RegExException"},
        {[] { throw RequireException(); }, "RequireException"},
        {[] { throw EnsureException(); }, "EnsureException"},
        {[] { throw CheckException(); }, "Assertion Exception"},
        {[] { throw IOException(); }, "RuntimeException"},
        {[] { throw RuntimeException(); }, "RuntimeException"},
    };
    for (const Case& c : cases) {
        try {
            c.raise();
            // Reached only if the lambda returned without throwing.
            ADD_FAILURE() << "nothing raised for " << c.name;
        } catch (const RuntimeException& e) {
            EXPECT_EQ(DBCModule::ExceptionName(e), c.name);
        }
    }
}

// No exception is in flight here, yet LogException must still throw an object of the argument's
// own class, carrying its message.
TEST(DBCModule, LogExceptionOutsideAHandlerRaisesTheSameClass)
{
    const RegExSearchPatternException err(QStringLiteral("bad pattern"));
    try {
        DBCModule::LogException(err, "Here.There");
    } catch (const RegExSearchPatternException& e) {
        EXPECT_EQ(e.Message(), "bad pattern");
        // Returning on the expected catch is what skips the failure below. Any other class lands
        // in catch (...) and falls through to it.
        return;
    } catch (...) {
    }
    ADD_FAILURE() << "the class was not kept";
}
