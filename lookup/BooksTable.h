// BooksTable: the table "books", one record per dictionary; its RecID is the
// dictionary's ID everywhere in the program.
#pragma once

#include "platform/database/VTable.h"

#include <QList>
#include <QStringList>

// The captions the two built-in dictionaries are listed under, in the
// interface language (the caller's texts: lookup/ holds none).
struct BookCaptions {
    QString phraseBook;
    QString mainDictionary;
};

class BooksTable : public VTable
{
public:
    BooksTable();

    // Appends one dictionary named after its source file, into both bookName
    // and fileName; returns its RecID. Used by the importer.
    qint32 add(const QString& fileName, const QDateTime& modified);

    // Appends the dictionaries to names and ids (neither is emptied): the two
    // built-in ones under `captions`, then "-" (ID -1) and the others by
    // name. Nothing at all when neither built-in one exists. Engine failures
    // pass to the caller as VException.
    void getList(QStringList& names, QList<qint32>& ids, const BookCaptions& captions) const;
};
