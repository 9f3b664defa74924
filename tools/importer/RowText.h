// RowText: a row's translation as a reader takes it apart: an Apertium
// row's part-of-speech mark in front ("prop. n. "), senses apart by "; "
// and numbered when several ("1. "), synonyms apart by ", ".
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The alternatives in their order, without the mark and the sense numbers;
// the mark (with its blank, or none) in `mark`.
QStringList splitAlternatives(const QString& translation, QString* mark = nullptr);

// A translation taken apart: its mark, its senses, each its synonyms.
struct RowParts
{
    QString mark; // "v. ", "adj. " or none
    bool numbered = false;
    std::vector<QStringList> senses;

    // The text again, the senses numbered when `numbered`.
    QString text() const;
};

// The parts of a translation; none where putting them back would not give
// the text again (a comma inside brackets, an odd numbering), so a change
// made on the parts can lose or split no translation.
std::optional<RowParts> splitRow(const QString& translation);

// The translation with an alternative the row gives again later left out
// there, a sense left with none going and the numbers following ("1. go
// up, rise; 2. go up, climb": "1. go up, rise; 2. climb"); the text as it
// was where it cannot be taken apart and put back the same.
QString withoutRepeatedAlternatives(const QString& translation);
