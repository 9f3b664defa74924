// UnfoundWordsList: the rule by which a look-up that found nothing adds its
// word to the list of words not found (the stored "UnfoundedWords"), as a
// pure function so the rule is tested without a window.
#pragma once

#include <QString>
#include <QStringList>

namespace UnfoundWordsList {

// The list keeps the most recent this many words, oldest first.
constexpr qsizetype kMaxWords = 200;

// Adds word, trimmed, at the end of list. An empty word adds nothing; a word
// already listed (in any letter case, as the look-up ignores it) moves to
// the end instead of being listed twice; the oldest go past kMaxWords.
void add(QStringList& list, const QString& word);

} // namespace UnfoundWordsList
