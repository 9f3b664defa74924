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
    if (atoms.empty() || atoms.size() > 3)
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

ShortKeys shortKeys(const std::u32string& text)
{
    const size_t n = text.size();
    // Atoms starting at each place with their lengths: the character's own,
    // and the "ss" group over two "s".
    struct Atom
    {
        char32_t atom;
        size_t length;
    };
    auto atomsAt = [&](size_t p, Atom out[2]) {
        int count = 0;
        out[count++] = { atomOf(text[p]), 1 };
        if (text[p] == U's' && p + 1 < n && text[p + 1] == U's')
            out[count++] = { U'ß', 2 };
        return count;
    };

    ShortKeys keys;
    auto found = [&](size_t start, size_t end, ShortKey key) {
        keys.byKind[2].push_back(key);
        if (start > 0 && !isBeforeSeparator(text[start - 1]))
            return;
        keys.byKind[0].push_back(key);
        if ((end < n && isAfterSeparator(text[end])) || (start == 0 && end == n))
            keys.byKind[1].push_back(key);
    };

    Atom first[2];
    Atom second[2];
    Atom third[2];
    for (size_t p = 0; p < n; ++p) {
        const int firstCount = atomsAt(p, first);
        for (int i = 0; i < firstCount; ++i) {
            const size_t middle = p + first[i].length;
            found(p, middle, ShortKey(first[i].atom));
            if (middle >= n)
                continue;
            const int secondCount = atomsAt(middle, second);
            for (int j = 0; j < secondCount; ++j) {
                const ShortKey two = ShortKey(first[i].atom) | ShortKey(second[j].atom) << 21;
                const size_t last = middle + second[j].length;
                found(p, last, two);
                if (last >= n)
                    continue;
                const int thirdCount = atomsAt(last, third);
                for (int k = 0; k < thirdCount; ++k)
                    keys.byKind[3].push_back(two | ShortKey(third[k].atom) << 42);
            }
        }
    }
    for (auto& list : keys.byKind) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return keys;
}

} // namespace IndexTerms
