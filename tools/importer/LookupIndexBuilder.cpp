// LookupIndexBuilder: everything but the trigram texts stays in memory until
// finish(), so each word's rows are written once, as one list.
#include "tools/importer/LookupIndexBuilder.h"
#include "lookup/SearchFold.h"
#include "platform/database/IndexSchema.h"
#include "platform/database/VIndexWriter.h"
#include "tools/importer/ImportError.h"

#include <algorithm>

LookupIndexBuilder::LookupIndexBuilder(VDatabase& db)
    : writer_(std::make_unique<VIndexWriter>(db))
{
}

LookupIndexBuilder::~LookupIndexBuilder() = default;

void LookupIndexBuilder::addRow(qint64 row, qint32 book, const QString& searchIn)
{
    if (row != rows_ + 1 || row > qint64(0x7FFFFFFF))
        throw ImportError(QStringLiteral("Rows are not numbered in display order at %1").arg(row));
    rows_ = row;
    if (books_.empty() || books_.back().book != book)
        books_.push_back({ book, row, row });
    books_.back().last = row;

    // The text as the database gives it back (a lone surrogate becomes a
    // replacement character on the way).
    const std::u32string text = SearchFold::toU32(QString::fromUtf8(searchIn.toUtf8()));
    if (!SearchFold::isIndexable(text)) {
        writer_->addUnindexedRow(row);
        return;
    }
    writer_->addTrigramText(row, SearchFold::fromU32(SearchFold::foldText(text)));
    for (const IndexTerms::WordStart& w : IndexTerms::wordStarts(text))
        words_[w.word].push_back(quint32(row) << 1 | (w.equal ? 1 : 0));
    const IndexTerms::ShortKeys keys = IndexTerms::shortKeys(text);
    for (int kind = 0; kind < 3; ++kind)
        for (IndexTerms::ShortKey key : keys.byKind[kind]) {
            std::vector<BookAnswer>& answers = answers_[kind][key];
            if (answers.empty() || answers.back().book != book)
                answers.push_back({ book, 0, {} });
            BookAnswer& answer = answers.back();
            ++answer.total;
            if (answer.first.size() < size_t(IndexSchema::kShortAnswerRows))
                answer.first.push_back(quint32(row));
        }
}

void LookupIndexBuilder::finish()
{
    // A WITHOUT ROWID table fills fastest in key order (UTF-8 byte order is
    // code point order).
    std::vector<const std::pair<const std::u32string, std::vector<quint32>>*> words;
    words.reserve(words_.size());
    for (const auto& entry : words_)
        words.push_back(&entry);
    std::sort(words.begin(), words.end(), [](auto* a, auto* b) { return a->first < b->first; });
    for (const auto* entry : words)
        writer_->addWordStart(SearchFold::fromU32(entry->first), entry->second);
    words_.clear();

    // Every key is a "contain" key. Keys of three and four atoms are kept
    // only where "contain" finds them in many rows: there the trigram index
    // would count long, and the word starts and trigrams of a "begin with"
    // or "equal" key would leave many candidates. A kept long key has all
    // three kinds, a kind that finds nothing as one row of dictionary 0, so
    // the reader knows the answer is whole.
    for (const auto& [key, contain] : answers_[2]) {
        const std::u32string atoms = IndexTerms::atomsOf(key);
        const bool isLong = atoms.size() > 2;
        if (isLong) {
            qint64 total = 0;
            for (const BookAnswer& answer : contain)
                total += answer.total;
            if (total < IndexSchema::kFrequentKey)
                continue;
        }
        const QString text = SearchFold::fromU32(atoms);
        for (int kind = 0; kind < 3; ++kind) {
            const auto found = answers_[kind].find(key);
            if (found != answers_[kind].end())
                for (const BookAnswer& answer : found->second)
                    writer_->addShortAnswer(kind, text, answer.book, answer.total, answer.first);
            else if (isLong)
                writer_->addShortAnswer(kind, text, IndexSchema::kNoBook, 0, {});
        }
    }
    for (auto& answers : answers_)
        answers.clear();
    for (const BookRows& b : books_)
        writer_->addBook(b.book, b.first, b.last);
    writer_->finish(rows_);
}
