// VersionsFile: the update fields, the suggestion mailbox and the version
// decision, as tables over reply bytes.
#include "preferences/VersionsFile.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// A full reply body for the product esdictionary and the language english, with CR-LF breaks. It
// holds a two-line info text and a senditem wrapped in tabs.
const QByteArray kFile = "<esdictionary>\r\n<english>\r\n<lastversion>903</lastversion>\r\n"
                         "<downloadurl>http://127.0.0.1/dl</downloadurl>\r\n<titletext>New version</titletext>\r\n"
                         "<infotext>Line one\r\nLine two</infotext>\r\n<senditem>\tab\t</senditem>\r\n"
                         "</english>\r\n</esdictionary>\r\n";

// One parse row: the bytes, whether ParseResult must succeed, and the version it must then read.
struct ParseCase
{
    const char* name;
    QByteArray data;
    bool parses;
    QString version; // when it parses
};

void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParseResultCases : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseResultCases, ReadsTheFourFieldsOfThisProductAndLanguageOrNothing)
{
    // Every field starts as "old", so a failed parse can be seen to leave all four untouched.
    VersionsFile::UpdateFields fields{"old", "old", "old", "old"};
    const bool parsed = VersionsFile::ParseResult(GetParam().data, QStringLiteral("esdictionary"),
                                                  QStringLiteral("english"), fields);
    ASSERT_EQ(parsed, GetParam().parses);
    if (parsed) {
        EXPECT_EQ(fields.updateVersion, GetParam().version);
    } else {
        EXPECT_EQ(fields.updateVersion, "old");
        EXPECT_EQ(fields.updateURL, "old");
        EXPECT_EQ(fields.updateTitle, "old");
        EXPECT_EQ(fields.updateText, "old");
    }
}

// The four fields ParseResult requires, in one fixed order, for placing inside differently shaped
// wrappers.
const QByteArray kFields = "<lastversion>903</lastversion><downloadurl>u</downloadurl>"
                           "<titletext>t</titletext><infotext>i</infotext>";

