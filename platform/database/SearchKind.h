// SearchKind: the kinds of look-up, one numbering everywhere. The numbers
// are the ones the candidate indexes store with their precomputed answers,
// so an existing kind keeps its number. The search-kind popup's rows are a
// different list (it has a separator); LookupQuery::kindOfRow maps them.
#pragma once

enum class SearchKind {
    BeginWith = 0,
    Equal = 1,
    Contain = 2,
};

inline constexpr SearchKind kSearchKinds[] = { SearchKind::BeginWith, SearchKind::Equal, SearchKind::Contain };
