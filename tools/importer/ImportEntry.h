// ImportEntry: one dictionary entry as the importer writes it with
// DicTable::add.
#pragma once

#include <QString>

// The stored fields' lengths, in characters.
inline constexpr int kHeadwordMax = 100;
inline constexpr int kTranslationMax = 400;
inline constexpr int kKeysMax = 255;

struct ImportEntry
{
    QString headword;    // at most kHeadwordMax characters
    QString translation; // whole senses joined by "; ", at most kTranslationMax
    QString keys;        // further search keys, blank-separated, at most kKeysMax
};
