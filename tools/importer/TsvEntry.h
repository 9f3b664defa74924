// TsvEntry: one line of the importer's tab-separated format, used for small
// fixture dictionaries: headword, translation, keys, book.
#pragma once

#include "tools/importer/ImportEntry.h"

#include <optional>

struct TsvEntry
{
    ImportEntry entry;
    QString book; // name of the dictionary the entry belongs to
};

// Nothing for a line without exactly four fields or with an empty headword,
// translation or book. Blank lines and "#" comments are the caller's to skip.
std::optional<TsvEntry> parseTsvLine(const QString& line);
