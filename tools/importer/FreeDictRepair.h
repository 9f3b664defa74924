// FreeDictRepair: FreeDict's English-Spanish text is damaged at its source:
// some entries are phrases cut down to their first word ("apple
// /æpldʒuːs/ → jugodemanzana"), and many translations lost the blanks
// between their words ("enelextranjero"). Rows that cannot be shown right
// are left out, the rest repaired; each change is counted by its reason.
#pragma once

#include "tools/importer/FreeDictEntry.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// The words of `words` that a lexicon of the translations' language knows.
using KnownWords = std::function<QSet<QString>(const QStringList& words)>;
// Whether a spelling dictionary knows a word.
using SpeltWord = std::function<bool(const QString& word)>;
// How often each word (small letters) occurs in the books' text of a language.
using WordCounts = QHash<QString, double>;

// Reason → number of rows.
using RepairCounts = std::map<QString, int>;

struct RepairRules
{
    // Letters a piece of a split word may be when it stands alone
    // ("a", "y"); other pieces have at least two.
    QString singleLetterWords;
    // Empty: run-together words are left as they are.
    KnownWords known;
    // Words of the other books (small letters): one of them is never split,
    // though the lexicon lacks it ("behave", "pezuña"), and one of three
    // letters or more may be a piece.
    QSet<QString> vocabulary;
    // The file whose entries were cut from phrases (English-Spanish).
    bool phrasesCut = false;
    // Words of the translations' language in the books' text: of the ways to
    // split a word, the one of the commonest pieces ("now and then", not "no
    // wand then"); a piece they never hold makes no split. Empty: the fewest pieces.
    WordCounts counts;
    // The same without FreeDict's translations, which hold the run-together
    // words: how often a word the spelling dictionary knows ("aveces")
    // stands as itself, against its pieces ("a veces").
    WordCounts lexiconCounts;
    // Empty: misspelt words are left as they are. Otherwise a word that
    // neither the spelling dictionary nor the lexicon knows is misspelt:
    // its comma alternative goes, and the row when none is left; so does
    // a template of the source ("%h...ago").
    SpeltWord spelt;
    // The same for the headword's language: a misspelt headword leaves its row out.
    KnownWords headwordKnown;
    SpeltWord headwordSpelt;
    // Words (small letters) of the Apertium books in the translations'
    // language and in the headwords', which are spelt right. A name, too,
    // is spelt right when the other language's spelling dictionary knows
    // it ("Sahara").
    QSet<QString> lexiconWords;
    QSet<QString> headwordLexiconWords;
    // What the other books (small letters) translate each translation
    // word back into. In the file whose phrases were cut, a translation of
    // a one-word headword whose way back is only ever a phrase that starts
    // with the headword came from that phrase ("pruning — podadera", which
    // is a "pruning knife"): it goes, and the row when none is left.
    QHash<QString, QStringList> wayBack;
};

// The rows of one FreeDict file, in their order, without those left out.
// Left out: an entry whose pronunciation goes on past that of another entry
// of its headword, or past its headword's spelling by four sounds or more
// (two where another entry of the headword is said otherwise): its headword
// was cut from a phrase; and an entry of the file's second,
// stressed transcription ("/ˈapəl/") when its headword also has one of the
// first (those repeat it or were cut). Repaired: U+2010 and U+2011 hyphens
// become "-", a lone "1." before a single sense goes, and a word that the
// lexicon and the vocabulary do not know is split into words they know.
std::vector<ImportEntry> repairFreeDict(const std::vector<FreeDictRow>& rows, const RepairRules& rules,
                                        RepairCounts& counts);

// Splits `token` into pieces the lexicon knows, never across a change from a
// small letter to a capital; empty when there is none. With `counts`, the
// split whose pieces are commonest (each piece costs more the rarer it is);
// without, the fewest pieces, the longer ones between as few. With
// `wholeSeen`, the token itself competes as one piece seen that often: a
// word the spelling dictionary knows is split only where its pieces are
// commoner ("turnon" → "turn on"; "wherefore" stays).
QStringList splitRunTogether(const QString& token, const QSet<QString>& known, const QString& singleLetterWords,
                             const WordCounts& counts = {}, std::optional<double> wholeSeen = std::nullopt);

// The text with the hyphens U+2010 and U+2011 as "-", as a keyboard types them.
QString plainHyphens(QString text);

// The words of a text: its runs of letters.
QStringList letterRuns(const QString& text);
// Its words with their apostrophes ("Year's").
QStringList wordsOf(const QString& text);
