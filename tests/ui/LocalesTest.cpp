// Localized text constants: English defaults byte for byte, and a translation
// taking over only the keys it knows.
#include "ui/Locales.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// One row pairs a constant's name, used only in failure output, with its getter and the exact
// English text expected.
struct DefaultCase {
    const char* name;
    QString (*constant)();
    QString english;
};

TEST(Locales, EnglishDefaultsAreExact)
{
    // The texts are compared byte for byte, with trailing spaces and carriage returns as line
    // breaks. The escaped bytes are decoded with fromUtf8 so they compare as characters.
    const DefaultCase cases[] = {
        {"kMENUApple", Locales::kMENUApple, "About %a"},
        {"kMENUEditSelectAll", Locales::kMENUEditSelectAll, "Select All"},
        {"kMainWDFindBTN", Locales::kMainWDFindBTN, "Find"},
        {"kMainWDFoundLABEL", Locales::kMainWDFoundLABEL, "Found: %f"},
        {"kMainWDFoundTooManyLABEL", Locales::kMainWDFoundTooManyLABEL, "Found %f, displayed %d"},
        {"kPrefWDStatusTEXT", Locales::kPrefWDStatusTEXT, "Status: "},
        {"kBuildDBWDRecordLABEL", Locales::kBuildDBWDRecordLABEL, " items"},
        {"kPrefWDErrMsg8TEXT", Locales::kPrefWDErrMsg8TEXT, "unknown error. "},
        {"kPrefWDShowTextAsTEXT", Locales::kPrefWDShowTextAsTEXT, "Show &text as:"},
        {"kconstantInternet", Locales::kconstantInternet, "Internet Words\r"},
        {"kNameDictionary", Locales::kNameDictionary, "%l Dictionary"},
        {"kLangCurrent2", Locales::kLangCurrent2, "English"},
        {"FindWDTITLE", Locales::FindWDTITLE, "Find in Field"},
        {"kErrorPref", Locales::kErrorPref,
         "An error occured reading the preferences file.\r\rPlease relaunch the application."},
        {"kExplanationAlertSendEmail", Locales::kExplanationAlertSendEmail,
         QString::fromUtf8("This operation cannot be accomplished because your computer isn\xE2\x80\x99t"
                           " connected to the Internet.")},
        {"kNewEntryWDAlertMessage", Locales::kNewEntryWDAlertMessage,
         "To send an entry suggestion to our language experts please be sure to fill either the \"Word\""
         " and the \"Transation\" fields.\r\rThank you."},
        {"kMENUFileCheckUpdatesNoUpdatesTEXT", Locales::kMENUFileCheckUpdatesNoUpdatesTEXT,
         "There is no update available. You have the latest version of %a."},
    };
    // The name is streamed on failure, so a mismatch tells which constant broke.
    for (const auto& c : cases)
        EXPECT_EQ(c.constant(), c.english) << c.name;
}

TEST(Locales, CreditsListHasFiveCrSeparatedGroups)
{
    // Groups are separated by a blank line made of two carriage returns, and every line break in
    // the credits is a carriage return, never a newline.
    const QStringList groups = Locales::kCreditsWDcreditsTEXT().split("\r\r");
    ASSERT_EQ(groups.size(), 5);
    EXPECT_TRUE(groups[0].startsWith("Software Engineering\r"));
    EXPECT_TRUE(groups[4].startsWith("Special Thanks to:\r"));
    EXPECT_FALSE(Locales::kCreditsWDcreditsTEXT().contains('\n'));
    // The JE variant has three groups instead of five.
    EXPECT_EQ(Locales::kCreditsWDcreditsTEXTJE().split("\r\r").size(), 3);
}

// Answers for two keys of the "Locales" context only, as a partial translation would.
class PartialTranslator : public QTranslator {
public:
    // Reports itself as holding translations, as a loaded translator would.
    bool isEmpty() const override { return false; }
    // Answers only in the "Locales" context and only for two keys. Any other request gets an empty
    // string, which leaves the English default standing, as the Find case shows.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "Locales") != 0)
            return {};
        if (qstrcmp(source, "kLangCurrent") == 0)
            return QStringLiteral("Spanish");
        if (qstrcmp(source, "kMENUApple") == 0)
            return QStringLiteral("Acerca de %a");
        return {};
    }
};

TEST(Locales, TranslationWinsOnlyForItsOwnKeys)
{
    PartialTranslator translator;
    // The values are read while the translator is installed. It is then removed before any
    // expectation runs, because the local translator must not stay installed past its own
    // destruction.
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    const QString current = Locales::kLangCurrent();
    const QString about = Locales::kMENUApple();
    const QString current2 = Locales::kLangCurrent2();
    const QString find = Locales::kMainWDFindBTN();
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(current, "Spanish");
    EXPECT_EQ(about, "Acerca de %a");
    // kLangCurrent2 is a different key from kLangCurrent, so it stays English even though the
    // translator answers kLangCurrent.
    EXPECT_EQ(current2, "English");
    EXPECT_EQ(find, "Find");
    // Once the translator is removed, the same key falls back to English.
    EXPECT_EQ(Locales::kLangCurrent(), "English");
}

} // namespace
