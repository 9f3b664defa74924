// UnfoundWordsList: the rule by which a look-up that found nothing adds its
// word to the list of words not found (the stored "UnfoundedWords"), as a
// pure function so the rule is tested without a window.
#pragma once

#include <QString>
#include <QStringList>

namespace UnfoundWordsList {

// The list keeps the most recent this many words, oldest first.
constexpr qsizetype kMaxWords = 200;

// What the list keeps of a word: printable text only (each control or
// other unprintable character a space), trimmed, cut as the settings file
// stores it.
QString entry(const QString& word);

// Adds the word's entry at the end of list. An empty entry adds nothing; an
// entry already listed (in any letter case, as the look-up ignores it) moves
// to the end instead of being listed twice; the list's own entries are kept
// the same way (an older file's junk and repeats go); the oldest go past
// kMaxWords.
void add(QStringList& list, const QString& word);

} // namespace UnfoundWordsList
