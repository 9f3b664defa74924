#include <gtest/gtest.h>
#include <QApplication>
TEST(Smoke, ApplicationExists) { EXPECT_NE(qApp, nullptr); }
