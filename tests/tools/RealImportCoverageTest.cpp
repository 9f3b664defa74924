// The dictionary the set-up imports, read against the word-frequency lists
// it was ordered by: of the 10,000 commonest forms of each language, those
// spelt right in small letters and not on the exclusion list
// (tests/data/coverage-exclusions.tsv) have an entry of their own or of the
// word they are a form of, at least 99 in 100. Skipped when no imported
// dictionary or no list is there.
#include "tests/support/BuiltDictionary.h"
#include "tests/tools/BuiltBookRows.h"
#include "tests/tools/RankCoverage.h"
#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/ApertiumFile.h"
#include "tools/importer/Books.h"
#include "tools/importer/RowText.h"
#include "tools/importer/Spelling.h"
#include "tools/importer/WordFrequency.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// Each language's frequency list is cut to this many forms before anything is counted.
constexpr qsizetype kCommonest = 10000;
// Both languages must reach this percentage of their counted forms; excluded and unspelt forms do
// not enter it.
constexpr double kRequiredPercent = 99.0;
// The analysers and Hunspell dictionaries are read from these installed folders.
const QString kApertium = QStringLiteral("/usr/share/apertium/apertium-eng-spa");
const QString kHunspell = QStringLiteral("/usr/share/hunspell");

// The exclusion list sits with the other test data, in the folder the build names as
// DICT_TEST_DATA_DIR.
QString exclusionsPath()
{
    return QDir(QStringLiteral(DICT_TEST_DATA_DIR)).filePath(QStringLiteral("coverage-exclusions.tsv"));
}

// One language's tools: the analyser file that gives lemmas, and the Hunspell dictionaries, named
// without an extension, that decide spelling and give stems.
struct LanguageSetUp
{
    Language language;
    const char* name;
    QString analyser;
    QStringList spelling;
};

// English is checked against both British and American Hunspell dictionaries, Spanish against one.
// Languages are measured and reported in this order.
const LanguageSetUp kLanguages[] = {
    { Language::English, "English", kApertium + QStringLiteral("/eng-spa.automorf.bin"),
      { kHunspell + QStringLiteral("/en_GB"), kHunspell + QStringLiteral("/en_US") } },
    { Language::Spanish, "Spanish", kApertium + QStringLiteral("/spa-eng.automorf.bin"),
      { kHunspell + QStringLiteral("/es_ES") } },
};

// Headwords in small letters of each language's books, the phrase books'
// counting for both, with the American keys that find British ones.
QSet<QString> headwordsOf(Language language)
{
    QSet<QString> headwords;
    // Each row is split on '|' into the three columns the query selects: book name, headword and
    // search keys.
    for (const QString& row : readRows(testsupport::builtDictionaryPath(),
                                       QStringLiteral("SELECT b.bookName, d.original, d.searchAlt FROM Dictionary d, "
                                                      "books b WHERE d.myBook=b.RecID"))) {
        const QStringList fields = row.split(u'|');
        const Book* book = bookNamed(fields[0]);
        // A book bookNamed does not know is skipped. One with no language set counts for every
        // language, which is how the phrase books count for both.
        if (!book || (book->language && *book->language != language))
            continue;
        headwords.insert(fields[1].toLower());
        // value(2) gives an empty string for a row without a third field, and SkipEmptyParts drops
        // the gaps between doubled spaces, so no empty key enters the set.
        for (const QString& key : fields.value(2).split(u' ', Qt::SkipEmptyParts))
            headwords.insert(key.toLower());
    }
    return headwords;
}

// What a language's commonest forms are measured with.
struct Measure
{
    QStringList forms;               // the commonest, commonest first
    QSet<QString> unspelt;           // not spelt right in small letters
    // Keyed by every spelt form, possibly with an empty list; unspelt forms have no key.
    QHash<QString, QStringList> bases;
    // Headwords and search keys in small letters, the set rankCoverage looks forms and bases up
    // in.
    QSet<QString> headwords;
};

