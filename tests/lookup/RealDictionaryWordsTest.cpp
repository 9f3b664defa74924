// The dictionary the set-up imports, read as a learner would: its books
// (single words before phrases), everyday words of both languages found with
// "equal" and with a headword row of their own, and a table of look-ups whose
// answers once taught wrong words.
// Skipped when no imported dictionary is there.
#include "lookup/EIdb.h"
#include "lookup/LookupQuery.h"
#include "lookup/LookupSelect.h"
#include "tests/lookup/BuiltDictionaryFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct Row
{
    QString headword;
    QString translation;
    QString book;
};

class RealDictionaryWords : public BuiltDictionaryFixture
{
protected:
    std::vector<Row> lookUp(const QString& word, SearchKind kind = SearchKind::Equal)
    {
        const QString folded = LookupQuery::fold(LookupQuery::escapeString(word));
        auto cursor = LookupSelect::rows(db, folded, kind, {}, 120);
        std::vector<Row> rows;
        for (bool on = cursor->FirstRecord(); on; on = cursor->NextRecord())
            rows.push_back({ cursor->VarCharField(1).GetString(), cursor->VarCharField(3).GetString(),
                             cursor->VarCharField(4).GetString() });
        return rows;
    }

    QStringList column(const QString& sql)
    {
        auto cursor = db.SqlSelect(sql);
        QStringList values;
        for (bool on = cursor->FirstRecord(); on; on = cursor->NextRecord())
            values << cursor->VarCharField(1).GetString();
        return values;
    }

    // The headwords, small letters, of the books of English words ("Main
    // Dictionary", "English-Spanish (Apertium)") or of Spanish ones.
    const QSet<QString>& headwords(bool english)
    {
        if (own[0].isEmpty()) {
            auto cursor = db.SqlSelect(QStringLiteral(
                "SELECT d.original, b.bookName FROM Dictionary d, books b WHERE d.myBook=b.RecID"));
            for (bool on = cursor->FirstRecord(); on; on = cursor->NextRecord()) {
                const QString book = cursor->VarCharField(2).GetString();
                const bool ofEnglish = book == u"Main Dictionary" || book.startsWith(QStringLiteral("English"));
                if (ofEnglish || book.startsWith(QStringLiteral("Spanish")))
                    own[ofEnglish ? 0 : 1].insert(cursor->VarCharField(1).GetString().toLower());
            }
        }
        return own[english ? 0 : 1];
    }

    // Percentage of the words of tests/data/<file> that "equal" finds, or
    // that have a headword row of their own in a book of their language.
    double coverage(const char* file, QStringList& missing, bool ownRow = false)
    {
        QFile list(QDir(QStringLiteral(DICT_TEST_DATA_DIR)).filePath(QString::fromUtf8(file)));
        EXPECT_TRUE(list.open(QIODevice::ReadOnly)) << file;
        int words = 0;
        for (const QString& line : QString::fromUtf8(list.readAll()).split(u'\n')) {
            const QString word = line.trimmed();
            if (word.isEmpty() || word.startsWith(u'#'))
                continue;
            ++words;
            const bool english = QString::fromUtf8(file).contains(QStringLiteral("english"));
            if (ownRow ? !headwords(english).contains(word.toLower()) : lookUp(word).empty())
                missing << word;
        }
        return words == 0 ? 0 : 100.0 * (words - missing.size()) / words;
    }

    QSet<QString> own[2];
};

bool hasWord(const QString& text, const QString& word)
{
    return text.contains(QRegularExpression(QStringLiteral("(^|[^\\p{L}])%1($|[^\\p{L}])").arg(word)));
}

TEST_F(RealDictionaryWords, BooksListWordsBeforePhrases)
{
    EXPECT_EQ(column(QStringLiteral("SELECT bookName FROM books ORDER BY RecID")),
              QStringList({ "Main Dictionary", "Spanish-English", "English-Spanish (Apertium)",
                            "Spanish-English (Apertium)", "Phrase Book", "Phrase Book (Apertium)" }));
}

TEST_F(RealDictionaryWords, EverydayWordsOfBothLanguagesAreFound)
{
    for (const char* file : { "everyday-english.txt", "everyday-spanish.txt" }) {
        QStringList missing;
        EXPECT_GE(coverage(file, missing), 98.0) << file << " misses " << missing.join(", ").toStdString();
        QStringList noRow;
        EXPECT_GE(coverage(file, noRow, true), 98.0) << file << ": no row of their own " << noRow.join(", ").toStdString();
    }
    // Words FreeDict lacks come from the Apertium dictionaries.
    for (const char* word : { "remember", "hungry", "problema", "comprar" }) {
        const std::vector<Row> rows = lookUp(QString::fromUtf8(word));
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const Row& r) { return r.book.endsWith("(Apertium)"); }))
            << word;
    }
}

