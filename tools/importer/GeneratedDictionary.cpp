// GeneratedDictionary: each new entry takes a real entry as its template and
// replaces the template's words (letter runs); everything between them
// (blanks, punctuation, sense numbers) stays, so separators fall where they
// fall in real texts.
#include "tools/importer/GeneratedDictionary.h"
#include "lookup/EIdb.h"
#include "tools/importer/DatabaseWriter.h"

#include <QDateTime>
#include <QHash>
#include <random>
#include <vector>

namespace {

// A template entry: its three texts and the source's book number, which generateDictionary maps to
// the written book's id when it writes a copy.
struct SourceEntry
{
    ImportEntry entry;
    qint32 book;
};

// Letter sequences of the real words: the letters seen after each pair of
// letters, with repeats, so a draw follows their frequency.
class LetterModel
{
public:
    void learn(const QString& word)
    {
        // A zero pair stands for the start of a word. Learning "ab" records 'a' after (0,0), 'b'
        // after (0,'a') and the end mark 0 after ('a','b').
        char32_t a = 0, b = 0;
        for (char32_t c : word.toUcs4()) {
            next_[key(a, b)].push_back(c);
            a = b;
            b = c;
        }
        // Recording 0 after the last pair lets make() end a word after that pair as often as real
        // words end there.
        next_[key(a, b)].push_back(0);
    }

    QString make(std::mt19937& random) const
    {
        std::u32string out;
        char32_t a = 0, b = 0;
        // Made-up words stop at 16 characters, or earlier at a pair never learned.
        while (out.size() < 16) {
            const auto it = next_.constFind(key(a, b));
            if (it == next_.constEnd() || it->isEmpty())
                break;
            // The list keeps repeats, so a uniform index draws each next letter by how often it
            // followed the pair.
            const char32_t c = it->at(random() % it->size());
            if (c == 0)
                break;
            out += c;
            a = b;
            b = c;
        }
        return QString::fromUcs4(out.data(), qsizetype(out.size()));
    }

private:
    // The older letter goes in the high 32 bits, so ('a','b') and ('b','a') get different keys.
    static quint64 key(char32_t a, char32_t b) { return quint64(a) << 32 | b; }
    QHash<quint64, QList<char32_t>> next_;
};

class Generator
{
public:
    explicit Generator(quint32 seed) : random_(seed) {}

    void learn(const QString& text)
    {
        forEachWord(text, [&](const QString& word) {
            // Repeats are kept, so a uniform index in vary() draws words by their frequency.
            words_.push_back(word);
            letters_.learn(word);
            // The rebuilt text is discarded; learn uses forEachWord only to visit the words.
            return word;
        });
    }

    // Mostly known words by their frequency; one in five made up, which
    // keeps the vocabulary growing with the data as real vocabularies do.
    QString vary(const QString& text)
    {
        return forEachWord(text, [&](const QString& word) {
            if (words_.empty())
                return word;
            QString out = random_() % 5 == 0 ? letters_.make(random_) : words_[random_() % words_.size()];
            // An empty draw keeps the template's own word.
            if (out.isEmpty())
                out = word;
            // Only a leading capital is carried over; the other letters stay as drawn.
            if (word.at(0).isUpper())
                out[0] = out.at(0).toUpper();
            return out;
        });
    }

    // Templates are drawn from this same engine, so one seed fixes the whole sequence of choices.
    std::mt19937& random() { return random_; }

private:
    template <typename F>
    static QString forEachWord(const QString& text, F&& f)
    {
        QString out;
        qsizetype i = 0;
        while (i < text.size()) {
            // Non-letters are copied one at a time, so "1. big dog; " keeps "1. ", the blank and
            // "; " while "big" and "dog" go through f.
            if (!text.at(i).isLetter()) {
                out += text.at(i++);
                continue;
            }
            qsizetype end = i;
            while (end < text.size() && text.at(end).isLetter())
                ++end;
            out += f(text.mid(i, end - i));
            i = end;
        }
        return out;
    }

    std::mt19937 random_;
    std::vector<QString> words_;
    LetterModel letters_;
};

} // namespace

void generateDictionary(const QString& sourcePath, const QString& outputPath, int entries, quint32 seed)
{
    EIdb source;
    source.Open(sourcePath);
    auto books = source.SqlSelect(QStringLiteral("SELECT RecID, bookName, modifyDate FROM books ORDER BY RecID"));
    auto rows = source.SqlSelect(
        QStringLiteral("SELECT original, translated, searchAlt, myBook FROM Dictionary ORDER BY RecID"));
    Generator generator(seed);
    std::vector<SourceEntry> templates;
    for (bool on = rows->FirstRecord(); on; on = rows->NextRecord()) {
        // Columns 1 to 3 fill headword, translation and keys; column 4 is the source book's RecID.
        SourceEntry e{ { rows->VarCharField(1).GetString(), rows->VarCharField(2).GetString(),
                         rows->VarCharField(3).GetString() },
                       qint32(rows->ULongField(4).Value()) };
        // All three fields feed the same word list and letter model.
        generator.learn(e.entry.headword);
        generator.learn(e.entry.translation);
        generator.learn(e.entry.keys);
        templates.push_back(std::move(e));
    }

    DatabaseWriter writer(outputPath);
    QHash<qint32, qint32> bookIds;
    // bookIds maps each source RecID to the id the writer gives the copied book.
    for (bool on = books->FirstRecord(); on; on = books->NextRecord())
        bookIds.insert(qint32(books->ULongField(1).Value()),
                       writer.addBook(books->VarCharField(2).GetString(),
                                      QDateTime::fromString(books->VarCharField(3).GetString(),
                                                            QStringLiteral("yyyy-MM-dd HH:mm:ss"))));
    // With no source rows, no entry is written.
    for (int i = 0; i < entries && !templates.empty(); ++i) {
        const SourceEntry& t = templates[generator.random()() % templates.size()];
        const ImportEntry entry{ generator.vary(t.entry.headword), generator.vary(t.entry.translation),
                                 generator.vary(t.entry.keys) };
        // A book number missing from the books table is passed on unchanged.
        writer.addEntry(entry, bookIds.value(t.book, t.book));
    }
    writer.finish();
}
