// The suggestion mails byte for byte: headers, line order, LF line ends, the
// tab-separated lines, the yes/no lines, subjects and the address.
#include "suggest/RecipientMailbox.h"
#include "suggest/SuggestionMail.h"
#include "tests/support/CaseName.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// The \r in the translation becomes line breaks in the appearance block and "; " on the
// tab-separated line. Empty keys still give "Keys: " and a trailing tab.
TEST(SuggestionMailTest, NewEntryBody)
{
    const SuggestedEntry entry{"back", "(n) parte posteriore\r(pl) spalle", ""};
    const QByteArray expected = "---------- ENTRY APPEAREANCE: ------------\n"
                                "\n"
                                "back\n"
                                "(n) parte posteriore\n"
                                "(pl) spalle\n"
                                "\n"
                                "Keys: \n"
                                "\n"
                                "---------- TAB-SEPARATED ENTRY: ----------\n"
                                "\n"
                                "back\t(n) parte posteriore; (pl) spalle\t\n"
                                "\n";
    // newEntryBody builds the body with \r line ends; standardInput turns it into the LF bytes
    // that are compared.
    EXPECT_EQ(SuggestionMail::standardInput(SuggestionMail::newEntryBody(entry)), expected);
    // Pins the expected literal at 176 bytes, so a stray edit to it shows up.
    EXPECT_EQ(expected.size(), 176);
}

TEST(SuggestionMailTest, ChangeBodyOfAnUneditedEntry)
{
    // The same entry is given as both opened and edited, so OLD and NEW match and every MODIFIES
    // line reads "no".
    const SuggestedEntry entry{"apple", "manzana", "apples"};
    const QByteArray expected = "---------- ENTRY APPEAREANCE: ------------\n"
                                "\n"
                                "OLD:\n"
                                "apple\n"
                                "manzana\n"
                                "Keys: apples\n"
                                "\n"
                                "NEW:\n"
                                "apple\n"
                                "manzana\n"
                                "Keys: apples\n"
                                "\n"
                                "---------------- MODIFIES: ----------------\n"
                                "\n"
                                "Word: no\n"
                                "Translation: no\n"
                                "Keys: no\n"
                                "\n"
                                "---------- TAB-SEPARATED ENTRY: ----------\n"
                                "\n"
                                "OLD:\n"
                                "apple\tmanzana\tapples\n"
                                "\n"
                                "NEW:\n"
                                "apple\tmanzana\tapples\n"
                                "\n";
    EXPECT_EQ(SuggestionMail::standardInput(SuggestionMail::changeBody(entry, entry)), expected);
    EXPECT_EQ(expected.size(), 288);
}

// name labels the case, edited is compared with a fixed opened entry, and modifies is a substring
// the body must contain.
struct ChangeCase
{
    const char* name;
    SuggestedEntry edited;
    const char* modifies;
};

// gtest prints the case as its name alone.
void PrintTo(const ChangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class SuggestionMailChangeTest : public testing::TestWithParam<ChangeCase> {};

TEST_P(SuggestionMailChangeTest, ModifiesLinesFollowTheEditedPart)
{
    const SuggestedEntry opened{"back", "espalda\rdorso", "backs"};
    // The body is checked as changeBody returns it, before standardInput, so the expected
    // substrings use \r.
    const QString body = SuggestionMail::changeBody(opened, GetParam().edited);
    EXPECT_TRUE(body.contains(QString::fromUtf8(GetParam().modifies))) << body.toStdString();
}

// "Back" against "back" counts as a word change, and dropping "backs" counts as a keys change. A
// third sense counts as a translation change, and three senses are joined by "; " on the NEW tab
// line.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuggestionMailChangeTest,
    testing::Values(ChangeCase{"OnlyTheWord", {"Back", "espalda\rdorso", "backs"}, "Word: yes\rTranslation: no\rKeys: no\r"},
                    ChangeCase{"OnlyTheKeys", {"back", "espalda\rdorso", ""}, "Word: no\rTranslation: no\rKeys: yes\r"},
                    ChangeCase{"ASenseAdded", {"back", "espalda\rdorso\rrespaldo", "backs"},
                               "Word: no\rTranslation: yes\rKeys: no\r"},
                    ChangeCase{"ThreeSensesOnTheTabLine", {"back", "a\rb\rc", "backs"}, "NEW:\rback\ta; b; c\tbacks\r"}),
    testsupport::CaseName());

TEST(SuggestionMailTest, SubjectsAndAddress)
{
    EXPECT_EQ(SuggestionMail::newEntrySubject("es902", "Main Dictionary"), "Entry Suggestion for ES - Main Dictionary");
    EXPECT_EQ(SuggestionMail::changeSubject("es902", "Phrase Book"), "Entry Modify for ES - Phrase Book");
    // A line break would start a header of its own.
    EXPECT_EQ(SuggestionMail::newEntrySubject("es902", "Internet Words\r"), "Entry Suggestion for ES - Internet Words ");
    // A \n becomes a space too, so "Bcc: x@y" stays inside the subject text.
    EXPECT_EQ(SuggestionMail::changeSubject("es902", "a\nBcc: x@y"), "Entry Modify for ES - a Bcc: x@y");
    // The address is the mailbox, "@", and the domain.
    EXPECT_EQ(SuggestionMail::address("ab", "example.org"), "ab@example.org");
}

struct MailboxCase
{
    const char* name;
    const char* value;
    // accepted is the expected result after trimming, or null when the value must be refused.
    const char* accepted;   // nullptr: refused
};

void PrintTo(const MailboxCase& c, std::ostream* os)
{
    *os << c.name;
}

class RecipientMailboxTest : public testing::TestWithParam<MailboxCase> {};

TEST_P(RecipientMailboxTest, OnlyAPlainLocalPartPasses)
{
    const std::optional<QString> got = RecipientMailbox::accepted(QString::fromUtf8(GetParam().value));
    if (GetParam().accepted)
        EXPECT_EQ(got, QString::fromUtf8(GetParam().accepted));
    else
        EXPECT_FALSE(got.has_value()) << got->toStdString();
}

// Surrounding tabs are trimmed, and letters, digits, ".", "_", "+" and "-" pass. A value that is
// only tabs or empty is refused, as are a leading pipe or hyphen, a slash, "@", a blank, a line
// break, non-ASCII bytes and an overlong run of letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecipientMailboxTest,
    testing::Values(MailboxCase{"Plain", "ab", "ab"}, MailboxCase{"TabsRemoved", "\tab\t", "ab"},
                    MailboxCase{"DotsPlusUnderscore", "wiki.es_2+x-y", "wiki.es_2+x-y"},
                    MailboxCase{"OnlyTabs", "\t\t", nullptr}, MailboxCase{"Empty", "", nullptr},
                    MailboxCase{"Pipe", "|cmd", nullptr}, MailboxCase{"Option", "-x", nullptr},
                    MailboxCase{"Path", "a/b", nullptr}, MailboxCase{"WholeAddress", "x@evil", nullptr},
                    MailboxCase{"Blank", "a b", nullptr}, MailboxCase{"LineBreak", "ab\r\n", nullptr},
                    MailboxCase{"NonAscii", "\xc3\xb1" "ame", nullptr},
                    MailboxCase{"TooLong", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", nullptr}),
    testsupport::CaseName());

} // namespace
