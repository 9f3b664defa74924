// DicTable: fields of "Dictionary" in their order, and adding an entry with
// its searchIn computed here (SQLite's lower() would fold ASCII only).
#include "lookup/DicTable.h"
#include "lookup/BooksTable.h"

DicTable::DicTable(const BooksTable& books) : VTable(QStringLiteral("Dictionary"))
{
    AddVarCharField(QStringLiteral("original"), 100);
    AddVarCharField(QStringLiteral("translated"), 400);
    AddVarCharField(QStringLiteral("searchAlt"), 255);
    AddVarCharField(QStringLiteral("searchIn"), 757);
    AddObjectPtrField(QStringLiteral("myBook"), books);
}

QString DicTable::searchInFor(const QString& original, const QString& translated, const QString& searchAlt)
{
    return (original + u' ' + translated + u' ' + searchAlt).toLower();
}

void DicTable::add(const QString& original, const QString& translated, const QString& searchAlt, qint32 book)
{
    SetBlank();
    SetString(QStringLiteral("original"), original);
    SetString(QStringLiteral("translated"), translated);
    if (!searchAlt.isEmpty())
        SetString(QStringLiteral("searchAlt"), searchAlt);
    SetLong(QStringLiteral("myBook"), book);
    // From the buffered parts, already cut to their field lengths.
    SetString(QStringLiteral("searchIn"),
              searchInFor(GetString(QStringLiteral("original")), GetString(QStringLiteral("translated")),
                          GetString(QStringLiteral("searchAlt"))));
    AddRecord();
}
