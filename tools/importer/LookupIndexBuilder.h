// LookupIndexBuilder: gathers the candidate indexes of a new dictionary
// database row by row, in display order, and writes them at the end: word
// starts, the precomputed answers of short queries, the folded
// texts for the trigram index, each dictionary's rows, and the rows left out.
#pragma once

#include "lookup/IndexTerms.h"

#include <QString>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class VDatabase;
class VIndexWriter;

class LookupIndexBuilder
{
public:
    explicit LookupIndexBuilder(VDatabase& db);
    ~LookupIndexBuilder();

    // Rows come in row-id order, 1, 2, 3 ...; searchIn as stored.
    void addRow(qint64 row, qint32 book, const QString& searchIn);
    void finish();

private:
    struct BookAnswer
    {
        qint32 book;
        qint64 total;
        std::vector<quint32> first;
    };
    struct BookRows
    {
        qint32 book;
        qint64 first;
        qint64 last;
    };

    // An indexed row's text, kept for the pass over longer keys.
    struct KeptText
    {
        quint32 row;
        qint32 book;
        size_t end; // in texts_, after the previous one's end
    };

    void count(quint32 row, qint32 book, const IndexTerms::ShortKeys& keys);
    // Writes the gathered answers, those of more than two atoms only when
    // frequent, and forgets them; adds the frequent keys to `frequent`.
    void writeAnswers(std::unordered_set<IndexTerms::ShortKey, IndexTerms::ShortKeyHash>& frequent);

    std::unique_ptr<VIndexWriter> writer_;
    qint64 rows_ = 0;
    std::unordered_map<std::u32string, std::vector<quint32>> words_;
    std::unordered_map<IndexTerms::ShortKey, std::vector<BookAnswer>, IndexTerms::ShortKeyHash> answers_[std::size(kSearchKinds)]; // by SearchKind
    std::vector<BookRows> books_;
    std::u32string texts_;
    std::vector<KeptText> kept_;
};
