// Edition constants: names, tag and version per edition, "%a" filling, the
// abbreviation legend chosen by edition and interface language.
#include "app/AppTypeConst.h"
#include "tests/support/ResourceFileStandIn.h"
#include "ui/ProjectResources.h"
#include "ui/ResourceFile.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

TEST(AppTypeConst, BuildEditionIsEnglishSpanish902)
{
    // A default-constructed edition takes its values from the build's edition code, which the next
    // line expects to be "es902".
    const AppTypeConst edition;
    EXPECT_EQ(AppTypeConst::buildEdition(), "es902");
    EXPECT_EQ(edition.ApplicationName, "English-Spanish Dictionary");
    EXPECT_EQ(edition.DictTypeE, "English-Spanish");
    EXPECT_EQ(edition.versionCheckingTag, "esdictionary");
    EXPECT_EQ(edition.version, "902");
    EXPECT_EQ(edition.originalLanguage, "English");
    EXPECT_EQ(edition.translatedLanguage, "Spanish");
}

TEST(AppTypeConst, EveryKnownEdition)
{
    struct Case {
        const char* code;
        const char* name;
        const char* dictType;
        const char* tag;
        const char* version;
    };
    // Each code is two language letters and then a version: the tag is the letters plus
    // "dictionary", and the version is whatever follows. Unknown letters ("xq") give empty
    // language names, so the name collapses to "- Dictionary". A bare "es" gives an empty version.
    const Case cases[] = {
        {"ei902", "English-Italian Dictionary", "English-Italian", "eidictionary", "902"},
        {"eg31", "English-German Dictionary", "English-German", "egdictionary", "31"},
        {"es902", "English-Spanish Dictionary", "English-Spanish", "esdictionary", "902"},
        {"je1.0", "Japanese-English Dictionary", "Japanese-English", "jedictionary", "1.0"},
        {"xq7", "- Dictionary", "-", "xqdictionary", "7"},
        {"es", "English-Spanish Dictionary", "English-Spanish", "esdictionary", ""},
    };
    for (const auto& c : cases) {
        const AppTypeConst edition{QString::fromLatin1(c.code)};
        EXPECT_EQ(edition.ApplicationName, c.name) << c.code;
        EXPECT_EQ(edition.DictTypeE, c.dictType) << c.code;
        EXPECT_EQ(edition.versionCheckingTag, c.tag) << c.code;
        EXPECT_EQ(edition.version, c.version) << c.code;
    }
}

TEST(AppTypeConst, LanguageLetters)
{
    // Each row is a letter, its name and its English name. Only one known letter maps to a
    // language; an unknown letter, an empty string or two letters all give empty names.
    const char* letters[][3] = {{"i", "Italian", "Italian"}, {"e", "English", "English"},
                                {"s", "Spanish", "Spanish"}, {"g", "German", "German"},
                                {"j", "Japanese", "Japanese"}, {"x", "", ""},
                                {"", "", ""},                 {"es", "", ""}};
    for (const auto& l : letters) {
        EXPECT_EQ(AppTypeConst::getLanguageName(l[0]), l[1]) << l[0];
        EXPECT_EQ(AppTypeConst::getLanguageNameE(l[0]), l[2]) << l[0];
    }
}

TEST(AppTypeConst, AddAppNameFillsTheFirstMarkerOnly)
{
    const AppTypeConst edition;
    EXPECT_EQ(edition.addAppName("About %a"), "About English-Spanish Dictionary");
    EXPECT_EQ(edition.addAppName("%a Help"), "English-Spanish Dictionary Help");
    // Only the first "%a" is replaced; the second stays as written.
    EXPECT_EQ(edition.addAppName("%a and %a"), "English-Spanish Dictionary and %a");
    EXPECT_EQ(edition.addAppName("No marker"), "No marker");
}

