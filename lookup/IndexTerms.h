// IndexTerms: what the importer's candidate indexes record for one searchIn
// text (one that SearchFold::isIndexable accepts): its word starts for
// "begin with" and "equal", and every query of one to four atoms that each
// kind of look-up finds in it.
#pragma once

#include "platform/database/SearchKind.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_set>
#include <vector>

namespace IndexTerms {

// A place where "begin with" may match (the text's start, or after one of
// the characters it accepts before a match), up to the next separator, in
// folded text. `equal`: "equal" accepts what follows (a separator it allows
// after a match, or the end when the word is the whole text).
struct WordStart
{
    std::u32string word;
    bool equal = false;
};

// Each distinct word once, `equal` set when any of its places has it.
std::vector<WordStart> wordStarts(const std::u32string& text);

// A query of one to six atoms (SearchFold::atoms) packed in one number:
// atom k shifted by 21 k bits (0 where there is none).
__extension__ typedef unsigned __int128 ShortKey;
inline constexpr std::size_t kShortKeyAtoms = 6;
// Keys of up to this many atoms are enumerated in every text; longer ones
// only where each run of this many atoms in them is frequent.
inline constexpr std::size_t kEveryKeyAtoms = 4;
struct ShortKeyHash
{
    std::size_t operator()(ShortKey key) const
    {
        return std::hash<std::uint64_t>()(std::uint64_t(key) ^ std::uint64_t(key >> 64) * 0x9E3779B97F4A7C15ull);
    }
};
ShortKey shortKey(const std::u32string& atoms);
std::u32string atomsOf(ShortKey key);

// The short queries each kind finds in text, by SearchKind's number; each
// sorted, without repeats.
struct ShortKeys
{
    std::vector<ShortKey> byKind[std::size(kSearchKinds)];
    std::vector<ShortKey>& of(SearchKind kind) { return byKind[int(kind)]; }
    const std::vector<ShortKey>& of(SearchKind kind) const { return byKind[int(kind)]; }
};
// Keys of one to kEveryKeyAtoms atoms.
ShortKeys shortKeys(const std::u32string& text);
// Keys of more than kEveryKeyAtoms atoms, up to kShortKeyAtoms, whose every
// run of kEveryKeyAtoms atoms is in `frequent`: a text holding the key holds
// each of them, so no key "contain" finds more often is missed.
ShortKeys longKeys(const std::u32string& text, const std::unordered_set<ShortKey, ShortKeyHash>& frequent);

} // namespace IndexTerms
