// AgreementOrder: the translations of a word's own rows in the order the
// sources agree on, so the learner reads the everyday sense first.
// FreeDict lists a sense's synonyms alphabetically and its senses in no
// useful order, Apertium its translations alphabetically. The rule, in the
// order it is applied:
// 1. Within a row (SourceAgreement.h ranks each translation): the one more
//    sources pair with the headword first, each source having one vote
//    however many of its books and directions give the pair (FreeDict's two
//    files and phrases one, Apertium's two lexicons one). Of as many, the
//    one commoner in everyday use (WordFrequency.h; a bilingual reading of
//    80 rows found it right more often than the one whose own row leads
//    back to the headword: tests/data/tie-rule-verdicts.tsv); then a word
//    before a phrase that holds it; a Spanish masculine before its
//    feminine ("este, esta"). Senses move whole, synonyms within their
//    sense, the numbering follows; nothing is dropped. A sense a reader's
//    list gave the row keeps the place the list gives it (first unless it
//    says otherwise); the others are ordered around it.
// 2. Of a headword's rows in one book, the one of the part of speech a
//    learner means first: where the frequency list's forms tell (one part
//    used more than half again as much as the other: "match — n." before
//    "v.", "drive — v." before "n."), that one; else the row whose first
//    translation is far commoner (five times), or that more sources agree
//    on, or as many and a word against a phrase. A row a reader's sense
//    leads stays first.
// 3. The headword's first row takes the first translation of its other
//    book's first row as its first sense, whatever the two rows' marks
//    ("este — east, East" beside "det. this": "1. this; 2. east, East"),
//    when more sources agree on it; or, the rows sharing no translation,
//    it is far commoner, or two sources agree on both, or it has as many or
//    one fewer and is commoner. A feminine alone there takes its masculine
//    in front ("this — esta": "este, esta"). Never a translation the reader
//    judged wrong in that row, nor before a reader's sense.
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

    // Keeps the row as an example, while there are few.
    void example(const ImportEntry& entry);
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
