// BooksTable: fields of "books" in their order, and adding a dictionary.
#include "lookup/BooksTable.h"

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
