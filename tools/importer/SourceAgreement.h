// SourceAgreement: what the books say of each pair of an English and a
// Spanish word, for AgreementOrder.h: how many sources pair them and how
// common the translation is in everyday use.
#pragma once

#include "tools/importer/BookRows.h"
#include "tools/importer/WordFrequency.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <limits>
#include <vector>

// A translation as the other books spell it: small letters, notes in
// brackets left out ("se (reflexive)" is "se").
QString agreementKey(const QString& alternative);

// How a translation stands with a headword; sorts before: more sources pair
// them, then it is commoner in everyday use, then it has fewer words
// ("throw" before "throw out"), then its words are commoner in the books,
// then it is the masculine beside its feminine.
struct Rank
{
    int sources = 0;
    int frequency = std::numeric_limits<int>::max(); // 1: the commonest word
    int inBooks = 0;
    int words = 1; // a word before a phrase that holds it ("casa", "en casa")
    bool feminine = false;

    bool operator<(const Rank& other) const;
};

// The source a book is read from, its one vote: 0 Apertium, 1 FreeDict.
int voiceOf(const Book& book);

class SourceAgreement
{
public:
    // Each source votes once for a pair, in whichever book and direction it
    // gives it: FreeDict (its two files and its phrases were made from one
    // database and carry the same pairs both ways) and Apertium (its two
    // lexicons are one dictionary read both ways).
    SourceAgreement(const std::vector<BookRow>& rows, const std::vector<const Book*>& books,
                    const WordFrequency& frequency);

    Rank rank(Language language, const QString& headword, const QString& alternative) const;
    // The sources that pair them, a bit each (voiceOf).
    int voices(Language language, const QString& headword, const QString& alternative) const;

    // How much the headword is used as the part of speech of the mark; 0: not known.
    double partUses(Language language, const QString& headword, const QString& mark) const
    {
        return frequency_.partUses(language, headword, mark);
    }

private:
    int frequencyOf(Language language, const QString& text) const;
    void countWords(const QString& text);
    int commonness(const QString& translation) const;

    const WordFrequency& frequency_;
    QHash<QString, int> sources_; // English word, Spanish word → a bit per source that pairs them
    QHash<QString, int> uses_;    // word, small letters → occurrences in every row
    mutable ByLanguage<QHash<QString, int>> rankOf_; // text → its frequency rank, as asked
};
