// TsvEntry: fields are taken as they stand (trimmed); the table cuts texts
// longer than its fields.
#include "tools/importer/TsvEntry.h"

#include <QStringList>

std::optional<TsvEntry> parseTsvLine(const QString& line)
{
    const QStringList fields = line.split(u'\t');
    if (fields.size() != 4)
        return std::nullopt;
    TsvEntry result;
    result.entry.headword = fields[0].trimmed();
    result.entry.translation = fields[1].trimmed();
    result.entry.keys = fields[2].trimmed();
    result.book = fields[3].trimmed();
    if (result.entry.headword.isEmpty() || result.entry.translation.isEmpty() || result.book.isEmpty())
        return std::nullopt;
    return result;
}
