// Apertium's bilingual files as further dictionaries: a few-entry XML
// dictionary compiled in the test with lttoolbox's own compiler (lt-comp),
// in both directions, imported beside two small FreeDict files; then the
// files that cannot be read: missing, cut short, not a dictionary, and a
// reader that never ends.
#include "tests/support/DictdFixture.h"
#include "tests/support/FileBytes.h"
#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/DictionaryImporter.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <set>

namespace {

// Words, numbers written with digits (one by a pattern that loops), pairs
// that read the same, proper names, multi-word lemmas, an entry of one
// direction only, an empty lemma, and a second section that is not the
// word list.
const char kBilingual[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<dictionary>
  <alphabet/>
  <sdefs>
    <sdef n="n"/><sdef n="f"/><sdef n="m"/><sdef n="vblex"/><sdef n="adj"/><sdef n="sint"/>
    <sdef n="np"/><sdef n="loc"/><sdef n="num"/><sdef n="mf"/>
  </sdefs>
  <section id="main" type="standard">
    <e><p><l>week<s n="n"/></l><r>semana<s n="n"/><s n="f"/></r></p></e>
    <e r="RL"><p><l>week<s n="n"/></l><r>septimana<s n="n"/><s n="f"/></r></p></e>
    <e><p><l>remember<s n="vblex"/></l><r>recordar<s n="vblex"/></r></p></e>
    <e><p><l>remember<s n="vblex"/></l><r>acordar<s n="vblex"/></r></p></e>
    <e><p><l>hungry<s n="adj"/><s n="sint"/></l><r>hambriento<s n="adj"/></r></p></e>
    <e><p><l>run<s n="n"/></l><r>carrera<s n="n"/><s n="f"/></r></p></e>
    <e><p><l>run<s n="vblex"/></l><r>correr<s n="vblex"/></r></p></e>
    <e><p><l>ice<b/>cream<s n="n"/></l><r>helado<s n="n"/><s n="m"/></r></p></e>
    <e><p><l>take<g><b/>out</g><s n="vblex"/></l><r>sacar<s n="vblex"/></r></p></e>
    <e><p><l>hotel<s n="n"/></l><r>hotel<s n="n"/><s n="m"/></r></p></e>
    <e><p><l>London<s n="np"/><s n="loc"/></l><r>Londres<s n="np"/><s n="loc"/></r></p></e>
    <e><p><l>Madrid<s n="np"/><s n="loc"/></l><r>Madrid<s n="np"/><s n="loc"/></r></p></e>
    <e><p><l>two<s n="num"/></l><r>dos<s n="num"/><s n="mf"/></r></p></e>
    <e><p><l>1.5<s n="num"/></l><r>1,5<s n="num"/></r></p></e>
    <e><p><l>8:28am<s n="num"/></l><r>8:28am<s n="num"/></r></p></e>
    <e><re>[0-9]+</re><p><l><s n="num"/></l><r><s n="num"/></r></p></e>
    <e><p><l><s n="n"/></l><r>algo<s n="n"/></r></p></e>
  </section>
  <section id="regexp" type="standard">
    <e><p><l>century<s n="n"/></l><r>siglo<s n="n"/></r></p></e>
  </section>
</dictionary>
)";

class ApertiumImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        writeDictd(dir.path(), "freedict-eng-spa", { { "week", "week /wiːk/\nsemana\n" } });
        writeDictd(dir.path(), "freedict-spa-eng", { { "casa", "casa /kˈasa/\nhouse\n" } });
        const QString dix = dir.filePath("eng-spa.dix");
        testsupport::writeAll(dix, kBilingual);
        compile(dix, "lr", engSpa);
        compile(dix, "rl", spaEng);
        output = dir.filePath("database_01.vdb");
    }

    static void compile(const QString& dix, const QString& direction, const QString& bin)
    {
        QProcess compiler;
        compiler.start("lt-comp", { direction, dix, bin });
        ASSERT_TRUE(compiler.waitForFinished(30000)) << "lt-comp (Debian package lttoolbox) did not run";
        ASSERT_EQ(compiler.exitCode(), 0) << compiler.readAllStandardError().toStdString();
    }

    FurtherDictionaries further(const QString& engSpaPath, const QString& spaEngPath) const
    {
        return { DICT_APERTIUM_READER_PATH,
                 { { Language::English, engSpaPath }, { Language::Spanish, spaEngPath } },
                 30000 };
    }

    // The fixture's FreeDict files and a bilingual file of its own, with the
    // two lexicons compiled into the generators that make the forms.
    ImportCounts importWithForms(const char* bilingualText, const char* spanishText, const char* englishText)
    {
        const QString bilingual = dir.filePath("forms.dix");
        const QString spanish = dir.filePath("spa-forms.dix");
        const QString english = dir.filePath("eng-forms.dix");
        testsupport::writeAll(bilingual, bilingualText);
        testsupport::writeAll(spanish, spanishText);
        testsupport::writeAll(english, englishText);
        compile(bilingual, "lr", engSpa);
        compile(bilingual, "rl", spaEng);
        const QString spanishGenerator = dir.filePath("eng-spa.autogen.bin");
        const QString englishGenerator = dir.filePath("spa-eng.autogen.bin");
        compile(spanish, "rl", spanishGenerator);
        compile(english, "rl", englishGenerator);
        FurtherDictionaries withForms = further(engSpa, spaEng);
        withForms.apertium[0].generators = { englishGenerator, spanishGenerator };
        withForms.apertium[1].generators = { spanishGenerator, englishGenerator };
        return importFreeDict(dir.path(), output, withForms);
    }

    QStringList books() const { return readRows(output, "SELECT RecID, bookName FROM books ORDER BY RecID"); }

    QTemporaryDir dir;
    QString engSpa = dir.filePath("eng-spa.autobil.bin");
    QString spaEng = dir.filePath("spa-eng.autobil.bin");
    QString output;
};

