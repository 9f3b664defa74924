// EntrySamples: the sample entry the example window shows for each dictionary
// of an edition, and the labels of the form's headword and translation, which
// follow the way the chosen dictionary reads (a Spanish-English book takes a
// Spanish headword and its English translation).
#pragma once

#include <QString>

namespace EntrySamples {

struct Sample
{
    QString word;
    QString translation;   // one sense per line, CR between lines
    QString keys;
    bool fromSecondLanguage = false;   // the headword is in the edition's other language
};

// The sample of `dictionary` in the edition `editionCode` ("es902"); empty
// for a dictionary without one.
Sample sampleFor(const QString& editionCode, const QString& dictionary);

// The labels over the headword and the translation for `dictionary`.
QString entryLabel(const QString& editionCode, const QString& dictionary);
QString translationLabel(const QString& editionCode, const QString& dictionary);

} // namespace EntrySamples
