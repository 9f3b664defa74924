// RankCoverage: whether the commonest word forms of a frequency list have an
// entry: the form, or a word it is a form of, a headword of its language's
// books or a phrase book. Forms left out of the count (names, interjections,
// contractions, abbreviations, words that are none) come from a list with a
// reason on each line.
#pragma once

#include "tools/importer/Books.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <vector>

// The words an English form may be a form of by its ending alone, for forms
// no analyser or spelling dictionary takes apart ("hugged": "hug", "hugge",
// "hugg"); a base that is no headword simply matches nothing.
QStringList englishSuffixBases(const QString& form);

// The verb forms a Spanish form may be with its pronouns taken off
// ("dámelo": "dame", "da"), without the accent the pronouns brought; the
// analyser then tells which are verbs.
QStringList spanishCliticBases(const QString& form);

struct CoverageExclusion
{
    Language language = Language::English;
    QString form;
    QString kind; // "name", "interjection", "contraction", "abbreviation", "not a word", "foreign"
    QString note;
};

// The lines of an exclusion list: language (en, es), form, kind, note. A
// line that cannot be read is named in `errors`.
std::vector<CoverageExclusion> readCoverageExclusions(const QString& path, QStringList& errors);

struct RankCoverageResult
{
    int counted = 0;         // forms counted (spelt, not excluded)
    QStringList missing;     // counted forms with no entry, "rank:form", commonest first
    double percent() const { return counted ? 100.0 * (counted - int(missing.size())) / counted : 0.0; }
};

// `forms` commonest first, those in `uncounted` left out of the count;
// `bases` each form's possible bases; `headwords`
// in small letters.
RankCoverageResult rankCoverage(const QStringList& forms, const QHash<QString, QStringList>& bases,
                                const QSet<QString>& headwords, const QSet<QString>& uncounted);
