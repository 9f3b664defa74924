// The supplementary list gives a row its further sense (of the same
// part-of-speech mark in an Apertium book) or a row of its own, or puts
// translations the row holds first, says which
// lines gave nothing, and refuses a malformed list or a line given twice.
#include "tests/support/FileBytes.h"
#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/Books.h"
#include "tools/importer/ImportError.h"
#include "tools/importer/ReaderList.h"
#include "tools/importer/RowText.h"
#include "tools/importer/SupplementaryRows.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const Book& kMain = wordBook(BookSource::FreeDict, Language::English);
const Book& kSpanishEnglish = wordBook(BookSource::FreeDict, Language::Spanish);
const Book& kEnglishApertium = wordBook(BookSource::Apertium, Language::English);
const Book& kSpanishApertium = wordBook(BookSource::Apertium, Language::Spanish);
// The books imported, by the index the rows give.
const std::vector<const Book*> kImportedBooks = { &kMain, &kSpanishEnglish, &kEnglishApertium,
                                          &kSpanishApertium };

TEST(SupplementaryRows, ExtendsTheRowPutsItInTheReadersOrderOrAddsOne)
{
    constexpr int kLast = ReaderSense::kAfterTheRows;
    const struct
    {
        const Book& book;
        const char* headword;
        const char* translation;
        int place;
    } lines[] = {
        { kEnglishApertium, "remember", "v. acordarse", 1 }, { kSpanishApertium, "acordarse", "v. remember", 1 },
        { kSpanishEnglish, "conmigo", "with me", 1 },        { kSpanishEnglish, "pelo", "fur", kLast },
        { kSpanishEnglish, "conmigo", "along with me", kLast }, // onto the row a line above added
        { kEnglishApertium, "mine", "pron. mía", 1 },        { kMain, "that", "ese, eso", 1 },
        { kSpanishEnglish, "dirigir", "1. address; 2. head for", 2 }, // numbered onto numbered
        { kSpanishEnglish, "espacio", "space", 1 }, // held already: put first
        { kMain, "usual", "habitual, común", 1 },
        { kSpanishEnglish, "resolver", "1. solve, resolve; 2. decide", 1 }, // every translation of the row: in its place
        { kMain, "house", "casa", 1 }, // first already: kept so
        { phraseBook(BookSource::FreeDict), "with me", "conmigo", 1 }, // no such book imported
        { kMain, "that", "ese", 1 }, // reads so already, the reader's by a line above: changes nothing
    };
    SupplementaryRows supplementary;
    for (size_t i = 0; i < std::size(lines); ++i)
        supplementary.add(lines[i].book, lines[i].headword, lines[i].translation, QStringLiteral("list:%1").arg(i + 1),
                          lines[i].place);
    std::vector<BookRow> rows = {
        { { "remember", "v. recordar", {} }, 2 },
        { { "mine", "n. mina", {} }, 2 },
        { { "mine", "pron. 1. el mío; 2. la mía", {} }, 2 },
        { { "pelo", "1. hair; 2. coat", {} }, 1 },
        { { "that", "que, cual", {} }, 0 },
        { { "house", "casa, hogar", {} }, 0 },
        { { "dirigir", "1. direct; 2. manage", {} }, 1 },
        { { "espacio", "room, space", {} }, 1 },
        { { "usual", "1. general; 2. común; 3. habitual, corriente", {} }, 0 },
        { { "resolver", "decide", {} }, 1 },
    };
    QStringList added;
    const SupplementaryRows::Applied applied =
        supplementary.applyTo(rows, kImportedBooks, [&](BookRow& row) { added << row.entry.headword; });
    EXPECT_EQ(applied.added, 2);
    EXPECT_EQ(applied.extended, 6);
    EXPECT_EQ(applied.reordered, 4);
    EXPECT_EQ(applied.readSo, 1);
    EXPECT_EQ(added, QStringList({ "acordarse", "conmigo" }));
    // A line's senses go to its place (first unless it says otherwise), and
    // the row notes them as the reader's, with that place.
    const struct
    {
        const char* translation;
        size_t book;
        const char* reader; // the reader's senses, "sense@place|…"
    } shown[] = {
        { "v. 1. acordarse; 2. recordar", 2, "acordarse@1" }, { "n. mina", 2, "" },
        { "pron. 1. mía; 2. el mío; 3. la mía", 2, "mía@1" }, { "1. hair; 2. coat; 3. fur", 1, "fur@0" },
        { "1. ese, eso; 2. que, cual", 0, "ese, eso@1" },    { "casa, hogar", 0, "casa@1" },
        { "1. direct; 2. address; 3. head for; 4. manage", 1, "address@2|head for@3" },
        { "space, room", 1, "space@1" },
        { "1. habitual, común; 2. general; 3. corriente", 0, "habitual, común@1" },
        { "1. solve, resolve; 2. decide", 1, "solve, resolve@1|decide@2" },
        { "v. remember", 3, "remember@1" },                  { "1. with me; 2. along with me", 1, "with me@1|along with me@0" },
    };
    ASSERT_EQ(rows.size(), std::size(shown));
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].entry.translation, QString::fromUtf8(shown[i].translation)) << rows[i].entry.headword.toStdString();
        EXPECT_EQ(rows[i].book, shown[i].book) << rows[i].entry.headword.toStdString();
        QStringList reader;
        for (const ReaderSense& sense : rows[i].readerSenses)
            reader << sense.synonyms.join(", ") + u'@' + QString::number(sense.place);
        EXPECT_EQ(reader.join(u'|'), QString::fromUtf8(shown[i].reader)) << rows[i].entry.headword.toStdString();
    }
    ASSERT_EQ(applied.unused.size(), 2);
    EXPECT_TRUE(applied.unused[0].startsWith("list:13: ")) << applied.unused[0].toStdString();
    EXPECT_EQ(applied.unused[1], "list:14: the row reads so already and is the reader's");
    // What each line did, as --explain tells it.
    QStringList done;
    for (const SupplementaryRows::Applied::Done& line : applied.done)
        done << QString::number(line.book) + u'|' + line.headword + u'|' + line.said;
    EXPECT_EQ(done.mid(0, 5), QStringList({ "2|remember|list:1: \"acordarse\" added as a sense at its place",
                                            "3|acordarse|list:2: a row of its own",
                                            "1|conmigo|list:3: a row of its own",
                                            "1|pelo|list:4: \"fur\" added as a sense at its place",
                                            "1|conmigo|list:5: \"along with me\" added as a sense at its place" }));
    EXPECT_EQ(done.value(11), "0|house|list:12: kept in the order it has (\"casa\" at its place)");
    EXPECT_EQ(done.size(), 12);
}

