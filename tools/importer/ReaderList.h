// A list a bilingual reader keeps beside the importer (the reviewed and the
// supplementary rows): UTF-8 lines of tab-separated fields, the first naming
// a book; blank lines and lines starting with '#' are notes.
#pragma once

#include "tools/importer/Books.h"

#include <QString>
#include <QStringList>
#include <functional>

struct ReaderListLine
{
    const Book& book;            // the book its first field names
    const QStringList& fields;   // every field, the book's name first
    QString where;               // "file:line", for the import's messages
};

// Calls `take` with each line in order, `note` with each note line. A line
// with fewer than `wanted.size()` non-empty fields, or naming no book, is an
// ImportError saying where; `wanted` names the fields for it.
void readReaderList(const QString& path, const QStringList& wanted,
                    const std::function<void(const ReaderListLine&)>& take,
                    const std::function<void(const QString&)>& note = {});
