/*
 * Checks that the test program has a QApplication and that GoogleTest prints Qt strings, byte
 * arrays and string lists as quoted, escaped text.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QByteArray>
#include <QStringList>
TEST(Smoke, ApplicationExists) { EXPECT_NE(qApp, nullptr); }

// A failing check shows Qt's texts as text.
TEST(Smoke, QtTextsPrintAsText)
{
    EXPECT_EQ(::testing::PrintToString(QStringLiteral("apple")), "\"apple\"");
    EXPECT_EQ(::testing::PrintToString(QByteArray("a\rb")), "\"a\\rb\"");
    EXPECT_EQ(::testing::PrintToString(QStringList{QStringLiteral("a")}), "{ \"a\" }");
}