TEST_F(ApertiumImportTest, EachDirectionBecomesAFurtherDictionary)
{
    const ImportCounts counts = importFreeDict(dir.path(), output, further(engSpa, spaEng));
    EXPECT_TRUE(counts.problems.isEmpty()) << counts.problems.join('\n').toStdString();
    // Words before phrases: the phrases of both Apertium files share the last book.
    EXPECT_EQ(books(), QStringList({ "1|Main Dictionary", "2|Spanish-English", "3|English-Spanish (Apertium)",
                                     "4|Spanish-English (Apertium)", "5|Phrase Book", "6|Phrase Book (Apertium)" }));
    EXPECT_EQ(readRows(output, "SELECT original, translated, searchAlt FROM Dictionary WHERE myBook=3 ORDER BY RecID"),
              QStringList({
                  // One row per word and part of speech; several translations
                  // numbered; no numbers in digits, no pair that reads the
                  // same (hotel, Madrid), no empty lemma, nothing from the
                  // pattern section.
                  "hungry|adj. hambriento|",
                  "London|prop. n. Londres|",
                  "remember|v. 1. acordar; 2. recordar|",
                  "run|n. carrera|",
                  "run|v. correr|",
                  "two|num. dos|",
                  "week|n. semana|",
              }));
    // "#" gone from a multi-word lemma.
    EXPECT_EQ(readRows(output, "SELECT original, translated FROM Dictionary WHERE myBook=6 ORDER BY RecID"),
              QStringList({ "ice cream|n. helado", "take out|v. sacar" }));
    EXPECT_EQ(readRows(output, "SELECT original, translated FROM Dictionary WHERE myBook=4 ORDER BY RecID"),
              QStringList({ "acordar|v. remember", "carrera|n. run", "correr|v. run",
                            "dos|num. two", "hambriento|adj. hungry", "helado|n. ice cream", "Londres|prop. n. London",
                            "recordar|v. remember", "sacar|v. take out", "semana|n. week", "septimana|n. week" }));
    // The FreeDict dictionaries as before.
    EXPECT_EQ(readRows(output, "SELECT myBook, original FROM Dictionary WHERE myBook=1 OR myBook=2 ORDER BY RecID"),
              QStringList({ "1|week", "2|casa" }));
    ASSERT_EQ(counts.books.size(), 6u);
    EXPECT_EQ(counts.books[2].entries, 7);
}