Measure measure(const LanguageSetUp& setUp)
{
    Measure m;
    // mid(0, kCommonest) returns the whole list when it is shorter.
    m.forms = WordFrequency::load(testsupport::builtWordFrequencyFolder()).words(setUp.language).mid(0, kCommonest);
    const Spelling spelling(setUp.spelling);
    QStringList spelt;
    // Each form goes to exactly one side: spelt keeps the frequency order for the analyser, and
    // unspelt is only looked up later.
    for (const QString& form : m.forms)
        (spelling.knows(form) ? spelt << form : (m.unspelt.insert(form), spelt));
    // One analyser run covers all spelt forms. Each reading is taken below as a lemma followed by
    // tags that start at its first '<'.
    const QHash<QString, QStringList> readings =
        readingsOf(QStringLiteral(DICT_APERTIUM_READER_PATH), setUp.analyser, spelt, 120000);
    // A form's bases: the analyser's lemmas; for a form it does not know, an
    // English one's by the plain suffix rule (Hunspell's English affixes
    // also make words of their own: "scary" of "scare", "homeless" of
    // "home"), a Spanish one's by Hunspell's stems and, with its pronouns
    // attached ("dámelo"), the verb the analyser finds without them.
    QHash<QString, QStringList> verbs;
    // Spanish only. Forms the analyser has no reading for are peeled of their pronouns, and all
    // candidates, duplicates removed, go to the analyser in one further run.
    if (setUp.language == Language::Spanish) {
        QStringList candidates;
        for (const QString& form : spelt)
            if (readings.value(form).isEmpty())
                candidates << spanishCliticBases(form);
        candidates.removeDuplicates();
        const QHash<QString, QStringList> verbReadings =
            readingsOf(QStringLiteral(DICT_APERTIUM_READER_PATH), setUp.analyser, candidates, 120000);
        for (const QString& candidate : candidates)
            for (const QString& reading : verbReadings.value(candidate))
                if (reading.contains(QStringLiteral("<vb")))
                    verbs[candidate] << reading.left(reading.indexOf(u'<')).toLower();
    }
    for (const QString& form : spelt) {
        // Creates the entry even when it stays empty, so every spelt form has a key.
        QStringList& bases = m.bases[form];
        for (const QString& reading : readings.value(form))
            bases << reading.left(reading.indexOf(u'<')).toLower();
        // The fallbacks run only for forms the analyser has no reading of; a form it knows keeps
        // its lemmas alone.
        if (!bases.isEmpty())
            continue;
        if (setUp.language == Language::English) {
            // The empty list is replaced by the suffix rule's bases; a base that is no headword
            // simply matches nothing later.
            bases = englishSuffixBases(form);
        } else {
            // Hunspell's stems come first, then the verb lemmas found above for each
            // pronoun-peeled candidate. value() adds nothing for a candidate with no verb reading.
            bases << spelling.stems(form);
            for (const QString& candidate : spanishCliticBases(form))
                bases << verbs.value(candidate);
        }
    }
    // Headwords are read anew on each call, and each test calls measure again, so nothing is
    // shared between tests.
    m.headwords = headwordsOf(setUp.language);
    return m;
}

class RealImportCoverage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo::exists(testsupport::builtDictionaryPath()))
            GTEST_SKIP() << "no imported dictionary at " << testsupport::builtDictionaryPath().toStdString();
        // Only the Spanish list is looked for, as the sign that the frequency lists were built.
        if (!QFileInfo::exists(QDir(testsupport::builtWordFrequencyFolder()).filePath(QStringLiteral("spanish.txt"))))
            GTEST_SKIP() << "no word-frequency lists at " << testsupport::builtWordFrequencyFolder().toStdString();
        QStringList errors;
        exclusions = readCoverageExclusions(exclusionsPath(), errors);
        // A fatal failure in SetUp keeps the test body from running, so a malformed exclusion line
        // fails each test of the fixture before any counting.
        ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    }

    // The forms excluded for one language; a form listed twice counts once.
    QSet<QString> excluded(Language language) const
    {
        QSet<QString> forms;
        for (const CoverageExclusion& e : exclusions)
            if (e.language == language)
                forms.insert(e.form);
        return forms;
    }

    // Filled by SetUp before each test body runs.
    std::vector<CoverageExclusion> exclusions;
};

