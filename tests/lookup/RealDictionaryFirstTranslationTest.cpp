// The dictionary the set-up imports, read for what a learner reads first:
// the first translation of a word's own entry (its first row, found with
// "equal" in the books of its language) is its everyday sense, for a table
// of words a rare sense once led and for the everyday words of
// tests/data/everyday-first-*.tsv, each with the translations a bilingual
// reader accepts there. Skipped when no imported dictionary is there.
#include "lookup/EIdb.h"
#include "lookup/LookupQuery.h"
#include "lookup/LookupSelect.h"
#include "tests/lookup/BuiltDictionaryFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

class RealDictionaryFirstTranslation : public BuiltDictionaryFixture
{
protected:
    void SetUp() override
    {
        BuiltDictionaryFixture::SetUp();
        if (IsSkipped())
            return;
        auto cursor = db.SqlSelect(QStringLiteral("SELECT RecID, bookName FROM books"));
        for (bool on = cursor->FirstRecord(); on; on = cursor->NextRecord()) {
            const testsupport::Headwords holds = testsupport::headwordsOf(cursor->VarCharField(2).GetString());
            const qint32 book = cursor->VarCharField(1).GetString().toInt();
            if (holds == testsupport::Headwords::Both)
                phraseBooks << book;
            else
                ownBooks[holds == testsupport::Headwords::English ? 0 : 1] << book;
        }
    }

    // The first translation of the word's first row in the books of its
    // language (and the phrase books, which hold both languages' phrases),
    // as "equal" shows them; none without such a row.
    QString firstTranslation(const QString& word, bool english, bool withPhrases = false)
    {
        const QString folded = LookupQuery::fold(LookupQuery::escapeString(word));
        QList<qint32> books = ownBooks[english ? 0 : 1];
        if (withPhrases)
            books += phraseBooks;
        auto cursor = LookupSelect::rows(db, folded, SearchKind::Equal, books, 120);
        for (bool on = cursor->FirstRecord(); on; on = cursor->NextRecord())
            if (cursor->VarCharField(1).GetString().compare(word, Qt::CaseInsensitive) == 0)
                return firstOf(cursor->VarCharField(3).GetString());
        return {};
    }

    // Without the part-of-speech mark, the sense number and notes in brackets.
    static QString firstOf(const QString& translation)
    {
        static const QRegularExpression lead(QStringLiteral("^(?:[a-z]+\\. )*(?:1\\. )?"));
        static const QRegularExpression note(QStringLiteral("\\([^)]*\\)"));
        QString first = translation;
        first.remove(lead);
        first = first.left(first.indexOf(QRegularExpression(QStringLiteral(", |; "))));
        first.remove(note);
        return first.simplified();
    }

    // The share of a list's words (in tests/data) whose first translation is
    // one the reader accepts, and the others as "word — first".
    struct Reading
    {
        int words = 0;
        QStringList otherwise;
        double everyday() const { return words ? 100.0 * (words - otherwise.size()) / words : 0.0; }
    };
    Reading read(const QString& file, bool withPhrases = false)
    {
        Reading reading;
        QFile list(QDir(QStringLiteral(DICT_TEST_DATA_DIR)).filePath(file));
        EXPECT_TRUE(list.open(QIODevice::ReadOnly)) << file.toStdString();
        const bool english = file.contains(QStringLiteral("english"));
        for (const QString& line : QString::fromUtf8(list.readAll()).split(u'\n')) {
            if (line.trimmed().isEmpty() || line.startsWith(u'#'))
                continue;
            // word, accepted firsts and, in a reading, the reader's verdict
            const QStringList fields = line.split(u'\t');
            EXPECT_GE(fields.size(), 2) << line.toStdString();
            if (fields.size() < 2)
                continue;
            ++reading.words;
            const QString first = firstTranslation(fields[0], english, withPhrases);
            if (!fields[1].split(u'|').contains(first, Qt::CaseInsensitive))
                reading.otherwise << fields[0] + QStringLiteral(" — ") + (first.isEmpty() ? QStringLiteral("(no row)") : first);
        }
        return reading;
    }

    void expectEveryday(const char* file, double atLeast, bool withPhrases = false)
    {
        const Reading reading = read(QString::fromUtf8(file), withPhrases);
        ASSERT_GT(reading.words, 0) << file;
        RecordProperty(file, QString::number(reading.everyday(), 'f', 1).toStdString());
        EXPECT_GE(reading.everyday(), atLeast) << file << ": " << reading.otherwise.join(", ").toStdString();
    }

    QList<qint32> ownBooks[2];
    QList<qint32> phraseBooks;
};

