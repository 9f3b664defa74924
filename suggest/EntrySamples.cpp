// The samples per edition: English-Spanish ones for this edition's six books,
// the maker's own set for the others.
#include "suggest/EntrySamples.h"

#include "suggest/SuggestionForm.h"
#include "ui/Locales.h"

namespace EntrySamples {

namespace {

// An edition counts as Spanish when its code starts with "es", so "es902" takes the
// English-Spanish samples and every other code takes the maker's set.
bool isSpanishEdition(const QString& editionCode)
{
    return editionCode.startsWith(QLatin1String("es"));
}

// Each book's sample in the form its own entries take: the abbreviations of
// the form's legend, FreeDict's senses one per line, Apertium's one word.
Sample spanishEditionSample(const QString& dictionary)
{
    // Names are compared in order and the first match gives the sample. A sample of three fields
    // leaves fromSecondLanguage false, so its headword is English.
    if (dictionary == Locales::kMainWDchooseDictFilePOP3())
        return {QStringLiteral("back"),
                QStringLiteral("n. espalda\rn. parte de atrás, dorso\radj. trasero, posterior\r"
                               "adv. atrás, de vuelta\rv. apoyar, respaldar"),
                QStringLiteral("backs espaldas")};
    // The fourth field, true, marks a book read from Spanish: the labels then switch to a Spanish
    // headword and an English translation.
    if (dictionary == QLatin1String("Spanish-English"))
        return {QStringLiteral("tiempo"),
                QStringLiteral("n. time\rn. weather\rn. tense (of a verb)\rn. half (of a match)"),
                QStringLiteral("tiempos"), true};
    if (dictionary == QLatin1String("English-Spanish (Apertium)"))
        return {QStringLiteral("week"), QStringLiteral("n. semana"), QStringLiteral("weeks semanas")};
    if (dictionary == QLatin1String("Spanish-English (Apertium)"))
        return {QStringLiteral("ciudad"), QStringLiteral("n. city, town"), QStringLiteral("ciudades"), true};
    if (dictionary == Locales::kMainWDchooseDictFilePOP2())
        return {QStringLiteral("turn down"), QStringLiteral("v. rechazar (una oferta)\rv. bajar (el volumen)"),
                QStringLiteral("turns turned turning")};
    // The braces leave keys empty for this phrase.
    if (dictionary == QLatin1String("Phrase Book (Apertium)"))
        return {QStringLiteral("as soon as possible"), QStringLiteral("adv. lo antes posible, cuanto antes"), {}};
    // Any other dictionary gets an all-empty Sample with fromSecondLanguage false; callers can
    // tell it by its empty word.
    return {};
}

// No sample here sets fromSecondLanguage, so outside the Spanish edition both labels always take
// their first-language form.
Sample otherEditionSample(const QString& dictionary)
{
    if (dictionary == Locales::kMainWDchooseDictFilePOP3())
        return {QStringLiteral("back"),
                QStringLiteral("(n) parte posteriore\r(pl) spalle\r(a) arretrato, posteriore\r"
                               "(av) di dietro, di ritorno\r(vt, vi) indietreggiare"),
                QStringLiteral("backs posteriori")};
    if (dictionary == Locales::kMainWDchooseDictFilePOP2())
        return {QStringLiteral("A first-class compartment"), QStringLiteral("Uno scompartimento di prima classe"), {}};
    if (dictionary == Locales::kconstantAmericanSlang())
        return {QStringLiteral("Can I bum an apple?"), QStringLiteral("Posso scroccarti una mela?"), {}};
    if (dictionary == Locales::kconstantIngleseCommerciale())
        return {QStringLiteral("administration department"), QStringLiteral("amministrazione"), {}};
    if (dictionary == Locales::kconstantInternet())
        return {QStringLiteral("LLAP"),
                QStringLiteral("(= live long and prosper) vivi a lungo e prospera (da StarTrek)"), {}};
    return {};
}

// Builds the whole sample only to read its flag; a dictionary without a sample counts as read from
// the first language.
bool fromSecondLanguage(const QString& editionCode, const QString& dictionary)
{
    return sampleFor(editionCode, dictionary).fromSecondLanguage;
}

} // namespace

// The edition picks the table and the dictionary picks the row: ("es902", "Spanish-English") gives
// "tiempo" with the flag set.
Sample sampleFor(const QString& editionCode, const QString& dictionary)
{
    return isSpanishEdition(editionCode) ? spanishEditionSample(dictionary) : otherEditionSample(dictionary);
}

QString entryLabel(const QString& editionCode, const QString& dictionary)
{
    return fromSecondLanguage(editionCode, dictionary) ? Locales::kNewModifyEntryWDWordLabelSpanish()
                                                       : Locales::kNewModifyEntryWDWordLabel1();
}

QString translationLabel(const QString& editionCode, const QString& dictionary)
{
    // Otherwise the translation label follows the edition alone, through the suggestion form,
    // whatever the dictionary.
    return fromSecondLanguage(editionCode, dictionary) ? Locales::kNewModifyEntryWDTranslateLabelEnglish()
                                                       : SuggestionForm::translationLabel(editionCode);
}

} // namespace EntrySamples
