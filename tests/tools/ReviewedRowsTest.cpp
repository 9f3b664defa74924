// The reviewed list takes out just the translations it names, as shown in
// each book (behind a part-of-speech mark of one word or more), says which
// of its lines matched no row and which package versions differ from the
// ones it was read against; a malformed list, a verdict none of wrong,
// unreadable and form, or an alternative named twice stops the import.
#include "tests/support/FileBytes.h"
#include "tools/importer/Books.h"
#include "tools/importer/ImportEntry.h"
#include "tools/importer/ImportError.h"
#include "tools/importer/ReviewedRows.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const Book& mainDictionary = wordBook(BookSource::FreeDict, Language::English);
const Book& spanishEnglish = wordBook(BookSource::FreeDict, Language::Spanish);
const Book& englishSpanishApertium = wordBook(BookSource::Apertium, Language::English);
const Book& spanishEnglishApertium = wordBook(BookSource::Apertium, Language::Spanish);
const Book& phraseBookFreeDict = phraseBook(BookSource::FreeDict);
const Book& phraseBookApertium = phraseBook(BookSource::Apertium);

TEST(ReviewedRows, TakesOutTheNamedTranslationsAsEachBookShowsThem)
{
    ReviewedRows reviewed;
    reviewed.add(spanishEnglish, "mantequilla", "blueberry");
    reviewed.add(spanishEnglish, "tela", "1. bit");
    reviewed.add(spanishEnglish, "tela", "lump");
    reviewed.add(spanishEnglish, "tela", "piece");
    reviewed.add(mainDictionary, "rumor", "*");
    reviewed.add(englishSpanishApertium, "hereby", "de ahora en adelante");
    reviewed.add(spanishEnglishApertium, "banco", "n. bench");
    reviewed.add(spanishEnglishApertium, "Nicosia", "Nikosea");
    reviewed.add(phraseBookApertium, "Super Puma", "prop. n. Super Cougar");
    reviewed.add(phraseBookApertium, "dar", "prop. n. give");
    reviewed.add(mainDictionary, "give", "dar (algo, a alguien)");
    const struct {
        const Book* book;
        const char* headword;
        const char* translation;
        ReviewedRows::Kept kept;
        const char* shown;
    } cases[] = {
        {&spanishEnglish, "mantequilla", "1. butter; 2. blueberry", ReviewedRows::Kept::Some, "butter"},
        {&spanishEnglish, "tela", "1. bit, lump, piece; 2. cloth, material", ReviewedRows::Kept::Some,
         "cloth, material"},
        {&spanishEnglish, "tela", "bit, cloth", ReviewedRows::Kept::Some, "cloth"},
        {&mainDictionary, "rumor", "hambre", ReviewedRows::Kept::None, ""},
        {&englishSpanishApertium, "hereby", "adv. de ahora en adelante", ReviewedRows::Kept::None, ""},
        {&spanishEnglishApertium, "banco", "n. 1. bank; 2. bench; 3. shoal", ReviewedRows::Kept::Some,
         "n. 1. bank; 2. shoal"},
        {&spanishEnglishApertium, "banco", "n. 1. bank; 2. bench", ReviewedRows::Kept::Some, "n. bank"},
        // A mark of two words is a mark too.
        {&spanishEnglishApertium, "Nicosia", "prop. n. Nikosea", ReviewedRows::Kept::None, ""},
        {&phraseBookApertium, "Super Puma", "prop. n. Super Cougar", ReviewedRows::Kept::None, ""},
        {&spanishEnglishApertium, "Nicosia", "prop. n. 1. Nicosia; 2. Nikosea", ReviewedRows::Kept::Some,
         "prop. n. Nicosia"},
        // Only a label the rows are given is a mark: "prop." alone is not one.
        {&phraseBookApertium, "dar", "v. prop. give", ReviewedRows::Kept::All, "v. prop. give"},
        // A bracket's commas are inside its alternative.
        {&mainDictionary, "give", "1. entregar, dar (algo, a alguien); 2. ceder", ReviewedRows::Kept::Some,
         "1. entregar; 2. ceder"},
        // Another book, another headword or a translation only alike: untouched.
        {&phraseBookFreeDict, "mantequilla", "blueberry", ReviewedRows::Kept::All, "blueberry"},
        {&spanishEnglish, "Mantequilla", "blueberry", ReviewedRows::Kept::All, "blueberry"},
        {&spanishEnglish, "mantequilla", "blueberry jam", ReviewedRows::Kept::All, "blueberry jam"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book->name.toStdString() + " / " + c.translation);
        ImportEntry entry{c.headword, c.translation, QString()};
        EXPECT_EQ(reviewed.apply(entry, *c.book), c.kept);
        if (c.kept != ReviewedRows::Kept::None)
            EXPECT_EQ(entry.translation, c.shown);
    }
}

