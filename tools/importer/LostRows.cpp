// LostRows: the other language's rows are indexed by each alternative they
// give; a pair the reviewed list judged wrong in any book is never given.
#include "tools/importer/LostRows.h"
#include "tools/importer/ReviewedRows.h"
#include "tools/importer/RowText.h"

#include <QHash>
#include <QSet>

namespace {

// A row of the other language that gives a headword: its headword and mark.
struct GivenBy
{
    QString headword;
    QString mark;
};

struct RowsNow
{
    ByLanguage<QSet<QString>> hasRow; // headwords in small letters
    // An alternative in small letters → the rows that give it, by its language.
    ByLanguage<QHash<QString, std::vector<GivenBy>>> givenBy;
};

RowsNow rowsNow(const BookRows& rows)
{
    RowsNow now;
    for (const BookRow& row : rows.rows)
        if (const std::optional<Language> language = rows.books[row.book].book->language)
            now.hasRow[*language].insert(row.entry.headword.toLower());
    for (const BookRow& row : rows.rows) {
        const ImportEntry& entry = row.entry;
        const std::optional<Language> language = rows.books[row.book].book->language;
        if (!language)
            continue;
        QString mark;
        const QStringList alternatives = splitAlternatives(entry.translation, &mark);
        // A Spanish adjective in "-a" is the feminine beside its masculine,
        // which is the form a translation gives.
        if (*language == Language::Spanish && mark == u"adj. " && entry.headword.endsWith(u'a'))
            continue;
        for (const QString& alternative : alternatives)
            now.givenBy[otherLanguage(*language)][alternative.toLower()].push_back({ entry.headword, mark });
    }
    return now;
}

// Whether the reviewed list names the pair as wrong in any book, either way round.
bool judgedWrongAnywhere(ReviewedRows& reviewed, const QString& headword, const QString& translation)
{
    for (const auto& [first, second] : { std::pair{ headword, translation }, std::pair{ translation, headword } })
        for (const Book& book : allBooks())
            if (reviewed.matchWrongLine(book, first, second))
                return true;
    return false;
}

// The row the rows that give the headword make for it: their headwords,
// with their mark in an Apertium book where they share one.
ImportEntry rowGivenBy(const std::vector<GivenBy>& givers, const QString& headword, const Book& book,
                       ReviewedRows& reviewed)
{
    QStringList translations;
    QSet<QString> marks;
    for (const GivenBy& giver : givers) {
        if (judgedWrongAnywhere(reviewed, headword, giver.headword))
            continue;
        if (!translations.contains(giver.headword))
            translations << giver.headword;
        marks.insert(giver.mark);
    }
    ImportEntry entry{ headword, QString(), QString() };
    if (!translations.isEmpty()) {
        const QString mark = book.isApertium() && marks.size() == 1 ? *marks.begin() : QString();
        entry.translation = mark + translations.join(QStringLiteral(", "));
    }
    return entry;
}

// The items after `lead`, closed by a bracket; none without items.
QString inBrackets(const QStringList& items, const QString& lead, const QString& separator)
{
    return items.isEmpty() ? QString() : lead + items.join(separator) + u')';
}

} // namespace

QStringList replaceLostRows(BookRows& rows, const HadRow& hadRow, ReviewedRows& reviewed)
{
    const RowsNow now = rowsNow(rows);
    int replaced = 0;
    QStringList replacedExamples;
    QStringList noRow;
    for (Language language : { Language::English, Language::Spanish }) {
        for (const auto& [key, had] : hadRow[language]) {
            if (now.hasRow[language].contains(key))
                continue;
            const auto& [headword, book] = had;
            const Book& ofBook = *rows.books[book].book;
            ImportEntry entry = rowGivenBy(now.givenBy[language].value(key), headword, ofBook, reviewed);
            if (!entry.translation.isEmpty() && fitsField(entry.translation, kTranslationMax)
                && reviewed.apply(entry, ofBook) != ReviewedRows::Kept::None) {
                rows.rows.push_back({ entry, book, {} });
                ++rows.books[book].entries;
                ++replaced;
                if (replacedExamples.size() < 6)
                    replacedExamples << entry.headword + QStringLiteral(" — ") + entry.translation;
            } else {
                noRow << headword;
            }
        }
    }
    return { QStringLiteral("headwords left with no row given one from the other language's books: %1%2")
                 .arg(replaced)
                 .arg(inBrackets(replacedExamples, QStringLiteral(" ("), QStringLiteral("; "))),
             QStringLiteral("headwords left with no row at all: %1%2")
                 .arg(noRow.size())
                 .arg(inBrackets(noRow.mid(0, 8), QStringLiteral(" (e.g. "), QStringLiteral(", "))) };
}
