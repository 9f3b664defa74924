// FreeDictRepair: FreeDict's English-Spanish text is damaged at its source:
// some entries are phrases cut down to their first word ("apple
// /æpldʒuːs/ → jugodemanzana"), and many translations lost the blanks
// between their words ("enelextranjero"). Rows that cannot be shown right
// are left out, the rest repaired; each change is counted by its reason.
#pragma once

#include "tools/importer/FreeDictEntry.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

// The words of `words` that a lexicon of the translations' language knows.
using KnownWords = std::function<QSet<QString>(const QStringList& words)>;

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

// Splits `token` into the fewest pieces the lexicon knows, the longer ones
// between as few, never across a change from a small letter to a capital;
// empty when there is none.
QStringList splitRunTogether(const QString& token, const QSet<QString>& known, const QString& singleLetterWords);

// The words of a text: its runs of letters.
QStringList letterRuns(const QString& text);
