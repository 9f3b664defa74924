// ImportEntry: one dictionary entry as the importer writes it with
// DicTable::add.
#pragma once

#include <QString>

struct ImportEntry
{
    QString headword;    // at most 100 characters
    QString translation; // whole senses joined by "; ", at most 400 characters
    QString keys;        // further search keys, blank-separated, at most 255
};
