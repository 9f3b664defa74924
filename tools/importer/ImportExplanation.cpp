// ImportExplanation: a phrase book's row is weighed in the language its
// sources pair it in, as the ordering counts a phrase both ways round.
#include "tools/importer/ImportExplanation.h"
#include "tools/importer/RowText.h"

#include <QLocale>

// The word is kept in small letters, so concerns() compares without regard to case.
ImportExplanation::ImportExplanation(const QString& word)
    : m_word(word.toLower())
{
}

bool ImportExplanation::concerns(const QString& headword) const
{
    return headword.toLower() == m_word;
}

void ImportExplanation::touched(size_t book, const QString& headword, const QStringList& lines)
{
    // Repeated calls for the same book and headword append their lines. The key keeps the
    // headword's case, so lines() finds it only under a row with that exact headword.
    if (concerns(headword))
        m_touched[{ book, headword }] << lines;
}

QStringList ImportExplanation::translationLines(const BookRow& row, const Book& book) const
{
    QStringList said;
    const QStringList alternatives = RowParts::of(row.entry.translation).alternatives();
    for (qsizetype i = 0; i < alternatives.size(); ++i) {
        const QString& alternative = alternatives[i];
        TranslationWeight weight;
        if (m_weights) {
            // A book with no language is weighed as English and as Spanish, and the weight with
            // more votes wins; a tie keeps English.
            weight = m_weights(book.language.value_or(Language::English), row.entry.headword, alternative);
            if (!book.language) {
                const TranslationWeight spanish = m_weights(Language::Spanish, row.entry.headword, alternative);
                weight = spanish.votes > weight.votes ? spanish : weight;
            }
        }
        const QString frequency = weight.listed
            ? QStringLiteral("frequency rank %1").arg(QLocale(QLocale::English).toString(weight.frequency))
            : QStringLiteral("not in the frequency list");
        // For example, "  2. leg: 1 vote; not in the frequency list".
        said << QStringLiteral("  %1. %2: %3 %4%5; %6")
                    .arg(i + 1)
                    .arg(alternative)
                    .arg(weight.votes)
                    .arg(weight.votes == 1 ? QStringLiteral("vote") : QStringLiteral("votes"))
                    .arg(weight.sources.isEmpty() ? QString()
                                                  : QStringLiteral(" (") + weight.sources.join(QStringLiteral(", ")) + u')')
                    .arg(frequency);
    }
    return said;
}

QStringList ImportExplanation::lines(const BookRows& rows) const
{
    QStringList said;
    // Working on a copy keeps lines() const. Each entry is erased once printed, so what remains
    // had no row.
    std::map<std::pair<size_t, QString>, QStringList> untold = m_touched;
    // Books form the outer loop, so rows are grouped by book in book order, and all rows are
    // scanned once per book.
    for (size_t book = 0; book < rows.books.size(); ++book) {
        const Book& ofBook = *rows.books[book].book;
        for (const BookRow& row : rows.rows) {
            if (row.book != book || !concerns(row.entry.headword))
                continue;
            said << QStringLiteral("%1: %2 — %3%4")
                        .arg(ofBook.name, row.entry.headword, row.entry.translation,
                             !row.readerSenses.empty() ? QStringLiteral(" (a reader's sense)") : QString());
            said << translationLines(row, ofBook);
            // A list's lines are said once, under the headword's first row in the book.
            const auto lines = untold.find({ book, row.entry.headword });
            if (lines != untold.end()) {
                for (const QString& line : lines->second)
                    said << QStringLiteral("  list: ") + line;
                untold.erase(lines);
            }
        }
    }
    // The remaining lines come out in map order: by book index, then by headword.
    for (const auto& [bookAndHeadword, lines] : untold) {
        said << QStringLiteral("%1: %2 — no row").arg(rows.books[bookAndHeadword.first].book->name, bookAndHeadword.second);
        for (const QString& line : lines)
            said << QStringLiteral("  list: ") + line;
    }
    // This line is printed only when no row and no list line concerns the word.
    if (said.isEmpty())
        said << QStringLiteral("no row and no list line of \"%1\"").arg(m_word);
    return said;
}
