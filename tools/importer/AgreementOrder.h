// AgreementOrder: the translations of a word's own rows in the order the
// other books agree with, so the learner reads the everyday sense first.
// FreeDict lists a sense's synonyms alphabetically and its senses in no
// useful order, Apertium its translations alphabetically; a translation
// that more of the four books of words pair with the headword ("niño —
// child" in both directions of both sources) comes before one that fewer
// do ("niño — bairn"), and of two the books pair equally often, the one
// whose own rows give the headword sooner. Senses move whole, synonyms
// move within their sense, the numbering follows; nothing is dropped.
// Where a headword's first row shows nothing the books agree on as well as
// a later row of the same headword does ("want — 1. necesidad; 2. deseo"
// before "want — v. querer"), that row comes first when it is of the same
// book, else its translation joins the first row as its first sense.
#pragma once

#include "tools/importer/ImportEntry.h"

#include <QStringList>
#include <functional>
#include <utility>
#include <vector>

// What the order needs to know of a book.
struct AgreementBook
{
    int language = -1;    // of its headwords: 0 English, 1 Spanish, -1 phrases (left as they are)
    bool lexicon = false; // Apertium's, not FreeDict's
};

struct AgreementCounts
{
    int reordered = 0;  // rows whose translations changed places
    int joined = 0;     // rows given a later row's translation as their first sense
    int movedFirst = 0; // rows put before the other rows of their headword in their book
    QStringList examples; // a few rows as they now read

    // The line the import prints.
    QString summary() const;
};

// Whether a translation may not join a row of that book and headword
// (a reader judged it wrong there); none: any may.
using RefusedTranslation = std::function<bool(size_t book, const QString& headword, const QString& translation)>;

// Rows with the index of their book in `books`, in the order they are
// written (within a book, rows of one headword show in this order).
AgreementCounts orderByAgreement(std::vector<std::pair<ImportEntry, size_t>>& rows,
                                 const std::vector<AgreementBook>& books, const RefusedTranslation& refused = {});

