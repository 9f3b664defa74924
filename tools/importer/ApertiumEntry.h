// ApertiumEntry: turns the word pairs of an Apertium bilingual dictionary
// (as dict-apertium-words prints them) into dictionary rows: one row per
// source word and part of speech, its translations numbered when several,
// led by a short part-of-speech label. Each side shows the form its tags
// call for where the generator made one, else the lemma. Numbers written
// with digits, names and other pairs whose two sides read the same unless
// the word is one of both languages ("piano", "natural"), a lexicon tag in
// place of a word ("prpers"), empty lemmas and phrases cut short in the
// lexicon (ending in an article or in two prepositions: "en fila de a")
// are left out. An English reflexive pronoun reads as Spanish says it:
// "herself — ella misma", with the reflexive clitic ("se (reflexive)").
#pragma once

#include "tools/importer/ImportEntry.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <map>
#include <optional>
#include <vector>

struct ApertiumPair
{
    QString source;
    QStringList sourceTags; // e.g. {"n"}, {"np", "loc"}
    QString target;
    QStringList targetTags;
    // The forms the tags call for ("chica" for chico<n><f>), made by the
    // package's generators; empty where they have none.
    QString sourceForm;
    QString targetForm;
};

// One line "source<TAB>tags<TAB>target<TAB>tags[<TAB>form<TAB>form]", tags
// blank-separated; nullopt for a line of another shape.
std::optional<ApertiumPair> parseApertiumLine(const QString& line);

// The same for a whole file's lines: the tag lists, few and repeated on
// nearly every line, are made once and shared by the pairs.
class ApertiumLineParser
{
public:
    std::optional<ApertiumPair> parse(QStringView line);

private:
    QStringList tags(QStringView text);

    QHash<QString, QStringList> m_tags;
};

struct ApertiumRows
{
    std::vector<ImportEntry> entries; // headwords of one word
    std::vector<ImportEntry> phrases; // headwords of more than one
    int leftOut = 0; // pairs that gave no translation
    std::map<QString, int> reasons; // of those and of the cognates kept, by reason
};

// Whether a word that reads the same on both sides is a word of both
// languages; none: every such pair is left out.
using WordOfBoth = std::function<bool(const QString&)>;

ApertiumRows apertiumRows(const std::vector<ApertiumPair>& pairs, const WordOfBoth& wordOfBoth = {});

// Whether the pair is a pronoun's or determiner's form on both sides, no
// reflexive, which the other direction's book takes turned round
// ("ese prn tn m pl → that": "those → esos"), as the forms are few.
bool turnsRound(const ApertiumPair& pair);
ApertiumPair turnedRound(const ApertiumPair& pair);

// Whether the pair reads the same on both sides and is no name: the words
// to ask WordOfBoth about.
bool cognateCandidate(const ApertiumPair& pair);

// A tag of the lexicon ("prn") or its stand-in for a word ("prpers"),
// which is no word of either language.
bool isLexiconTag(const QString& text);

// The part-of-speech label and blank in front of a row ("prop. n. " of
// "prop. n. Nikosea"), or none.
QString partOfSpeechMark(const QString& row);
// The label of an analyser's or lexicon's first tag ("vblex": "v."), or none.
QString partOfSpeechLabel(const QString& tag);