TEST_F(ApertiumImportTest, AFileThatCannotBeReadLeavesTheOthersImported)
{
    const QString cut = dir.filePath("cut.bin");
    const QString text = dir.filePath("text.bin");
    const QString empty = dir.filePath("empty.bin");
    const QString patternsOnly = dir.filePath("patterns.bin");
    const QByteArray whole = testsupport::readAll(engSpa);
    testsupport::writeAll(cut, whole.left(whole.size() / 2));
    testsupport::writeAll(text, "week\tsemana\n");
    testsupport::writeAll(empty, "");
    QByteArray patterns = kBilingual;
    patterns.replace("<section id=\"main\"", "<section id=\"numbers\"");
    const QString patternsDix = dir.filePath("patterns.dix");
    testsupport::writeAll(patternsDix, patterns);
    compile(patternsDix, "lr", patternsOnly);
    const struct
    {
        QString path;
        const char* said;
    } cases[] = {
        { dir.filePath("nowhere.bin"), "no such file" },
        { cut, "ends too early" },
        { text, "ends too early" },
        { empty, "ends too early" },
        { patternsOnly, "holds no word list" },
    };
    for (const auto& c : cases) {
        const ImportCounts counts = importFreeDict(dir.path(), output, further(c.path, spaEng));
        ASSERT_EQ(counts.problems.size(), 1) << c.said;
        EXPECT_TRUE(counts.problems[0].contains("English-Spanish (Apertium)")) << counts.problems[0].toStdString();
        EXPECT_TRUE(counts.problems[0].contains(c.said)) << counts.problems[0].toStdString();
        EXPECT_EQ(books(), QStringList({ "1|Main Dictionary", "2|Spanish-English", "3|Spanish-English (Apertium)",
                                         "4|Phrase Book" }))
            << c.said;
    }
}

TEST_F(ApertiumImportTest, AReaderThatNeverEndsIsStopped)
{
    // A damaged file can make lttoolbox loop; the reader is then given up.
    const QString hanging = dir.filePath("hanging-reader");
    testsupport::writeAll(hanging, "#!/bin/sh\nexec sleep 60\n");
    ASSERT_TRUE(QFile::setPermissions(hanging, QFile::ReadOwner | QFile::ExeOwner));
    FurtherDictionaries stuck = further(engSpa, spaEng);
    stuck.reader = hanging;
    stuck.apertium.pop_back();
    stuck.timeoutMs = 300;
    const ImportCounts counts = importFreeDict(dir.path(), output, stuck);
    ASSERT_EQ(counts.problems.size(), 1);
    EXPECT_TRUE(counts.problems[0].contains("did not end")) << counts.problems[0].toStdString();
    EXPECT_EQ(books().size(), 3);
}

TEST_F(ApertiumImportTest, ProgramTakesTheApertiumFolder)
{
    QProcess importer;
    importer.start(DICT_IMPORTER_PATH, { "--freedict", dir.path(), "--apertium", dir.path(), "--output", output });
    ASSERT_TRUE(importer.waitForFinished(30000));
    EXPECT_EQ(importer.exitCode(), 0) << importer.readAllStandardError().toStdString();
    const QString printed = QString::fromUtf8(importer.readAllStandardOutput());
    EXPECT_TRUE(printed.contains("\"English-Spanish (Apertium)\" (id 3): 7 entries")) << printed.toStdString();
    EXPECT_TRUE(printed.contains("\"Spanish-English (Apertium)\" (id 4): 11 entries")) << printed.toStdString();

    // Without the Apertium files: status 3, the reason on stderr, the
    // FreeDict dictionaries written.
    importer.start(DICT_IMPORTER_PATH,
                   { "--freedict", dir.path(), "--apertium", dir.filePath("nowhere"), "--output", output });
    ASSERT_TRUE(importer.waitForFinished(30000));
    EXPECT_EQ(importer.exitCode(), 3);
    const QString said = QString::fromUtf8(importer.readAllStandardError());
    EXPECT_TRUE(said.contains("\"Spanish-English (Apertium)\" not imported")) << said.toStdString();
    EXPECT_EQ(books().size(), 3);
}