TEST_F(RealDictionaryFirstTranslation, ARareSenseNoLongerLeads)
{
    struct Case
    {
        const char* word;
        bool english;
        const char* first;
    };
    const Case cases[] = {
        { "bed", true, "cama" },      { "niño", false, "child" },   { "cerveza", false, "beer" },
        { "madre", false, "mother" }, { "make", true, "hacer" },    { "want", true, "querer" },
        { "eat", true, "comer" },     { "comer", false, "eat" },    { "empresa", false, "company" },
        { "rico", false, "rich" },    { "drive", true, "conducir" }, { "hacer", false, "do" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(firstTranslation(QString::fromUtf8(c.word), c.english), QString::fromUtf8(c.first)) << c.word;
}

// Words whose first translation a second vote of one source, a look-alike,
// a re-sorted reader's row, a row lacking the everyday sense or the name of
// a part-of-speech mark once chose; each with what a bilingual reader
// accepts first.
TEST_F(RealDictionaryFirstTranslation, TheEverydaySenseLeadsWhereTheSourcesOnceMisled)
{
    struct Case
    {
        const char* word;
        bool english;
        const char* accepted; // "a|b"
    };
    const Case cases[] = {
        // Apertium's pair counted once, both ways round.
        { "warm", true, "caliente|cálido|caluroso" }, { "almuerzo", false, "lunch" },
        { "topical", true, "actual|de actualidad" },  { "rim", true, "borde|canto" },
        { "ingenuo", false, "naïve|naive|ingenuous" }, { "pardo", false, "brown" },
        { "Frenchman", true, "francés" },             { "Biscay", true, "Vizcaya" },
        { "accurate", true, "preciso|exacto|correcto" }, { "enter", true, "entrar" },
        { "notorio", false, "well-known|evident|obvious" },
        // Ties go to the commoner word, not the look-alike.
        { "work", true, "trabajo|trabajar" },         { "need", true, "necesitar" },
        { "plane", true, "avión" },                   { "conducir", false, "drive" },
        // The reader's rows keep the reader's order.
        { "yours", true, "tuyo" },                    { "suya", false, "his" },
        // The everyday sense joins the row that lacks it, whatever its mark.
        { "lugar", false, "place" },                  { "este", false, "this" },
        { "this", true, "este|esto" },
        // The masculine article before the feminine.
        { "the", true, "el" },
        // The commoner part of speech first.
        { "nuestro", false, "our" },                  { "home", true, "casa|hogar" },
        // Everyday senses no source gives first: the reader's list has them.
        { "hair", true, "pelo" },                     { "profesor", false, "teacher" },
    };
    for (const Case& c : cases) {
        const QString first = firstTranslation(QString::fromUtf8(c.word), c.english);
        EXPECT_TRUE(QString::fromUtf8(c.accepted).split(u'|').contains(first)) << c.word << " — " << first.toStdString();
    }
}

// Words a second vote of FreeDict once decided (its two files carry the
// same pairs both ways), and rows whose reader's sense once came last.
TEST_F(RealDictionaryFirstTranslation, OneVotePerSourceAndTheReadersSenseFirst)
{
    struct Case
    {
        const char* word;
        bool english;
        const char* accepted; // "a|b"
    };
    const Case cases[] = {
        { "while", true, "mientras" },   { "whisper", true, "susurrar" },
        { "toilet", true, "retrete|inodoro|váter|baño|servicio|aseo" },
        { "toward", true, "hacia" },     { "towards", true, "hacia" },
        { "salvo", false, "except|except for" }, { "so", true, "así|tan" },
        { "cuidar", false, "take care of|look after" }, { "carretera", false, "road" },
        { "fair", true, "justo" },       { "course", true, "curso" },
    };
    for (const Case& c : cases) {
        const QString first = firstTranslation(QString::fromUtf8(c.word), c.english);
        EXPECT_TRUE(QString::fromUtf8(c.accepted).split(u'|').contains(first)) << c.word << " — " << first.toStdString();
    }
}

TEST_F(RealDictionaryFirstTranslation, EverydayWordsShowTheirEverydaySenseFirst)
{
    for (const char* file : { "everyday-first-english.tsv", "everyday-first-spanish.tsv" })
        expectEveryday(file, 97.0);
}

// Words chosen apart from the lists the ordering was first checked on.
TEST_F(RealDictionaryFirstTranslation, ASecondReadingShowsTheEverydaySenseFirst)
{
    for (const char* file : { "everyday-reading-english.tsv", "everyday-reading-spanish.tsv" })
        expectEveryday(file, 98.0);
}

// "despertarse", "wake up", "be called": the verbs a learner types as the
// language says them, each with an entry of its own and its everyday sense
// first.
TEST_F(RealDictionaryFirstTranslation, PronominalAndPhrasalVerbsShowTheirEverydaySense)
{
    for (const char* file : { "everyday-verbs-spanish.tsv", "everyday-verbs-english.tsv" })
        expectEveryday(file, 98.0, true);
}

// Words and verbs a reader chose apart from every list above and wrote down
// before reading the dictionary: each must have an entry of its own with an
// accepted first translation.
TEST_F(RealDictionaryFirstTranslation, AFreshReadingShowsTheEverydaySenseFirst)
{
    for (const char* file : { "fresh-reading-english.tsv", "fresh-reading-spanish.tsv" })
        expectEveryday(file, 98.0);
}

TEST_F(RealDictionaryFirstTranslation, FreshlyChosenVerbsShowTheirEverydaySense)
{
    for (const char* file : { "fresh-verbs-spanish.tsv", "fresh-verbs-english.tsv" })
        expectEveryday(file, 98.0, true);
}

} // namespace