// A pair judged wrong one way round is wrong the other way round too, in
// the books of the other language (either, for a phrase book's line); the
// list counts those apart, and a line used so has matched.
TEST(ReviewedRows, TakesOutAPairJudgedWrongTheOtherWayRound)
{
    ReviewedRows reviewed;
    reviewed.add(mainDictionary, "inducement", "lugar");
    reviewed.add(spanishEnglish, "alguien", "some");
    reviewed.add(phraseBookFreeDict, "get up", "levantar");
    reviewed.add(mainDictionary, "rumor", "*");
    // A right pair shown wrongly in its row ("santo — adj. saint") keeps the other way round.
    reviewed.add(spanishEnglishApertium, "santo", "saint", {}, ReviewedRows::Judged::FormThere);
    const struct {
        const Book* book;
        const char* headword;
        const char* translation;
        ReviewedRows::Kept kept;
        const char* shown;
        int otherWay;
    } cases[] = {
        {&spanishEnglish, "lugar", "1. place; 2. occasion, inducement", ReviewedRows::Kept::Some, "1. place; 2. occasion", 1},
        {&spanishEnglishApertium, "lugar", "n. 1. place; 2. Inducement", ReviewedRows::Kept::Some, "n. place", 1},
        {&mainDictionary, "some", "1. cierto, alguno, alguien; 2. unos", ReviewedRows::Kept::Some,
         "1. cierto, alguno; 2. unos", 1},
        {&englishSpanishApertium, "Some", "det. alguien", ReviewedRows::Kept::None, "", 1},
        {&spanishEnglish, "levantar", "lift, get up", ReviewedRows::Kept::Some, "lift", 1},
        // The same language's books: the list's own line, or nothing.
        {&englishSpanishApertium, "lugar", "n. inducement", ReviewedRows::Kept::All, "n. inducement", 0},
        {&spanishEnglish, "some", "alguien", ReviewedRows::Kept::All, "alguien", 0},
        // A whole row judged wrong names no pair.
        {&spanishEnglish, "hambre", "rumor", ReviewedRows::Kept::All, "rumor", 0},
        {&spanishEnglishApertium, "santo", "adj. saint, holy", ReviewedRows::Kept::Some, "adj. holy", 0},
        {&englishSpanishApertium, "saint", "n. santo", ReviewedRows::Kept::All, "n. santo", 0},
        {&mainDictionary, "saint", "santo, santa", ReviewedRows::Kept::All, "santo, santa", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book->name.toStdString() + " / " + c.headword + " / " + c.translation);
        ImportEntry entry{c.headword, c.translation, QString()};
        int otherWay = 0;
        EXPECT_EQ(reviewed.apply(entry, *c.book, &otherWay), c.kept);
        EXPECT_EQ(otherWay, c.otherWay);
        if (c.kept != ReviewedRows::Kept::None)
            EXPECT_EQ(entry.translation, c.shown);
    }
    // A translation judged wrong the other way round joins no row either.
    EXPECT_TRUE(reviewed.matchWrongLine(spanishEnglish, "lugar", "inducement"));
    EXPECT_FALSE(reviewed.matchWrongLine(spanishEnglish, "lugar", "place"));
    EXPECT_EQ(reviewed.unmatched(), QStringList{ "Main Dictionary\trumor\t*" });
}