// The generator path: tiny Spanish and English lexicons compiled as
// generators make the forms the bilingual tags call for: the feminine of a
// noun ("chico" n f → chica), the plural ("pantalón" n m pl → pantalones);
// the lemma where the generator has no such form ("cofre" n f) or the tags
// leave the gender open (GD). A tag outside the Basic Multilingual Plane
// still reaches the importer as UTF-8.
const char kGenderBilingual[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<dictionary>
  <alphabet/>
  <sdefs>
    <sdef n="n"/><sdef n="m"/><sdef n="f"/><sdef n="pl"/><sdef n="GD"/><sdef n="𝔣"/>
  </sdefs>
  <section id="main" type="standard">
    <e><p><l>girl<s n="n"/></l><r>chico<s n="n"/><s n="f"/></r></p></e>
    <e><p><l>boy<s n="n"/></l><r>chico<s n="n"/><s n="m"/></r></p></e>
    <e><p><l>lad<s n="n"/></l><r>chico<s n="n"/><s n="GD"/></r></p></e>
    <e><p><l>trousers<s n="n"/><s n="pl"/></l><r>pantalón<s n="n"/><s n="m"/><s n="pl"/></r></p></e>
    <e><p><l>chest<s n="n"/></l><r>cofre<s n="n"/><s n="f"/></r></p></e>
    <e><p><l>smile<s n="n"/><s n="𝔣"/></l><r>sonrisa<s n="n"/><s n="f"/></r></p></e>
  </section>
</dictionary>
)";

const char kSpanishLexicon[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<dictionary>
  <alphabet>abcdefghijklmnopqrstuvwxyzáéíóúñ</alphabet>
  <sdefs><sdef n="n"/><sdef n="m"/><sdef n="f"/><sdef n="sg"/><sdef n="pl"/></sdefs>
  <pardefs>
    <pardef n="chic/o__n">
      <e><p><l>o</l><r>o<s n="n"/><s n="m"/><s n="sg"/></r></p></e>
      <e><p><l>os</l><r>o<s n="n"/><s n="m"/><s n="pl"/></r></p></e>
      <e><p><l>a</l><r>o<s n="n"/><s n="f"/><s n="sg"/></r></p></e>
      <e><p><l>as</l><r>o<s n="n"/><s n="f"/><s n="pl"/></r></p></e>
    </pardef>
    <pardef n="pantal/ón__n">
      <e><p><l>ón</l><r>ón<s n="n"/><s n="m"/><s n="sg"/></r></p></e>
      <e><p><l>ones</l><r>ón<s n="n"/><s n="m"/><s n="pl"/></r></p></e>
    </pardef>
  </pardefs>
  <section id="main" type="standard">
    <e lm="chico"><i>chic</i><par n="chic/o__n"/></e>
    <e lm="pantalón"><i>pantal</i><par n="pantal/ón__n"/></e>
    <e lm="cofre"><p><l>cofre</l><r>cofre<s n="n"/><s n="m"/><s n="sg"/></r></p></e>
  </section>
</dictionary>
)";

const char kEnglishLexicon[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<dictionary>
  <alphabet>abcdefghijklmnopqrstuvwxyz</alphabet>
  <sdefs><sdef n="n"/><sdef n="sg"/><sdef n="pl"/></sdefs>
  <section id="main" type="standard">
    <e lm="girl"><p><l>girl</l><r>girl<s n="n"/><s n="sg"/></r></p></e>
    <e lm="boy"><p><l>boy</l><r>boy<s n="n"/><s n="sg"/></r></p></e>
    <e lm="trousers"><p><l>trousers</l><r>trousers<s n="n"/><s n="pl"/></r></p></e>
  </section>
</dictionary>
)";

TEST_F(ApertiumImportTest, EachSideShowsTheFormItsTagsCallFor)
{
    const ImportCounts counts = importWithForms(kGenderBilingual, kSpanishLexicon, kEnglishLexicon);
    EXPECT_TRUE(counts.problems.isEmpty()) << counts.problems.join('\n').toStdString();
    EXPECT_EQ(readRows(output, "SELECT original, translated FROM Dictionary WHERE myBook=3 ORDER BY RecID"),
              QStringList({ "boy|n. chico", "chest|n. cofre", "girl|n. chica", "lad|n. chico",
                            "smile|n. sonrisa", "trousers|n. pantalones" }));
    EXPECT_EQ(readRows(output, "SELECT original, translated FROM Dictionary WHERE myBook=4 ORDER BY RecID"),
              QStringList({ "chica|n. girl", "chico|n. 1. boy; 2. lad", "cofre|n. chest", "pantalones|n. trousers",
                            "sonrisa|n. smile" }));
}

