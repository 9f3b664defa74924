// IndexTerms: the short-query enumeration follows the expression's own
// alternatives: at each place the character's atom matches, and a pair of
// "s" also matches the "ss" group, so a query finds a text exactly when one
// of the enumerated atom rows stands at a place its kind accepts.
#include "lookup/IndexTerms.h"
#include "lookup/SearchFold.h"

#include <algorithm>

using namespace SearchFold;

namespace IndexTerms {

std::vector<WordStart> wordStarts(const std::u32string& text)
{
    const std::u32string folded = foldText(text);
    std::vector<WordStart> out;
    const size_t n = folded.size();
    for (size_t start = 0; start < n; ++start) {
        if (start > 0 && !isBeforeSeparator(folded[start - 1]))
            continue;
        size_t end = start;
        while (end < n && !isWordEnd(folded[end]))
            ++end;
        if (end == start)
            continue;
        const bool equal = (end < n && isAfterSeparator(folded[end])) || (start == 0 && end == n);
        std::u32string word = folded.substr(start, end - start);
        auto same = std::find_if(out.begin(), out.end(), [&](const WordStart& w) { return w.word == word; });
        if (same == out.end())
            out.push_back({ std::move(word), equal });
        else
            same->equal = same->equal || equal;
    }
    return out;
}

ShortKey shortKey(const std::u32string& atoms)
{
    if (atoms.empty() || atoms.size() > kShortKeyAtoms)
        return 0;
    ShortKey key = 0;
    for (size_t k = 0; k < atoms.size(); ++k)
        key |= ShortKey(atoms[k] & 0x1FFFFF) << (21 * k);
    return key;
}

std::u32string atomsOf(ShortKey key)
{
    std::u32string atoms;
    for (; key; key >>= 21)
        atoms += char32_t(key & 0x1FFFFF);
    return atoms;
}

namespace {

// Every row of atoms from each place of text, up to `most` atoms, with the
// places each kind accepts: at each place the character's own atom, and the
// "ss" group over two "s". kept(key, atoms) decides whether a row is kept
// (and grows on); rows of at least `least` atoms are the keys.
ShortKeys enumerate(const std::u32string& text, size_t least, size_t most, const auto& kept)
{
    const size_t n = text.size();
    ShortKeys keys;
    auto found = [&](size_t start, size_t end, ShortKey key) {
        keys.of(SearchKind::Contain).push_back(key);
        if (start > 0 && !isBeforeSeparator(text[start - 1]))
            return;
        keys.of(SearchKind::BeginWith).push_back(key);
        if ((end < n && isAfterSeparator(text[end])) || (start == 0 && end == n))
            keys.of(SearchKind::Equal).push_back(key);
    };
    auto extend = [&](auto&& self, size_t start, size_t at, size_t count, ShortKey key) -> void {
        if (count == most || at >= n)
            return;
        auto step = [&](char32_t atom, size_t length) {
            const ShortKey longer = key | ShortKey(atom) << (21 * count);
            if (!kept(longer, count + 1))
                return;
            if (count + 1 >= least)
                found(start, at + length, longer);
            self(self, start, at + length, count + 1, longer);
        };
        step(atomOf(text[at]), 1);
        if (text[at] == U's' && at + 1 < n && text[at + 1] == U's')
            step(U'ß', 2);
    };
    for (size_t p = 0; p < n; ++p)
        extend(extend, p, p, 0, 0);
    for (auto& list : keys.byKind) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return keys;
}

} // namespace

ShortKeys shortKeys(const std::u32string& text)
{
    return enumerate(text, 1, kEveryKeyAtoms, [](ShortKey, size_t) { return true; });
}

ShortKeys longKeys(const std::u32string& text, const std::unordered_set<ShortKey, ShortKeyHash>& frequent)
{
    constexpr ShortKey window = (ShortKey(1) << (21 * kEveryKeyAtoms)) - 1;
    // A row is kept only while its last kEveryKeyAtoms atoms are frequent.
    return enumerate(text, kEveryKeyAtoms + 1, kShortKeyAtoms, [&](ShortKey key, size_t atoms) {
        return atoms < kEveryKeyAtoms || frequent.count((key >> (21 * (atoms - kEveryKeyAtoms))) & window);
    });
}

} // namespace IndexTerms
