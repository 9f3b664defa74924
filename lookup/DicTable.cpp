// DicTable: fields of "Dictionary" in their order, and adding an entry with
// its searchIn computed here (SQLite's lower() would fold ASCII only).
#include "lookup/DicTable.h"
#include "lookup/BooksTable.h"

// Fields are declared in the order the records hold them. myBook links each entry to a record of
// the books table, so that table must already be declared; EIdb builds booksT before dic for this
// reason.
DicTable::DicTable(const BooksTable& books) : VTable(QStringLiteral("Dictionary"))
{
    AddVarCharField(QStringLiteral("original"), kOriginalLength);
    AddVarCharField(QStringLiteral("translated"), kTranslatedLength);
    AddVarCharField(QStringLiteral("searchAlt"), kSearchAltLength);
    AddVarCharField(QStringLiteral("searchIn"), kSearchInLength);
    AddObjectPtrField(QStringLiteral("myBook"), books);
}

QString DicTable::searchInFor(const QString& original, const QString& translated, const QString& searchAlt)
{
    // QString::toLower folds all of Unicode, which SQLite's lower() does not. An empty searchAlt
    // still leaves a trailing blank: "Haus", "house" and "" give "haus house ".
    return (original + u' ' + translated + u' ' + searchAlt).toLower();
}

DicTable::Stored DicTable::stored(const QString& original, const QString& translated, const QString& searchAlt) const
{
    Stored out;
    out.original = Fitted(QStringLiteral("original"), original);
    out.translated = Fitted(QStringLiteral("translated"), translated);
    out.searchAlt = Fitted(QStringLiteral("searchAlt"), searchAlt);
    // searchIn is made from the already cut parts, so it repeats exactly the texts the record
    // stores.
    out.searchIn = Fitted(QStringLiteral("searchIn"), searchInFor(out.original, out.translated, out.searchAlt));
    return out;
}

void DicTable::add(const QString& original, const QString& translated, const QString& searchAlt, qint32 book)
{
    add(stored(original, translated, searchAlt), book);
}

qint64 DicTable::add(const Stored& entry, qint32 book)
{
    SetBlank();
    SetString(QStringLiteral("original"), entry.original);
    SetString(QStringLiteral("translated"), entry.translated);
    // An empty searchAlt is not written, so the field keeps the value SetBlank gave it.
    if (!entry.searchAlt.isEmpty())
        SetString(QStringLiteral("searchAlt"), entry.searchAlt);
    // book is a RecID from BooksTable::add.
    SetLong(QStringLiteral("myBook"), book);
    SetString(QStringLiteral("searchIn"), entry.searchIn);
    // The QString overload of add drops this RecID.
    return AddRecord();
}