TEST(ReviewedRows, ReadsItsFileAndRefusesAMalformedLine)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("reviewed.tsv");
    auto write = [&](const QByteArray& text) { testsupport::writeAll(path, text); };
    write("# book\theadword\talternative\tverdict\tnote\n\n"
          "Main Dictionary\tintimate\tc\xC3\xB3modo\twrong\t\"\xC3\xADntimo\"\n"
          "Spanish-English (Apertium)\tsanto\tsaint\tform\tthe noun's mark\n");
    ReviewedRows reviewed = ReviewedRows::load(path);
    ImportEntry entry{"intimate", QString::fromUtf8("c\xC3\xB3modo, \xC3\xADntimo"), QString()};
    EXPECT_EQ(reviewed.apply(entry, mainDictionary), ReviewedRows::Kept::Some);
    EXPECT_EQ(entry.translation, QString::fromUtf8("\xC3\xADntimo"));
    // "wrong" holds the other way round too, "form" its own row alone.
    ImportEntry comfortable{QString::fromUtf8("c\xC3\xB3modo"), "intimate, comfortable", QString()};
    EXPECT_EQ(reviewed.apply(comfortable, spanishEnglish), ReviewedRows::Kept::Some);
    ImportEntry saint{"saint", "n. santo", QString()};
    EXPECT_EQ(reviewed.apply(saint, englishSpanishApertium), ReviewedRows::Kept::All);
    ImportEntry santo{"santo", "adj. saint", QString()};
    EXPECT_EQ(reviewed.apply(santo, spanishEnglishApertium), ReviewedRows::Kept::None);

    write("Main Dictionary\tintimate\n");
    EXPECT_THROW(ReviewedRows::load(path), ImportError);
    // A verdict none of the three would take a right pair out both ways round, unseen.
    for (const QByteArray verdict : { "wrnog", "Wrong", "", " " }) {
        SCOPED_TRACE(verdict.toStdString());
        write("# book\theadword\talternative\tverdict\n"
              "Main Dictionary\tintimate\tc\xC3\xB3modo\t" + verdict + "\tnote\n");
        try {
            ReviewedRows::load(path);
            ADD_FAILURE() << "not refused";
        } catch (const ImportError& e) {
            EXPECT_NE(std::string(e.what()).find("reviewed.tsv:2"), std::string::npos) << e.what();
        }
    }
    write("Main Dictionary\tintimate\tc\xC3\xB3modo\n");
    EXPECT_THROW(ReviewedRows::load(path), ImportError);
    // A book the import does not write would match nothing, silently.
    write("Main Dictionary (old)\tintimate\tc\xC3\xB3modo\twrong\n");
    EXPECT_THROW(ReviewedRows::load(path), ImportError);
    EXPECT_THROW(ReviewedRows::load(dir.filePath("missing.tsv")), ImportError);
}

TEST(ReviewedRows, RefusesAnAlternativeListedTwice)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("reviewed.tsv");
    // The second line of each pair names what the first does, as the rows are matched.
    const char* twice[][2] = {
        {"Main Dictionary\trather\tpoco\twrong\tlittle", "Main Dictionary\trather\tpoco\twrong\tsmall"},
        {"Spanish-English\ttardar\t*\twrong\ta", "Spanish-English\ttardar\t*\twrong\tb"},
        {"Spanish-English\ttela\tbit\twrong", "Spanish-English\ttela\t2. bit\twrong"},
        {"Spanish-English (Apertium)\tNicosia\tNikosea\twrong", "Spanish-English (Apertium)\tNicosia\tprop. n. Nikosea\twrong"},
    };
    for (const auto& pair : twice) {
        SCOPED_TRACE(pair[1]);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("# comment\n") + pair[0] + "\n" + pair[1] + "\n");
        file.close();
        try {
            ReviewedRows::load(path);
            ADD_FAILURE() << "not refused";
        } catch (const ImportError& e) {
            const std::string said = e.what();
            EXPECT_NE(said.find("reviewed.tsv:3"), std::string::npos) << said;
            EXPECT_NE(said.find("reviewed.tsv:2"), std::string::npos) << said;
        }
    }
    // Another book, headword or alternative is another line.
    ReviewedRows reviewed;
    reviewed.add(mainDictionary, "rather", "poco");
    EXPECT_NO_THROW(reviewed.add(phraseBookFreeDict, "rather", "poco"));
    EXPECT_NO_THROW(reviewed.add(mainDictionary, "Rather", "poco"));
    EXPECT_NO_THROW(reviewed.add(mainDictionary, "rather", "poquito"));
}

