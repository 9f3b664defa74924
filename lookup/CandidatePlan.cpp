// CandidatePlan: a pure function of the query; the database decides later
// whether it holds the index the plan names.
#include "lookup/CandidatePlan.h"
#include "lookup/IndexTerms.h"
#include "lookup/SearchFold.h"

#include <string>

namespace {

// A key with separators inside: every word of it that follows a separator
// "begin with" accepts is a word start of a matching text too (the last one
// may run on unless the kind is "equal"), and the text holds the whole key.
void narrow(VIndexHint& hint, const std::u32string& key, SearchKind kind)
{
    for (size_t start = 1; start < key.size(); ++start) {
        if (!SearchFold::isBeforeSeparator(key[start - 1]) || SearchFold::isWordEnd(key[start]))
            continue;
        size_t end = start;
        while (end < key.size() && !SearchFold::isWordEnd(key[end]))
            ++end;
        const QString word = SearchFold::fromU32(key.substr(start, end - start));
        if (end == key.size() && kind != SearchKind::Equal)
            hint.alsoWordPrefix = word;
        else
            hint.alsoWords << word;
    }
    if (key.size() >= 3)
        hint.alsoContains = SearchFold::fromU32(key);
}

// The kinds the importer stores answers and word starts for; a kind added
// later is scanned until the indexes learn it.
bool indexed(SearchKind kind)
{
    switch (kind) {
    case SearchKind::BeginWith:
    case SearchKind::Equal:
    case SearchKind::Contain:
        return true;
    }
    return false;
}

} // namespace

namespace CandidatePlan {

VIndexHint plan(const QString& folded, SearchKind kind, const QList<qint32>& dictionaryIds)
{
    VIndexHint hint;
    hint.books = dictionaryIds;
    const std::optional<std::u32string> atoms = SearchFold::atoms(folded);
    if (!atoms || atoms->empty() || !indexed(kind))
        return hint;
    hint.kind = kind;
    if (atoms->size() <= 2) {
        hint.source = VIndexHint::Source::ShortAnswer;
        hint.key = SearchFold::fromU32(*atoms);
        return hint;
    }
    if (atoms->size() <= IndexTerms::kShortKeyAtoms)
        hint.answerKey = SearchFold::fromU32(*atoms);
    const std::u32string key = SearchFold::textKey(*atoms);
    if (kind == SearchKind::Contain) {
        hint.source = VIndexHint::Source::Trigram;
        hint.key = SearchFold::fromU32(key);
        return hint;
    }
    // A word start runs to the next separator: a key holding one can only
    // name the word before it, and the query's conditions decide the rest.
    size_t end = 0;
    while (end < key.size() && !SearchFold::isWordEnd(key[end]))
        ++end;
    if (end == 0)
        return hint;
    hint.key = SearchFold::fromU32(key.substr(0, end));
    if (end < key.size()) {
        hint.source = VIndexHint::Source::WordStart;
        hint.exact = false;
        narrow(hint, key, kind);
    } else if (kind == SearchKind::Equal) {
        hint.source = VIndexHint::Source::WordStart;
        hint.equalOnly = true;
    } else {
        hint.source = VIndexHint::Source::WordStartPrefix;
    }
    return hint;
}

} // namespace CandidatePlan