// Possessives: an English number left open ("sp") that the generator makes
// only as singular or plural, and a determiner the lexicon names bare
// ("your det / tuyo det"), come out in each form both generators make.
const char kPossessiveBilingual[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<dictionary>
  <alphabet/>
  <sdefs><sdef n="det"/><sdef n="pos"/><sdef n="mf"/><sdef n="sp"/><sdef n="ND"/></sdefs>
  <section id="main" type="standard">
    <e><p><l>my<s n="det"/><s n="pos"/><s n="sp"/></l><r>mío<s n="det"/><s n="pos"/><s n="mf"/><s n="ND"/></r></p></e>
    <e><p><l>your<s n="det"/></l><r>tuyo<s n="det"/></r></p></e>
  </section>
</dictionary>
)";

const char kSpanishPossessives[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<dictionary>
  <alphabet>abcdefghijklmnopqrstuvwxyzáéíóúñ</alphabet>
  <sdefs><sdef n="det"/><sdef n="pos"/><sdef n="mf"/><sdef n="sg"/><sdef n="pl"/></sdefs>
  <section id="main" type="standard">
    <e lm="mío"><p><l>mi</l><r>mío<s n="det"/><s n="pos"/><s n="mf"/><s n="sg"/></r></p></e>
    <e lm="mío"><p><l>mis</l><r>mío<s n="det"/><s n="pos"/><s n="mf"/><s n="pl"/></r></p></e>
    <e lm="tuyo"><p><l>tu</l><r>tuyo<s n="det"/><s n="pos"/><s n="mf"/><s n="sg"/></r></p></e>
    <e lm="tuyo"><p><l>tus</l><r>tuyo<s n="det"/><s n="pos"/><s n="mf"/><s n="pl"/></r></p></e>
  </section>
</dictionary>
)";

const char kEnglishPossessives[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<dictionary>
  <alphabet>abcdefghijklmnopqrstuvwxyz</alphabet>
  <sdefs><sdef n="det"/><sdef n="pos"/><sdef n="sg"/><sdef n="pl"/></sdefs>
  <section id="main" type="standard">
    <e lm="my"><p><l>my</l><r>my<s n="det"/><s n="pos"/><s n="sg"/></r></p></e>
    <e lm="my"><p><l>my</l><r>my<s n="det"/><s n="pos"/><s n="pl"/></r></p></e>
    <e lm="your"><p><l>your</l><r>your<s n="det"/><s n="pos"/><s n="sg"/></r></p></e>
    <e lm="your"><p><l>your</l><r>your<s n="det"/><s n="pos"/><s n="pl"/></r></p></e>
  </section>
</dictionary>
)";

TEST_F(ApertiumImportTest, PossessivesComeInEachFormTheGeneratorsMake)
{
    const ImportCounts counts = importWithForms(kPossessiveBilingual, kSpanishPossessives, kEnglishPossessives);
    EXPECT_TRUE(counts.problems.isEmpty()) << counts.problems.join('\n').toStdString();
    EXPECT_EQ(readRows(output, "SELECT original, translated FROM Dictionary WHERE myBook=3 ORDER BY RecID"),
              QStringList({ "my|det. 1. mi; 2. mis", "your|det. 1. tu; 2. tus" }));
    EXPECT_EQ(readRows(output, "SELECT original, translated FROM Dictionary WHERE myBook=4 ORDER BY RecID"),
              QStringList({ "mi|det. my", "mis|det. my", "tu|det. your", "tus|det. your" }));
}

TEST(ApertiumRows, TranslationsFillTheFieldWithWholeOnesOnly)
{
    std::vector<ApertiumPair> pairs;
    for (int i = 0; i < 60; ++i)
        pairs.push_back({ "go", { "vblex" }, QString("traducción%1").arg(i, 2, 10, QChar('0')), { "vblex" } });
    const ApertiumRows rows = apertiumRows(pairs);
    ASSERT_EQ(rows.entries.size(), 1u);
    const QString& text = rows.entries[0].translation;
    EXPECT_LE(text.size(), 400);
    EXPECT_TRUE(text.startsWith("v. 1. traducción00; 2. traducción01; ")) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QString("; %1. traducción%2").arg(text.count(';') + 1).arg(text.count(';'), 2, 10,
                                                                                          QChar('0'))))
        << text.toStdString();
}


