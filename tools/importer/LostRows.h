// LostRows: a headword of one word that had a row and has none left takes,
// where the books of the other language give it as a translation, those
// books' headwords ("pata — leg, paw" gives "paw — pata"), through the
// reviewed list like any row.
#pragma once

#include "tools/importer/BookRows.h"

#include <QString>
#include <QStringList>
#include <map>

class ReviewedRows;

// By the language of their book: a headword in small letters → the
// headword as it first had a row, and that row's book.
using HadRow = ByLanguage<std::map<QString, std::pair<QString, size_t>>>;

// Returns the lines the import prints about it.
QStringList replaceLostRows(BookRows& rows, const HadRow& hadRow, ReviewedRows& reviewed);
