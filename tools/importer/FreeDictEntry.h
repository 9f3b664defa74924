// FreeDictEntry: maps the text of one FreeDict dictd entry to an
// ImportEntry, or nothing when the entry cannot be parsed.
#pragma once

#include "tools/importer/ImportEntry.h"

#include <QByteArray>
#include <optional>

// `text` is the entry as stored in the .dict file (UTF-8): a headword line,
// "headword [/pronunciation/] [(abbreviation)...] [<grammar>...]", then one
// sense per line. `indexKey` is the entry's key in the .index file.
std::optional<ImportEntry> parseFreeDictEntry(const QByteArray& text, const QString& indexKey);

// The entry with its pronunciation (between slashes on the headword line;
// empty when none), which tells an entry cut from a phrase.
struct FreeDictRow
{
    ImportEntry entry;
    QString pronunciation;
};
std::optional<FreeDictRow> parseFreeDictRow(const QByteArray& text, const QString& indexKey);