TEST_F(RealImportCoverage, TheCommonestFormsOfEachLanguageHaveEntries)
{
    // EXPECT_GE does not stop the loop, so the second language is still measured and reported when
    // the first falls short.
    for (const LanguageSetUp& setUp : kLanguages) {
        const Measure m = measure(setUp);
        // Unspelt and excluded forms are both left out of `counted`, while still holding their
        // ranks.
        const RankCoverageResult result =
            rankCoverage(m.forms, m.bases, m.headwords, m.unspelt | excluded(setUp.language));
        // The percentage and every missing "rank:form" are printed whether or not the check
        // passes, so the output shows what to add or exclude.
        std::cout << setUp.name << ": " << QString::number(result.percent(), 'f', 2).toStdString() << "% of "
                  << result.counted << " forms have an entry; missing " << result.missing.size() << ": "
                  << result.missing.join(u' ').toStdString() << std::endl;
        EXPECT_GE(result.percent(), kRequiredPercent) << setUp.name;
    }
}

// A line excludes a form of the commonest, spelt right, that has no entry:
// one that a row now covers, or that the count leaves out anyway, goes.
TEST_F(RealImportCoverage, EveryExclusionLeavesOutAFormWithNoEntry)
{
    for (const LanguageSetUp& setUp : kLanguages) {
        const Measure m = measure(setUp);
        const QSet<QString> forms(m.forms.begin(), m.forms.end());
        const QSet<QString> ofLanguage = excluded(setUp.language);
        // Counted without the exclusions, so `missing` holds every spelt form of the commonest
        // with no entry, excluded or not.
        const RankCoverageResult all = rankCoverage(m.forms, m.bases, m.headwords, m.unspelt);
        QSet<QString> missing;
        for (const QString& entry : all.missing)
            missing.insert(entry.mid(entry.indexOf(u':') + 1));
        for (const QString& form : ofLanguage) {
            EXPECT_TRUE(forms.contains(form)) << setUp.name << " " << form.toStdString() << " is not of the commonest";
            EXPECT_FALSE(m.unspelt.contains(form)) << setUp.name << " " << form.toStdString() << " is left out as unspelt";
            // Fails only when the form is of the commonest, spelt and covered. A line that already
            // failed one of the two checks above is not also reported as having an entry.
            EXPECT_TRUE(!forms.contains(form) || m.unspelt.contains(form) || missing.contains(form))
                << setUp.name << " " << form.toStdString() << " has an entry";
        }
    }
}

} // namespace

TEST(RankCoverage, AnEnglishFormIsTakenBackToTheWordsItMayComeFrom)
{
    const struct
    {
        const char* form;
        const char* base;
    } cases[] = {
        { "puppies", "puppy" }, { "carried", "carry" }, { "hugged", "hug" }, { "hugging", "hug" },
        { "baked", "bake" },    { "baking", "bake" },   { "boxes", "box" },  { "roommates", "roommate" },
        { "chef's", "chef" },   { "happily", "happy" }, { "slowly", "slow" }, { "walked", "walk" },
    };
    // Checks containment, not equality, so the other bases a form gets, like "hugg" and "hugge"
    // beside "hug", are allowed.
    for (const auto& c : cases)
        EXPECT_TRUE(englishSuffixBases(QString::fromUtf8(c.form)).contains(QString::fromUtf8(c.base))) << c.form;
    // The -s rule skips a double s, and "glass" ends in no other rule's ending.
    EXPECT_FALSE(englishSuffixBases(QStringLiteral("glass")).contains(QStringLiteral("glas")));
    // "the" ends in none of the endings the rules know.
    EXPECT_TRUE(englishSuffixBases(QStringLiteral("the")).isEmpty());
}

TEST(RankCoverage, CountsFormsByTheirOwnEntryOrTheirBasesAndNamesTheMissingWithTheirRank)
{
    const QStringList forms = { "the", "walked", "xyzzy", "chef", "john" };
    const QHash<QString, QStringList> bases = { { "walked", { "walk" } }, { "chef", { "chef" } } };
    // Trace: "john" is uncounted, leaving 4 counted. "the" is a headword, and "walked" has the
    // base "walk". "xyzzy" has no bases, and "chef" has only itself, which is no headword. That
    // leaves 2 of 4 covered, 50 per cent, with the missing at ranks 3 and 4 of the full list.
    const RankCoverageResult result = rankCoverage(forms, bases, { "the", "walk" }, { "john" });
    EXPECT_EQ(result.counted, 4);
    EXPECT_EQ(result.missing, QStringList({ "3:xyzzy", "4:chef" }));
    EXPECT_DOUBLE_EQ(result.percent(), 50.0);
}

