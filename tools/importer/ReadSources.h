// ReadSources: the import's first step. FreeDict's two dictd files parsed
// into rows, Apertium's bilingual files read into rows of their own, and
// the reviewed and supplementary lists loaded; nothing is repaired yet.
#pragma once

#include "tools/importer/ApertiumEntry.h"
#include "tools/importer/Books.h"
#include "tools/importer/FreeDictEntry.h"
#include "tools/importer/ReviewedRows.h"
#include "tools/importer/SupplementaryRows.h"
#include "tools/importer/WordFrequency.h"

#include <QDateTime>
#include <QStringList>
#include <optional>
#include <vector>

struct FurtherDictionaries;
struct ImportCounts;
class WordCheckers;

struct FreeDictSource
{
    QString name; // "freedict-eng-spa"
    QDateTime modified;
    Language language = Language::English; // of its headwords
    QStringList keys;              // every index key, of rows parsed or not
    std::vector<FreeDictRow> rows; // the rows that parsed, in the file's order
    int unparsed = 0;
};

struct ApertiumSourceRows
{
    Language language = Language::English; // of its headwords
    QString name;                          // "eng-spa.autobil.bin"
    QDateTime modified;
    int pairs = 0; // word pairs in the file
    ApertiumRows rows;
};

struct SourceRows
{
    std::vector<FreeDictSource> freeDict;      // English-Spanish, then Spanish-English
    std::vector<ApertiumSourceRows> apertium; // the files that could be read, in the order given
    ReviewedRows reviewed;
    std::optional<SupplementaryRows> supplementary;
    WordFrequency frequency; // empty: none given
};

// Throws ImportError when a FreeDict file or a list is missing or damaged.
// An Apertium file that cannot be read is named in `counts.problems`; the
// reviewed list's package versions are compared in `counts.warnings`.
SourceRows readSources(const QString& dictdFolder, const FurtherDictionaries& further, const WordCheckers& checkers,
                       ImportCounts& counts);
