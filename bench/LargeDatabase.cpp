// LargeDatabase: reads the source through the engine's own SQL and writes
// through the importer's writer, so the result is built like the real file.
#include "bench/LargeDatabase.h"
#include "lookup/EIdb.h"
#include "tools/importer/DatabaseWriter.h"

#include <QDateTime>
#include <vector>

namespace {

QString suffix(int copy)
{
    // These are digits in base 26 written with a to z: copy 0 gives an empty string, 1 gives b, 25
    // gives z and 26 gives ba.
    QString letters;
    while (copy > 0) {
        letters.prepend(QChar(u'a' + copy % 26));
        copy /= 26;
    }
    return letters;
}

} // namespace

void generateLargeDatabase(const QString& sourcePath, const QString& outputPath, int entries)
{
    EIdb source;
    source.Open(sourcePath);
    auto books = source.SqlSelect(QStringLiteral("SELECT bookName, modifyDate FROM books ORDER BY RecID"));
    auto rows = source.SqlSelect(
        QStringLiteral("SELECT original, translated, searchAlt, myBook FROM Dictionary ORDER BY RecID"));
    std::vector<std::pair<ImportEntry, qint32>> originals;
    for (bool on = rows->FirstRecord(); on; on = rows->NextRecord())
        originals.push_back({ { rows->VarCharField(1).GetString(), rows->VarCharField(2).GetString(),
                                rows->VarCharField(3).GetString() },
                              qint32(rows->ULongField(4).Value()) });
    // An empty source returns before the writer is made, so the output file is left untouched.
    if (originals.empty())
        return;

    DatabaseWriter writer(outputPath);
    // Books go in before any entry, read in RecID order like the entries.
    for (bool on = books->FirstRecord(); on; on = books->NextRecord())
        writer.addBook(books->VarCharField(1).GetString(),
                       QDateTime::fromString(books->VarCharField(2).GetString(), QStringLiteral("yyyy-MM-dd HH:mm:ss")));
    for (int i = 0; i < entries; ++i) {
        // The entry is a copy, so the suffix never changes the stored originals. With 3 originals
        // and 7 entries, copies 0 to 2 get no suffix, 3 to 5 get b and entry 6 gets c.
        auto [entry, book] = originals[size_t(i) % originals.size()];
        entry.headword += suffix(i / int(originals.size()));
        writer.addEntry(entry, book);
    }
    writer.finish();
}