TEST(RankCoverage, ASpanishVerbIsTakenOutOfItsPronouns)
{
    const struct
    {
        const char* form;
        const char* verb;
    } cases[] = { { "dámelo", "da" }, { "dámelo", "dame" }, { "cállate", "calla" }, { "irme", "ir" },
                  { "váyanse", "vayan" }, { "enseñarle", "enseñar" } };
    // "dámelo" gives "dame" after one pronoun and "da" after two, the accent gone each time.
    // "váyanse" loses "se" and then its accent.
    for (const auto& c : cases)
        EXPECT_TRUE(spanishCliticBases(QString::fromUtf8(c.form)).contains(QString::fromUtf8(c.verb))) << c.form;
    // "casa" ends in "sa", which is no pronoun, so nothing is peeled.
    EXPECT_TRUE(spanishCliticBases(QStringLiteral("casa")).isEmpty());
}

namespace {

// The translations of `word`'s rows (any case) in its language's books and
// the phrase books, each without its part-of-speech mark, split into
// alternatives.
QStringList alternativesOf(const QString& word, Language language)
{
    // Rows and their alternatives keep the order builtTranslationsOf returns, so value(0) is the
    // first alternative of the first row.
    QStringList alternatives;
    for (QString row : builtTranslationsOf(word, language, true)) {
        row.remove(0, partOfSpeechMark(row).size());
        alternatives << splitAlternatives(row);
    }
    return alternatives;
}

} // namespace

TEST_F(RealImportCoverage, WordsNoBookHadShowTheirEverydaySense)
{
    struct Case
    {
        const char* word;
        Language language;
        const char* first; // the first alternative of its first row
    };
    const Case cases[] = {
        { "would", Language::English, "(conditional) I would go = iría" },
        { "shall", Language::English, "(future) I shall go = iré" },
        { "ought", Language::English, "deber (ought to = debería)" },
        { "self", Language::English, "uno mismo" },         { "anymore", Language::English, "ya no" },
        { "anywhere", Language::English, "en cualquier parte" },
        { "otherwise", Language::English, "de lo contrario" }, { "awesome", Language::English, "genial" },
        { "darling", Language::English, "cariño" },         { "scary", Language::English, "aterrador" },
        { "junk", Language::English, "trastos" },           { "widow", Language::English, "viuda" },
        { "chef", Language::English, "chef" },              { "puppy", Language::English, "cachorro" },
        { "popcorn", Language::English, "palomitas" },      { "roommate", Language::English, "compañero de piso" },
        { "homeless", Language::English, "sin hogar" },     { "jeans", Language::English, "vaqueros" },
        { "trash", Language::English, "basura" },           { "pasta", Language::English, "pasta" },
        { "minus", Language::English, "menos" },            { "versus", Language::English, "contra" },
        { "aisle", Language::English, "pasillo" },          { "bitch", Language::English, "zorra (vulg.)" },
        { "microwave", Language::English, "microondas" },
        { "suceder", Language::Spanish, "happen" },         { "averiguar", Language::Spanish, "find out" },
        { "ojalá", Language::Spanish, "I hope so" },        { "callar", Language::Spanish, "be quiet" },
        { "desayunar", Language::Spanish, "have breakfast" }, { "extrañar", Language::Spanish, "miss" },
        { "apetecer", Language::Spanish, "feel like" },     { "enojar", Language::Spanish, "anger" },
        { "lastimar", Language::Spanish, "hurt" },          { "genial", Language::Spanish, "great" },
        { "casualidad", Language::Spanish, "chance" },      { "billetera", Language::Spanish, "wallet" },
        { "calvo", Language::Spanish, "bald" },             { "zapatillas", Language::Spanish, "trainers" },
        { "exhausto", Language::Spanish, "exhausted" },     { "microondas", Language::Spanish, "microwave" },
        { "vaqueros", Language::Spanish, "jeans" },         { "viuda", Language::Spanish, "widow" },
        { "pasta", Language::Spanish, "pasta" },
        // pronominal and phrasal verbs
        { "darse cuenta", Language::Spanish, "realise" },   { "asegurarse", Language::Spanish, "make sure" },
        { "deshacerse", Language::Spanish, "get rid of" },  { "tomarse", Language::Spanish, "take" },
        { "enfrentarse", Language::Spanish, "face" },       { "defenderse", Language::Spanish, "defend oneself" },
        { "vengarse", Language::Spanish, "take revenge" },  { "referirse", Language::Spanish, "refer to" },
        { "make sure", Language::English, "asegurarse" },   { "get rid of", Language::English, "deshacerse de" },
        { "figure out", Language::English, "entender" },    { "call off", Language::English, "suspender" },
        { "bring up", Language::English, "criar" },         { "get over", Language::English, "superar" },
    };
    for (const Case& c : cases) {
        // value(0) on an empty list gives an empty string, so a word with no rows fails the
        // comparison and prints its empty list.
        const QStringList alternatives = alternativesOf(QString::fromUtf8(c.word), c.language);
        EXPECT_EQ(alternatives.value(0), QString::fromUtf8(c.first))
            << c.word << ": " << alternatives.join(" | ").toStdString();
    }
}