// A phrase of the lexicon that ends in an article or in two prepositions
// was cut short ("en fila de a" of "en fila de a dos"); phrases that end in
// one preposition are whole ("hold on to", "frente a"). A stray comma goes.
TEST(ApertiumRows, PhrasesCutShortAreLeftOut)
{
    const std::vector<ApertiumPair> pairs = {
        { "abreast", { "adv" }, "en fila de a", { "adv" } },
        { "en fila de a", { "adv" }, "abreast", { "adv" } },
        { "next to the", { "pr" }, "junto a", { "pr" } },
        { "hold on to", { "vblex" }, "agarrarse a", { "vblex" } },
        { "in front of", { "pr" }, "frente a", { "pr" } },
        { "in other words", { "adv" }, "en otras palabras,", { "adv" } }, // a comma left at the end
    };
    const ApertiumRows rows = apertiumRows(pairs);
    QStringList shown;
    for (const auto* list : { &rows.entries, &rows.phrases })
        for (const ImportEntry& entry : *list)
            shown << entry.headword + " — " + entry.translation;
    EXPECT_EQ(shown, QStringList({ "hold on to — v. agarrarse a", "in front of — prep. frente a",
                                   "in other words — adv. en otras palabras" }));
    EXPECT_EQ(rows.leftOut, 3);
}

} // namespace

namespace {

QStringList shownRows(const ApertiumRows& rows)
{
    QStringList shown;
    for (const auto* list : { &rows.entries, &rows.phrases })
        for (const ImportEntry& entry : *list)
            shown << entry.headword + " — " + entry.translation;
    return shown;
}

} // namespace

// A pair that reads the same is kept where both languages know the word
// and it is no name or abbreviation; a lexicon tag is never a translation;
// pronouns show the generated form, whatever their lemma, and an English
// reflexive reads as Spanish says it.
TEST(ApertiumRows, CognatesPronounsAndTags)
{
    const std::vector<ApertiumPair> pairs = {
        { "piano", { "n" }, "piano", { "n", "m" } },
        { "natural", { "adj" }, "natural", { "adj", "mf" } },
        { "ikastola", { "n" }, "ikastola", { "n", "f" } },          // no English word
        { "Madrid", { "np", "loc" }, "Madrid", { "np", "loc" } },   // a name
        { "DVD", { "n", "acr" }, "DVD", { "n", "acr", "m" } },      // an abbreviation
        { "prpers", { "prn", "subj", "p3", "mf", "pl" }, "prpers", { "prn", "tn", "p3", "m", "pl" }, "they", "ellos" },
        { "prpers", { "prn", "subj", "p3", "mf", "pl" }, "prpers", { "prn", "tn", "p3", "f", "pl" }, "they", "ellas" },
        { "prpers", { "prn", "obj", "p3", "mf", "pl" }, "prpers", { "prn", "pro", "p3", "mf", "pl" } }, // no form made
        { "this", { "prn", "tn", "mf", "pl" }, "este", { "prn", "tn", "f", "pl" }, "these", "estas" },
        { "herself", { "prn", "ref", "p3", "f", "sg" }, "prpers", { "prn", "tn", "p3", "f", "sg" }, "herself", "ella" },
        { "themselves", { "prn", "ref", "p3", "mf", "pl" }, "prpers", { "prn", "tn", "p3", "m", "pl" }, "themselves",
          "ellos" },
    };
    const std::set<QString> known = { "piano", "natural" };
    const ApertiumRows rows = apertiumRows(pairs, [&](const QString& word) { return known.count(word) > 0; });
    EXPECT_EQ(shownRows(rows), QStringList({ "herself — pron. 1. ella misma; 2. se (reflexive)",
                                             "natural — adj. natural", "piano — n. piano",
                                             "themselves — pron. 1. ellos mismos; 2. se (reflexive)",
                                             "these — pron. estas", "they — pron. 1. ellas; 2. ellos" }));
    EXPECT_EQ(rows.reasons.at("kept: reads the same, a word of both languages"), 2);
    EXPECT_EQ(rows.reasons.at("left out: a lexicon tag, not a word"), 1);
    // Without knowing the languages' words, no pair that reads the same stays.
    EXPECT_FALSE(shownRows(apertiumRows(pairs)).contains("piano — n. piano"));
    EXPECT_TRUE(isLexiconTag("prpers"));
    EXPECT_FALSE(isLexiconTag("time"));
}