// The rows fix how far the search reaches. HTTP header text before the body does no harm, and
// fields may come in any order. The product block must be closed, the language block must sit
// inside it, and every field must sit inside the language block. Tags match only in lower case.
INSTANTIATE_TEST_SUITE_P(
    Files, ParseResultCases,
    ::testing::Values(
        ParseCase{"WholeReply", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n" + kFile, true, "903"},
        ParseCase{"FieldsInAnyOrder",
                  "<esdictionary><english><infotext>i</infotext><titletext>t</titletext>"
                  "<downloadurl>u</downloadurl><lastversion>904</lastversion></english></esdictionary>",
                  true, "904"},
        ParseCase{"TabsDropped", "<esdictionary><english><lastversion>\t903\t</lastversion><downloadurl>u"
                                 "</downloadurl><titletext>t</titletext><infotext>i</infotext></english></esdictionary>",
                  true, "903"},
        ParseCase{"OtherProductFirst", "<itdictionary><english><lastversion>1</lastversion></english></itdictionary>"
                                       "<esdictionary><english>" + kFields + "</english></esdictionary>",
                  true, "903"},
        ParseCase{"NotFound404", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\n\r\nNot Found", false, {}},
        ParseCase{"NoProductClose", "<esdictionary><english>" + kFields + "</english>", false, {}},
        ParseCase{"LanguageOnlyInOtherProduct",
                  "<esdictionary></esdictionary><itdictionary><english>" + kFields + "</english></itdictionary>",
                  false, {}},
        ParseCase{"LanguageAfterProductClose", "<esdictionary></esdictionary><english>" + kFields + "</english>",
                  false, {}},
        ParseCase{"FieldOnlyInOtherLanguageAfter",
                  "<esdictionary><english><downloadurl>u</downloadurl><titletext>t</titletext><infotext>i"
                  "</infotext></english><german><lastversion>903</lastversion></german></esdictionary>",
                  false, {}},
        ParseCase{"FieldMissing", "<esdictionary><english><lastversion>903</lastversion><downloadurl>u"
                                  "</downloadurl><titletext>t</titletext></english></esdictionary>",
                  false, {}},
        ParseCase{"UpperCaseTags", "<ESDICTIONARY><ENGLISH>" + kFields + "</ENGLISH></ESDICTIONARY>", false, {}},
        ParseCase{"Empty", "", false, {}}),
    testsupport::CaseName());

TEST(ParseResult, KeepsLineBreaksAndReadsCloseBeforeOpenAsEmpty)
{
    VersionsFile::UpdateFields fields;
    // kFile's info text keeps its CR-LF, unlike the results window's text, which turns breaks into
    // LFs.
    ASSERT_TRUE(VersionsFile::ParseResult(kFile, QStringLiteral("esdictionary"), QStringLiteral("english"), fields));
    EXPECT_EQ(fields.updateURL, "http://127.0.0.1/dl");
    EXPECT_EQ(fields.updateTitle, "New version");
    EXPECT_EQ(fields.updateText, "Line one\r\nLine two");

    // Here the closing titletext comes before the opening one. ParseResult still succeeds, and it
    // reads the title as empty.
    const QByteArray swapped = "<esdictionary><english><lastversion>903</lastversion><downloadurl>u</downloadurl>"
                               "</titletext>x<titletext><infotext>i</infotext></english></esdictionary>";
    ASSERT_TRUE(VersionsFile::ParseResult(swapped, QStringLiteral("esdictionary"), QStringLiteral("english"), fields));
    EXPECT_EQ(fields.updateTitle, "");
}

// Product and language names are lower-cased before they become tags, so mixed-case names still
// find the lower-case tags in kFile.
TEST(ParseResult, TagsComeFromLowerCasedNames)
{
    VersionsFile::UpdateFields fields;
    EXPECT_TRUE(VersionsFile::ParseResult(kFile, QStringLiteral("ESDictionary"), QStringLiteral("English"), fields));
}

// One senditem row: a piece of reply and the mailbox expected from it, where nullopt means none.
struct SendItemCase
{
    const char* name;
    QByteArray piece;
    std::optional<QByteArray> mailbox;
};

void PrintTo(const SendItemCase& c, std::ostream* os)
{
    *os << c.name;
}

class SendItemCases : public ::testing::TestWithParam<SendItemCase>
{
};

TEST_P(SendItemCases, FindsTheMailboxOfOnePiece)
{
    // The language is passed as "English" in every row, which relies on the same lower-casing.
    EXPECT_EQ(VersionsFile::senditem(GetParam().piece, QStringLiteral("esdictionary"), QStringLiteral("English")),
              GetParam().mailbox);
}

// Tabs are stripped, so TabsOnly gives an empty mailbox, while an empty value gives none. The
// english block is found even with no product tag. When english holds no senditem, the next one
// after it is taken. A piece cut before the close gives none, and CR-LF is kept.
INSTANTIATE_TEST_SUITE_P(
    Pieces, SendItemCases,
    ::testing::Values(
        SendItemCase{"WholeFile", kFile, QByteArray("ab")},
        SendItemCase{"EmptyValue", "<esdictionary><english><senditem></senditem>", std::nullopt},
        SendItemCase{"TabsOnly", "<esdictionary><english><senditem>\t\t</senditem>", QByteArray("")},
        SendItemCase{"CloseWithoutOpen", "<esdictionary><english></senditem>x", std::nullopt},
        SendItemCase{"LanguageWithoutProduct", "xxxxxxxxxxxxxxx<german><senditem>de</senditem></german>"
                                               "<english><senditem>en</senditem></english>",
                     QByteArray("en")},
        SendItemCase{"NoLanguageBlockTakesTheFirst",
                     "<esdictionary><german><senditem>de</senditem></german></esdictionary>", QByteArray("de")},
        SendItemCase{"PastTheLanguageBlock", "<esdictionary><english></english><german><senditem>de</senditem>",
                     QByteArray("de")},
        SendItemCase{"CutInTwo", "<esdictionary><english><senditem>a", std::nullopt},
        SendItemCase{"LineBreakKept", "<esdictionary><english><senditem>a\r\nb</senditem>", QByteArray("a\r\nb")}),
    testsupport::CaseName());

struct VersionCase
{
    const char* name;
    const char* file;
    bool newer;
};

void PrintTo(const VersionCase& c, std::ostream* os)
{
    *os << c.name;
}

class VersionDecision : public ::testing::TestWithParam<VersionCase>
{
};

// IsNewer compares the file's version with the running "902" as text, not as numbers.
TEST_P(VersionDecision, ComparesAsText)
{
    EXPECT_EQ(VersionsFile::IsNewer(QString::fromUtf8(GetParam().file), QStringLiteral("902")), GetParam().newer);
}

// As text, "1000" sorts before "902", so it is not newer. "902\n" starts like "902" and is longer,
// so it sorts after it and counts as newer.
INSTANTIATE_TEST_SUITE_P(Versions, VersionDecision,
                         ::testing::Values(VersionCase{"Newer", "903", true}, VersionCase{"Equal", "902", false},
                                           VersionCase{"ThousandSortsFirst", "1000", false},
                                           VersionCase{"Older", "901", false},
                                           VersionCase{"TrailingLineBreak", "902\n", true}),
                         testsupport::CaseName());

} // namespace
