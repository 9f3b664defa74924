// DictionaryImporter: the import in its four steps, and the fixture import.
#include "tools/importer/DictionaryImporter.h"
#include "tools/importer/DatabaseWriter.h"
#include "tools/importer/ImportError.h"
#include "tools/importer/ImportExplanation.h"
#include "tools/importer/ReadSources.h"
#include "tools/importer/RepairSources.h"
#include "tools/importer/RouteRows.h"
#include "tools/importer/TsvEntry.h"
#include "tools/importer/WordCheckers.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <optional>

int ImportCounts::imported() const
{
    int total = 0;
    for (const BookCount& book : books)
        total += book.entries;
    return total;
}

QString ImportCounts::summary(const QString& outputPath) const
{
    QString text;
    for (const Source& source : sources) {
        // One line per source, followed by an indented line for each of its change reasons.
        text += QStringLiteral("%1: %2 entries read, %3 skipped\n").arg(source.name).arg(source.entries).arg(source.skipped);
        for (const auto& [reason, rows] : source.changes)
            text += QStringLiteral("  %1: %2\n").arg(reason).arg(rows);
    }
    for (const BookCount& book : books)
        text += QStringLiteral("  \"%1\" (id %2): %3 entries\n").arg(book.name).arg(book.id).arg(book.entries);
    for (const QString& note : notes)
        text += note + u'\n';
    text += QStringLiteral("%1 entries written to %2\n").arg(imported()).arg(outputPath);
    return text;
}

namespace {

// The books in the order of their RecIDs, then their rows.
void writeBooks(const BookRows& rows, DatabaseWriter& writer, ImportCounts& counts)
{
    // Books are added in the order of rows.books, so each count's position matches the book index
    // that the rows carry.
    for (const ImportedBook& imported : rows.books)
        counts.books.push_back(
            { imported.book->name, writer.addBook(imported.book->name, imported.modified), imported.entries });
    // row.book indexes counts.books, which holds only as long as the loop above pushed one count
    // per book in that same order.
    for (const BookRow& row : rows.rows)
        writer.addEntry(row.entry, counts.books[row.book].id);
    writer.finish();
}

} // namespace

ImportCounts importFreeDict(const QString& dictdFolder, const QString& outputPath, const FurtherDictionaries& further)
{
    ImportCounts counts;
    // Held in an optional so it can be released before the write.
    std::optional<WordCheckers> checkers(std::in_place, further);
    std::optional<SourceRows> sources = readSources(dictdFolder, further, *checkers, counts);
    // Opened before the long work, so an output that cannot be written fails early.
    std::optional<DatabaseWriter> writer;
    // With an empty output path, the rows are still made and counted but nothing is written.
    if (!outputPath.isEmpty())
        writer.emplace(outputPath);
    std::optional<ImportExplanation> explanation;
    if (!further.explain.isEmpty())
        explanation.emplace(further.explain);
    std::vector<std::vector<ImportEntry>> repaired = repairSources(*sources, *checkers, counts);
    // The explanation is passed as a null pointer when none was asked for.
    const BookRows rows =
        routeRows(*sources, std::move(repaired), *checkers, counts, explanation ? &*explanation : nullptr);
    if (explanation)
        counts.explained = explanation->lines(rows);
    // The write needs much memory of its own: what the rows were made of goes first.
    explanation.reset();
    // Sources and checkers are released only after the rows are made from them.
    sources.reset();
    checkers.reset();
    if (writer)
        writeBooks(rows, *writer, counts);
    return counts;
}

ImportCounts importTsv(const QString& tsvPath, const QString& outputPath)
{
    QFile file(tsvPath);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("Cannot read %1").arg(tsvPath));
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(file.readAll());
    if (decoder.hasError())
        throw ImportError(QStringLiteral("%1 is not UTF-8 text").arg(tsvPath));
    const QDateTime modified = QFileInfo(tsvPath).lastModified();

    // Made only after the file was read and decoded, so an unreadable input never creates a work
    // file.
    DatabaseWriter writer(outputPath);
    ImportCounts counts;
    ImportCounts::Source source{ QFileInfo(tsvPath).fileName(), 0, 0, {} };
    // Blank lines and lines starting with '#' are neither counted nor parsed; a trailing CR is
    // dropped first.
    for (QString line : text.split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        // Counted before parsing, so `entries` includes the lines parseTsvLine rejects, which
        // `skipped` counts.
        ++source.entries;
        const std::optional<TsvEntry> parsed = parseTsvLine(line);
        if (!parsed) {
            ++source.skipped;
            continue;
        }
        // A book is added on its first mention, so book ids follow the order in which the file
        // first names them.
        auto book = std::find_if(counts.books.begin(), counts.books.end(),
                                 [&](const ImportCounts::BookCount& b) { return b.name == parsed->book; });
        if (book == counts.books.end()) {
            counts.books.push_back({ parsed->book, writer.addBook(parsed->book, modified), 0 });
            book = counts.books.end() - 1;
        }
        writer.addEntry(parsed->entry, book->id);
        ++book->entries;
    }
    counts.sources.push_back(source);
    // If anything above threw, the writer's destructor removed its unfinished file instead.
    writer.finish();
    return counts;
}
