// SpanishGender: a Spanish feminine told beside its masculine, so a row
// lists them as dictionaries do ("this — este, esta").
#pragma once

#include <QSet>
#include <QString>

// Whether a row's mark is of words that take the gender of their noun
// ("este, esta"), unlike nouns ("manto", "manta").
bool inflectsForGender(const QString& mark);

// The masculine of a Spanish feminine among `words` ("esta": "este";
// "española": "español"; "estas": "estos"; "la": "el"), or none.
QString masculineAmong(const QString& word, const QSet<QString>& words);