TEST(ReviewedRows, SaysWhichLinesMatchedNoRow)
{
    ReviewedRows reviewed;
    reviewed.add(mainDictionary, "rather", "poco", "list:3");
    reviewed.add(mainDictionary, "rather", "algo", "list:4");
    reviewed.add(mainDictionary, "gone", "*", "list:5");
    reviewed.add(spanishEnglishApertium, "Nicosia", "Nikosea", "list:6");
    reviewed.add(englishSpanishApertium, "Nikosea", "*", "list:7");
    reviewed.add(spanishEnglish, "tela", "bit", "list:8");
    EXPECT_EQ(reviewed.unmatched().size(), 6);

    const struct {
        const Book* book;
        const char* headword;
        const char* translation;
    } rows[] = {
        {&mainDictionary, "rather", "bastante, poco"},
        {&spanishEnglishApertium, "Nicosia", "prop. n. Nikosea"},
        {&spanishEnglish, "tela", "1. bit, lump; 2. cloth"},
        {&spanishEnglish, "tela", "cloth"}, // a row with nothing to take out matches no line
    };
    for (const auto& row : rows) {
        ImportEntry entry{row.headword, row.translation, QString()};
        reviewed.apply(entry, *row.book);
    }
    EXPECT_EQ(reviewed.unmatched(),
              QStringList({"list:4: Main Dictionary\trather\talgo", "list:5: Main Dictionary\tgone\t*",
                           "list:7: English-Spanish (Apertium)\tNikosea\t*"}));
}

TEST(ReviewedRows, WarnsOfVersionsOtherThanTheOnesItWasReadAgainst)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("reviewed.tsv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# Translations judged wrong\n"
               "# read against: apertium-eng-spa 0.8.1-2, dict-freedict-eng-spa 2022.04.21-1\n"
               "Main Dictionary\trather\tpoco\twrong\n");
    file.close();
    const ReviewedRows reviewed = ReviewedRows::load(path);
    EXPECT_EQ(reviewed.readAgainst(), (ReviewedRows::Versions{{"apertium-eng-spa", "0.8.1-2"},
                                                              {"dict-freedict-eng-spa", "2022.04.21-1"}}));

    const struct {
        const char* installed; // as dpkg-query prints it
        QStringList said;
    } cases[] = {
        {"apertium-eng-spa 0.8.1-2, dict-freedict-eng-spa 2022.04.21-1, ", {}},
        {"dict-freedict-eng-spa 2022.04.21-1, apertium-eng-spa 0.8.1-2, dict-freedict-spa-eng 1", {}},
        {"", {}}, // versions not known: nothing to compare
        {"apertium-eng-spa 0.9.0-1, dict-freedict-eng-spa 2022.04.21-1",
         {"the reviewed list was read against apertium-eng-spa 0.8.1-2, installed is 0.9.0-1: its rows may no "
          "longer be the ones judged"}},
        {"apertium-eng-spa 0.8.1-2",
         {"the reviewed list was read against dict-freedict-eng-spa 2022.04.21-1, installed is none: its rows "
          "may no longer be the ones judged"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.installed);
        EXPECT_EQ(reviewed.versionWarnings(ReviewedRows::parseVersions(c.installed)), c.said);
    }
    EXPECT_EQ(ReviewedRows().versionWarnings(ReviewedRows::parseVersions("apertium-eng-spa 0.8.1-2")),
              QStringList{"the reviewed list names no package versions it was read against"});
}

} // namespace
