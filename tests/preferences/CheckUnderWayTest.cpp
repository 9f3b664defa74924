// CheckUnderWay: a token moved hands its check over whole. The old token no
// longer counts (ending it ends nothing), the new one counts once, and after
// both are gone the count is back at zero, so the next check counts again.
#include "preferences/CheckUnderWay.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <ostream>
#include <utility>

namespace {

struct MoveCase
{
    const char* name;
    // Moves from into a new home, which it returns.
    std::function<CheckUnderWay&(CheckUnderWay& from, std::optional<CheckUnderWay>& home)> move;
};

void PrintTo(const MoveCase& c, std::ostream* os)
{
    *os << c.name;
}

class CheckUnderWayMoves : public ::testing::TestWithParam<MoveCase>
{
protected:
    void SetUp() override { ASSERT_FALSE(CheckUnderWay::any()) << "a check left over from an earlier test"; }
    void TearDown() override { EXPECT_FALSE(CheckUnderWay::any()) << "a check outlives its test"; }
};

TEST_P(CheckUnderWayMoves, HandOverTheCheckWithoutCountingItTwice)
{
    {
        std::optional<CheckUnderWay> home;
        CheckUnderWay old = CheckUnderWay::begin();
        CheckUnderWay& moved = GetParam().move(old, home);

        EXPECT_FALSE(old.held());
        EXPECT_TRUE(moved.held());
        EXPECT_TRUE(CheckUnderWay::any());

        old.end();
        EXPECT_TRUE(CheckUnderWay::any()) << "ending the old token ended the moved check";
        moved.end();
        EXPECT_FALSE(CheckUnderWay::any()) << "the check is still counted after its one token ended";
    }
    // Both tokens gone: a new check counts, and ending it leaves none.
    CheckUnderWay next = CheckUnderWay::begin();
    EXPECT_TRUE(CheckUnderWay::any()) << "the count fell below zero";
    next.end();
    EXPECT_FALSE(CheckUnderWay::any());
}

INSTANTIATE_TEST_SUITE_P(
    Tokens, CheckUnderWayMoves,
    ::testing::Values(
        MoveCase{"Constructed",
                 [](CheckUnderWay& from, std::optional<CheckUnderWay>& home) -> CheckUnderWay& {
                     return home.emplace(std::move(from));
                 }},
        MoveCase{"AssignedToAnEmptyToken",
                 [](CheckUnderWay& from, std::optional<CheckUnderWay>& home) -> CheckUnderWay& {
                     home.emplace();
                     *home = std::move(from);
                     return *home;
                 }},
        MoveCase{"AssignedToItself",
                 [](CheckUnderWay& from, std::optional<CheckUnderWay>& home) -> CheckUnderWay& {
                     // The token stays where it is; the "old" one the test
                     // ends afterwards is a fresh empty one.
                     home.emplace(std::move(from));
                     CheckUnderWay& self = *home;
                     self = std::move(self);
                     return self;
                 }}),
    testsupport::CaseName());

TEST(CheckUnderWay, AssigningOverAHeldTokenEndsItsCheck)
{
    ASSERT_FALSE(CheckUnderWay::any());
    {
        CheckUnderWay first = CheckUnderWay::begin();
        CheckUnderWay second = CheckUnderWay::begin();
        first = std::move(second);
        EXPECT_TRUE(first.held());
        EXPECT_FALSE(second.held());
        first.end();
        EXPECT_FALSE(CheckUnderWay::any()) << "the check assigned over is still counted";
    }
    CheckUnderWay next = CheckUnderWay::begin();
    EXPECT_TRUE(CheckUnderWay::any()) << "the count fell below zero";
}

} // namespace
