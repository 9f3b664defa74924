// RowText: a row's translation as a reader takes it apart: an Apertium
// row's part-of-speech mark in front ("prop. n. "), senses apart by "; "
// and numbered when several ("1. "), synonyms apart by ", ". What stands in
// brackets is a note on its synonym: "a (b, c)" is one synonym, never two.
// Every part of the importer that reads or rewrites a row's text takes it
// apart here.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A translation taken apart: its mark, its senses, each its synonyms.
struct RowParts
{
    QString mark; // "v. ", "adj. " or none
    bool numbered = false;
    std::vector<QStringList> senses;
    // Whether text() gives back the text the parts were read from: the
    // senses numbered 1, 2, ... or not at all, no synonym empty, every
    // bracket closed.
    bool exact = true;

    // Any text: a sense's leading number is left out whether it is the
    // right one or not, and an unclosed bracket runs to the end. `marked`:
    // whether the text may open with a mark (an Apertium book's); else it
    // is senses alone.
    static RowParts of(const QString& translation, bool marked = true);

    // Every synonym of every sense in order, without blanks around it.
    QStringList alternatives() const;
    // The text again, the senses numbered when `numbered`.
    QString text() const;
};

// The alternatives in their order, without the mark and the sense numbers;
// the mark (with its blank, or none) in `mark`.
QStringList splitAlternatives(const QString& translation, QString* mark = nullptr);

// The parts of a translation; none where putting them back would not give
// the text again (an odd numbering, an unclosed bracket), so a change made
// on the parts can lose or split no translation.
std::optional<RowParts> splitRow(const QString& translation);

// The translation with an alternative the row gives again later left out
// there, a sense left with none going and the numbers following ("1. go
// up, rise; 2. go up, climb": "1. go up, rise; 2. climb"); the text as it
// was where it cannot be taken apart and put back the same.
QString withoutRepeatedAlternatives(const QString& translation);
