// BooksTable: fields of "books" in their order, adding a dictionary, and the
// list of dictionaries the choosers show.
#include "lookup/BooksTable.h"

#include "platform/database/VDatabase.h"
#include "platform/database/VException.h"

BooksTable::BooksTable() : VTable(QStringLiteral("books"))
{
    AddVarCharField(QStringLiteral("bookName"), 50);
    AddVarCharField(QStringLiteral("fileName"), 50);
    AddDateTimeField(QStringLiteral("modifyDate"));
}

qint32 BooksTable::add(const QString& fileName, const QDateTime& modified)
{
    SetBlank();
    SetString(QStringLiteral("fileName"), fileName);
    SetString(QStringLiteral("bookName"), fileName);
    SetDateTime(QStringLiteral("modifyDate"), modified);
    return qint32(AddRecord());
}

void BooksTable::getList(QStringList& names, QList<qint32>& ids, const BookCaptions& captions) const
{
    VDatabase* db = Database();
    if (!db)
        throw VException(0, QStringLiteral("books: table not declared on a database"));

    auto builtIn = db->SqlSelect(QStringLiteral("SELECT RecID, fileName FROM books WHERE fileName='Phrase Book' OR "
                                                "fileName='Main Dictionary' ORDER BY fileName DESC"),
                                 1, 2, 1);
    if (!builtIn->FirstRecord())
        return;
    // Each caption goes with the record of its own fileName, so a table that
    // holds only one of the two gets one row with the right ID.
    int taken = 0;
    do {
        const QString fileName = builtIn->VarCharField(2).GetString();
        names << (fileName == QLatin1String("Phrase Book") ? captions.phraseBook : captions.mainDictionary);
        ids << qint32(builtIn->ULongField(1).Value());
    } while (++taken < 2 && builtIn->NextRecord());

    auto others = db->SqlSelect(QStringLiteral("SELECT bookName, RecID FROM books WHERE fileName<>'Phrase Book' AND "
                                               "fileName<>'Main Dictionary' ORDER BY bookName"),
                                1, 2, 1);
    if (!others->FirstRecord())
        return;
    names << QStringLiteral("-");
    ids << -1;
    do {
        names << others->VarCharField(1).GetString();
        ids << qint32(others->ULongField(2).Value());
    } while (others->NextRecord());
}