// Each look-up with "equal" in all the books: a translation that must be
// there, and one that the word's own rows must not show.
TEST_F(RealDictionaryWords, LookUpsShowTheRightForms)
{
    struct Case
    {
        const char* word;
        const char* shows;    // a row's translation holds this word
        const char* never;    // no row of the word itself holds this one (nullptr: none)
    };
    const Case cases[] = {
        { "girl", "chica", "chico" },
        { "queen", "reina", "rey" },
        { "sister", "hermana", "hermano" },
        { "daughter", "hija", "hijo" },
        { "lady", "señora", "señor" },
        { "trousers", "pantalones", nullptr }, // "pantalón" is right too
        { "niña", "girl", "boy" },
        { "reina", "queen", "king" },
        { "make", "hacer", "equivocarse" },
        { "the", "el", "anteayer" },
        { "apple", "manzana", "jugodemanzana" },
        { "get", "obtener", "consequir" },              // misspelt at the source
        { "de cuando en cuando", "now", "wand" },      // "now and then", not "no wand then"
        { "por qué", "wherefore", "fore" },            // a word is not split
        // Judged wrong by a reader (a sense of another word, a false friend).
        { "mantequilla", "butter", "blueberry" },
        { "hambre", "hunger", "rumour" },
        { "constipation", "estreñimiento", "constipado" },
        { "balloon", "aeróstato", "balón" },
    };
    for (const Case& c : cases) {
        const std::vector<Row> rows = lookUp(QString::fromUtf8(c.word));
        const QString shows = QString::fromUtf8(c.shows);
        const QString never = c.never ? QString::fromUtf8(c.never) : QString();
        EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const Row& r) { return hasWord(r.translation, shows); }))
            << c.word << " should show " << c.shows;
        for (const Row& r : rows)
            EXPECT_FALSE(!never.isEmpty() && r.headword.compare(QString::fromUtf8(c.word), Qt::CaseInsensitive) == 0
                         && hasWord(r.translation, never))
                << c.word << ": " << r.headword.toStdString() << " — " << r.translation.toStdString();
    }
}

// "equal": the first row is the word itself; "begin with": the word's own
// rows come before the phrases that start with it.
TEST_F(RealDictionaryWords, TheWordItselfComesFirst)
{
    struct Case
    {
        const char* word;
        const char* first; // the word's first row shows this translation
    };
    const Case cases[] = { { "week", "semana" }, { "apple", "manzana" }, { "equal", "igual" }, { "time", "tiempo" } };
    for (const Case& c : cases) {
        const QString word = QString::fromUtf8(c.word);
        const std::vector<Row> equal = lookUp(word);
        ASSERT_FALSE(equal.empty()) << c.word;
        EXPECT_EQ(equal.front().headword, word) << c.word;
        EXPECT_TRUE(hasWord(equal.front().translation, QString::fromUtf8(c.first)))
            << c.word << ": " << equal.front().translation.toStdString();

        const std::vector<Row> begin = lookUp(word, SearchKind::BeginWith);
        const auto own = std::find_if(begin.begin(), begin.end(), [&](const Row& r) { return r.headword == word; });
        const auto phrase = std::find_if(begin.begin(), begin.end(), [](const Row& r) { return r.headword.contains(u' '); });
        EXPECT_TRUE(own != begin.end() && (phrase == begin.end() || own < phrase)) << c.word;
    }
}

TEST_F(RealDictionaryWords, NoRowIsLeftDamaged)
{
    auto cursor = db.SqlSelect(QStringLiteral("SELECT d.original, d.translated, b.bookName FROM Dictionary d, books b "
                                              "WHERE d.myBook=b.RecID"));
    const QRegularExpression loneSense(QStringLiteral("(^|\\. )1\\. "));
    const QRegularExpression capitalInside(QStringLiteral("\\p{Ll}\\p{Lu}"));
    const QStringList runTogether = { "enelextranjero", "tomarenconsideración", "mermeladademanzanas", "cruzroja",
                                      "StraitofGibraltar", "theFarEast", "ahoramismo", "alfin", "TheHague",
                                      "Year'sDay", "aday" };
    // Misspelt at the source, or split at the wrong place.
    const QStringList misspelt = { "consequir", "asalter", "atropallamiento", "digresar", "incribir", "genuinly",
                                   "kun", "seta trap", "no wand", "where fore", "en fila de a", "prpers" };
    // Each list as one expression: a whole word of it, in any case.
    auto anyOf = [](const QStringList& words) {
        return QRegularExpression(QStringLiteral("(^|[^\\p{L}])(%1)($|[^\\p{L}])").arg(words.join(u'|')),
                                  QRegularExpression::CaseInsensitiveOption);
    };
    const QRegularExpression runTogetherWord = anyOf(runTogether);
    const QRegularExpression misspeltWord = anyOf(misspelt);
    QStringList joined;
    for (bool on = cursor->FirstRecord(); on; on = cursor->NextRecord()) {
        const QString headword = cursor->VarCharField(1).GetString();
        const QString translation = cursor->VarCharField(2).GetString();
        const QString row = headword + " — " + translation;
        EXPECT_FALSE(translation.contains(loneSense) && !translation.contains(QStringLiteral("2. "))) << qPrintable(row);
        // Hyphens a keyboard cannot type; a note left in a lemma ("Pole_person").
        for (QChar c : { QChar(0x2010), QChar(0x2011), QChar(u'_') })
            EXPECT_FALSE(row.contains(c)) << qPrintable(row);
        EXPECT_FALSE(translation.contains(runTogetherWord)) << qPrintable(row);
        EXPECT_FALSE(row.contains(misspeltWord)) << qPrintable(row);
        // English words joined without a blank show a capital inside.
        if (!cursor->VarCharField(3).GetString().endsWith(QStringLiteral("(Apertium)"))
            && translation.contains(capitalInside))
            joined << row;
    }
    EXPECT_LE(joined.size(), 5) << qPrintable(joined.join(" | "));
}

} // namespace