// Spanish interface texts for the keys the edition reads.
class SpanishInterface : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    // Only the "Locales" context is answered. Returning a null string for any other key leaves
    // that key untranslated.
    QString translate(const char* context, const char* key, const char*, int) const override
    {
        if (qstrcmp(context, "Locales") != 0)
            return {};
        const QByteArray k(key);
        if (k == "kLangEnglish")
            return QStringLiteral("Inglés");
        if (k == "kLangSpanish")
            return QStringLiteral("Español");
        if (k == "kLangJapanese")
            return QStringLiteral("Japonés");
        if (k == "kNameDictionary" || k == "kNameDictionaryJE")
            return QStringLiteral("Diccionario %l");
        // Answers with the public letter field, so a test can switch the interface language after
        // the edition object exists.
        if (k == "kLangCurrent2")
            return letter;
        return {};
    }
    QString letter = QStringLiteral("Spanish");
};

// Installs the Spanish texts for each test and removes them afterwards, so the other tests see
// untranslated strings.
class InterfaceLanguage : public ::testing::Test {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&spanish); }
    void TearDown() override { QCoreApplication::removeTranslator(&spanish); }
    SpanishInterface spanish;
};

TEST_F(InterfaceLanguage, LocalizedNamesButEnglishFolderNames)
{
    const AppTypeConst edition{QStringLiteral("es902")};
    // The display names use the translated language words, while DictTypeE and the tag stay in
    // English.
    EXPECT_EQ(edition.ApplicationName, QStringLiteral("Diccionario Inglés-Español"));
    EXPECT_EQ(edition.DictTypeE, "English-Spanish");
    EXPECT_EQ(edition.versionCheckingTag, "esdictionary");

    const AppTypeConst japanese{QStringLiteral("je1")};
    EXPECT_EQ(japanese.originalLanguage, QStringLiteral("Japonés"));
    // For this edition the translated language stays "English" although a Spanish word for English
    // exists. The application name mixes both forms.
    EXPECT_EQ(japanese.translatedLanguage, "English");
    EXPECT_EQ(japanese.ApplicationName, QStringLiteral("Diccionario Japonés-English"));
}

TEST_F(InterfaceLanguage, LegendFollowsTheInterfaceLetterInLowerCase)
{
    // Released first so the legend is read again from the resource, not taken from an earlier
    // test.
    ProjectResources::ReleaseAll();
    const AppTypeConst edition;
    EXPECT_TRUE(edition.getAbbreviations().startsWith(QStringLiteral("s. = sustantivo\r")));
    // The same edition object then gives the English legend, so getAbbreviations consults the
    // interface language on every call.
    spanish.letter = QStringLiteral("English");
    EXPECT_TRUE(edition.getAbbreviations().startsWith(QStringLiteral("n. = noun\r")));
}

// A resource file whose text the test chooses.
class TextResourceFile : public ResourceFile {
public:
    // Ignores the name and number asked for and returns the test's text for every request.
    QString GetResource(const QString&, int) override { return text; }
    QString text;
};

using AbbreviationText = WithResourceFile<TextResourceFile>;

TEST_F(AbbreviationText, FirstElementOfTheTagWins)
{
    // The "eie" element is skipped and the first "ese" element is taken whole, including its inner
    // carriage return. The second "ese" element is ignored.
    file.text = QStringLiteral("<eie>italian</eie>\r<ese>first\rlegend</ese><ese>second</ese>");
    EXPECT_EQ(AppTypeConst().getAbbreviations(), QStringLiteral("first\rlegend"));
}

TEST_F(AbbreviationText, NoElementForTheTagGivesEmpty)
{
    // An empty text, a text with only another tag, an empty element, an unclosed element and an
    // element containing '<' all give an empty legend.
    for (const char* text : {"", "<eie>italian</eie>", "<ese></ese>", "<ese>unclosed", "<ese>a<b</ese>"}) {
        // Released on each pass so every text is read afresh rather than reusing the previous
        // legend.
        ProjectResources::ReleaseAll();
        file.text = QString::fromLatin1(text);
        EXPECT_EQ(AppTypeConst().getAbbreviations(), QString()) << text;
    }
}

TEST(AppTypeConst, BuildLegendFromTheRealResource)
{
    ProjectResources::ReleaseAll();
    const QString legend = AppTypeConst().getAbbreviations();
    EXPECT_TRUE(legend.startsWith(QStringLiteral("n. = noun\rv. = verb\r"))) << legend.toStdString();
    // The legend text carries no markup, so the element's tags were stripped.
    EXPECT_FALSE(legend.contains('<'));
}

} // namespace
