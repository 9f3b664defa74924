// BooksTable: the table "books", one record per dictionary; its RecID is the
// dictionary's ID everywhere in the program.
#pragma once

#include "platform/VTable.h"

class BooksTable : public VTable
{
public:
    BooksTable();

    // Appends one dictionary named after its source file, into both bookName
    // and fileName; returns its RecID. Used by the importer.
    qint32 add(const QString& fileName, const QDateTime& modified);
};
