// DicTable: the table "Dictionary", one record per dictionary entry.
#pragma once

#include "platform/database/VTable.h"

class BooksTable;

class DicTable : public VTable
{
public:
    explicit DicTable(const BooksTable& books);

    // The longest text each field holds, in characters; searchIn is the
    // other three joined by blanks.
    static constexpr int kOriginalLength = 100;
    static constexpr int kTranslatedLength = 400;
    static constexpr int kSearchAltLength = 255;
    static constexpr int kSearchInLength = kOriginalLength + 1 + kTranslatedLength + 1 + kSearchAltLength;

    // Appends one entry to dictionary `book` (a RecID of "books"). Used by
    // the importer; the program only reads.
    void add(const QString& original, const QString& translated, const QString& searchAlt, qint32 book);

    // An entry's fields as the table stores them: cut to their lengths, and
    // searchIn made from the cut parts.
    struct Stored
    {
        QString original;
        QString translated;
        QString searchAlt;
        QString searchIn;
    };
    Stored stored(const QString& original, const QString& translated, const QString& searchAlt) const;
    // Appends an entry made by stored(); returns its RecID.
    qint64 add(const Stored& entry, qint32 book);

    // The text every look-up tests: headword, translation and further keys,
    // blank-separated, in Unicode lower case.
    static QString searchInFor(const QString& original, const QString& translated, const QString& searchAlt);
};
