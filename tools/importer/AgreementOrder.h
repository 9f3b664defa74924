// AgreementOrder: the translations of a word's own rows in the order the
// sources agree on, so the learner reads the everyday sense first.
// FreeDict lists a sense's synonyms alphabetically and its senses in no
// useful order, Apertium its translations alphabetically. Each source has
// one vote: FreeDict's English-Spanish and Spanish-English files are two
// dictionaries, Apertium's two lexicons one dictionary read both ways, so a
// pair it gives in both directions still counts once. A translation that
// more sources pair with the headword comes first ("niño — child" before
// "niño — bairn"); of two that as many pair, the one commoner in everyday
// use (WordFrequency.h). Senses move whole, synonyms move within their
// sense, the numbering follows; nothing is dropped, and a row a reader's
// list wrote keeps the reader's order (and its place when first).
// Of a headword's rows in one book, the one of the commoner part of speech
// comes first ("nuestro — det. our" before "adj. ours"): its translation
// far commoner in everyday use, or else agreed on by more sources. Where
// the headword's first row lacks what a later row of another book shows
// so ("este — east, East" beside "det. this"), that translation joins the
// first row as its first sense, whatever the two rows' marks.
// Of a Spanish word's masculine and feminine, the masculine comes first, as
// dictionaries list them ("this — este, esta").
#pragma once

#include "tools/importer/BookRows.h"
#include "tools/importer/WordFrequency.h"

#include <QStringList>
#include <functional>
#include <vector>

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
// written (within a book, rows of one headword show in this order). The
// phrase books' rows vote but keep their order.
AgreementCounts orderByAgreement(std::vector<BookRow>& rows, const std::vector<const Book*>& books,
                                 const WordFrequency& frequency, const RefusedTranslation& refused = {});

// What the ordering weighs a translation of a headword by: the sources that
// pair them (their votes) and how common it is in everyday use (its rank in
// the frequency list; past every listed word when unlisted).
struct TranslationWeight
{
    QStringList sources;
    int votes = 0;
    int frequency = 0;
    bool listed = false; // whether the frequency list holds it
};
using TranslationWeights =
    std::function<TranslationWeight(Language language, const QString& headword, const QString& translation)>;

// The weights the ordering gives the pairs of `rows` as they are now (before
// ordering), for an import that explains a word's rows.
TranslationWeights weighTranslations(const std::vector<BookRow>& rows, const std::vector<const Book*>& books,
                                     const WordFrequency& frequency);
