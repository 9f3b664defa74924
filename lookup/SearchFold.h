// SearchFold: the look-up's nine letter groups seen from the indexes. A
// folded query is a row of atoms (a letter group, or one literal character);
// a text folds character by character onto the same letters, so a text that
// the query's expression matches holds the query's key at the same place.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace SearchFold {

// Characters the "begin with" condition accepts before a match, and the
// ones "equal" accepts after it; a word start ends at either kind.
bool isBeforeSeparator(char32_t c);
bool isAfterSeparator(char32_t c);
bool isWordEnd(char32_t c);

// The atoms of a folded query (LookupQuery::fold of an escaped word): a
// letter group as its plain letter ("(a|á|à|â|ä|ã|å)" is U'a'), the "ss"
// group as U'ß', any other character as itself. Nothing when the text is not
// such a query, or holds what the indexes do not model (a NUL, a lone
// surrogate): the caller then scans.
std::optional<std::u32string> atoms(const QString& folded);

// The key an atom row leaves in folded text: the "ss" group becomes "ss".
std::u32string textKey(const std::u32string& atoms);

// One character of stored text as an atom: a letter of a group becomes the
// group's plain letter; every other character stays.
char32_t atomOf(char32_t c);

// A searchIn text folded for the indexes: every character through atomOf,
// "ß" as "ss".
std::u32string foldText(const std::u32string& text);

// True when the indexes answer for this text exactly. Texts with "ß" (two
// characters of folded text for one of the field), with a line break (where
// "$" also matches) or with a NUL are left out of them, and every look-up
// tests them with its own expression instead.
bool isIndexable(const std::u32string& text);

std::u32string toU32(const QString& s);
QString fromU32(const std::u32string& s);

} // namespace SearchFold