TEST(SupplementaryRows, ReadsItsFileAndRefusesAMalformedLineOrOneGivenTwice)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("supplementary.tsv");
    auto write = [&](const QByteArray& text) { testsupport::writeAll(path, text); };
    write("# book\theadword\ttranslation\tnote\n\nSpanish-English\tconmigo\twith me\tcon + m\xC3\xAD\n"
          "Spanish-English\tpelo\tfur\t\tlast\nSpanish-English\tpelo\tcoat\tsecond\t2\n");
    const SupplementaryRows read = SupplementaryRows::load(path);
    ASSERT_EQ(read.size(), 3);
    EXPECT_EQ(read.lines()[0].place, 1);
    EXPECT_EQ(read.lines()[1].place, ReaderSense::kAfterTheRows);
    EXPECT_EQ(read.lines()[2].place, 2);
    for (const char* place : { "second", "0", "-1" }) {
        write(QByteArray("Spanish-English\tpelo\tfur\t\t") + place + '\n');
        EXPECT_THROW(SupplementaryRows::load(path), ImportError) << place;
    }
    write("Spanish-English\tconmigo\n");
    EXPECT_THROW(SupplementaryRows::load(path), ImportError);
    write("Spanish English\tconmigo\twith me\n");
    EXPECT_THROW(SupplementaryRows::load(path), ImportError);
    write("Spanish-English\tconmigo\twith me\nSpanish-English\tconmigo\twith me\tagain\n");
    try {
        SupplementaryRows::load(path);
        ADD_FAILURE() << "not refused";
    } catch (const ImportError& e) {
        EXPECT_NE(std::string(e.what()).find("supplementary.tsv:1"), std::string::npos) << e.what();
    }
    EXPECT_THROW(SupplementaryRows::load(dir.filePath("missing.tsv")), ImportError);
}


// The reader's two lists never contradict each other: no supplementary line
// gives a translation the reviewed list strikes in that row ("cuidar —
// take care", struck as the wrong form, given back by a line), or judges
// wrong the other way round. A line with a part-of-speech mark may give
// what a `form` line strikes: that line struck it under a wrong mark.
TEST(SupplementaryRows, NoLineGivesWhatTheReviewedListStrikes)
{
    const QDir lists(QStringLiteral(DICT_TEST_DATA_DIR "/../../tools/importer"));
    QHash<QString, QString> struck; // book, headword, alternative → verdict
    QSet<QString> wrongBackwards;   // language, alternative, headword (small letters)
    readReaderList(lists.filePath("reviewed-rows.tsv"), { "book", "headword", "alternative", "verdict" },
                   [&](const ReaderListLine& line) {
                       QString alternative = line.fields[2].trimmed();
                       alternative.remove(0, partOfSpeechMark(alternative).size());
                       alternative.remove(QRegularExpression(QStringLiteral("^\\d+\\. ")));
                       const QString verdict = line.fields[3].trimmed();
                       struck.insert(line.book.name + u'\t' + line.fields[1] + u'\t' + alternative, verdict);
                       if (verdict == u"form" || alternative == u"*")
                           return;
                       for (const Language language : { Language::English, Language::Spanish })
                           if (line.book.language != language)
                               wrongBackwards.insert(QString::number(int(language)) + u'\t' + alternative.toLower()
                                                     + u'\t' + line.fields[1].toLower());
                   });
    QStringList contradicted;
    int lines = 0;
    readReaderList(lists.filePath("supplementary-rows.tsv"), { "book", "headword", "translation" },
                   [&](const ReaderListLine& line) {
                       ++lines;
                       QString mark;
                       const QStringList alternatives = splitAlternatives(line.fields[2].trimmed(), &mark);
                       for (const QString& alternative : alternatives) {
                           const QString verdict =
                               struck.value(line.book.name + u'\t' + line.fields[1] + u'\t' + alternative);
                           bool backwards = false;
                           for (const Language language : { Language::English, Language::Spanish })
                               backwards = backwards
                                   || ((!line.book.language || line.book.language == language)
                                       && wrongBackwards.contains(QString::number(int(language)) + u'\t'
                                                                  + line.fields[1].toLower() + u'\t'
                                                                  + alternative.toLower()));
                           if ((!verdict.isEmpty() && (verdict != u"form" || mark.isEmpty())) || backwards)
                               contradicted << line.where + QStringLiteral(": ") + line.fields[1]
                                       + QStringLiteral(" — ") + alternative;
                       }
                   });
    EXPECT_GT(lines, 0);
    EXPECT_TRUE(contradicted.isEmpty()) << contradicted.join("; ").toStdString();
}

} // namespace