// The readings of the commonest verbs for their pronominal (Spanish) and
// phrasal (English) verbs: each verdict known and explained, and a verb read
// as having one has its row.
TEST_F(RealImportCoverage, VerbsReadAsEverydayHaveTheirRows)
{
    const struct
    {
        const char* file;
        Language language;
        bool pronominal; // the row's headword is the verb with "se"
    } readings[] = { { "pronominal-verbs-read.tsv", Language::Spanish, true },
                     { "phrasal-verbs-read.tsv", Language::English, false } };
    for (const auto& reading : readings) {
        QFile file(QDir(QStringLiteral(DICT_TEST_DATA_DIR)).filePath(QString::fromUtf8(reading.file)));
        // A missing reading file fails the test rather than skipping it.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << reading.file;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            if (line.isEmpty() || line.startsWith(u'#'))
                continue;
            const QStringList fields = line.split(u'\t');
            // The ASSERT leaves the test at the first line without four fields, so the lines after
            // it, and the second file, go unchecked.
            ASSERT_EQ(fields.size(), 4) << reading.file << ": " << line.toStdString();
            EXPECT_TRUE(QStringList({ "row", "none", "not a verb here" }).contains(fields[2])) << line.toStdString();
            EXPECT_FALSE(fields[3].trimmed().isEmpty()) << line.toStdString();
            if (fields[2] != u"row")
                continue;
            QString verb = fields[1];
            // A pronominal verb written without "se" gets it appended, so "despertar" is looked up
            // as "despertarse". One already ending in "se" is looked up as written.
            if (reading.pronominal && !verb.endsWith(QStringLiteral("se")))
                verb += QStringLiteral("se");
            // Only that some row exists is checked, not what it says.
            EXPECT_FALSE(builtTranslationsOf(verb, reading.language, true).isEmpty()) << verb.toStdString();
        }
    }
}

// The reading of the commonest participles for their use as adjectives: each
// verdict known and explained, and an adjective read as everyday has its
// adjective row.
TEST_F(RealImportCoverage, ParticiplesReadAsAdjectivesHaveTheirRows)
{
    QFile file(QDir(QStringLiteral(DICT_TEST_DATA_DIR)).filePath(QStringLiteral("participle-adjectives-read.tsv")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // language, rank, form, adjective, verdict, note
        const QStringList fields = line.split(u'\t');
        // As above, the first line without six fields ends the test.
        ASSERT_EQ(fields.size(), 6) << line.toStdString();
        EXPECT_TRUE(QStringList({ "English", "Spanish" }).contains(fields[0])) << line.toStdString();
        EXPECT_TRUE(QStringList({ "row", "none" }).contains(fields[4])) << line.toStdString();
        EXPECT_FALSE(fields[5].trimmed().isEmpty()) << line.toStdString();
        if (fields[4] != u"row")
            continue;
        // Any language other than "English" is read as Spanish; the check above has already
        // flagged any other value.
        const Language language = fields[0] == u"English" ? Language::English : Language::Spanish;
        const QStringList rows = builtTranslationsOf(fields[3], language);
        // Satisfied by any row whose text starts with "adj. ", the adjective mark and a space.
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& row) { return row.startsWith(QStringLiteral("adj. ")); }))
            << fields[3].toStdString() << ": " << rows.join(" | ").toStdString();
    }
}
