// LookupIndexBuilder: everything but the trigram texts stays in memory until
// finish(), so each word's rows are written once, as one list; the texts
// stay too, for a second pass over the longer keys.
#include "tools/importer/LookupIndexBuilder.h"
#include "lookup/SearchFold.h"
#include "platform/database/IndexLimits.h"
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
    count(quint32(row), book, IndexTerms::shortKeys(text));
    texts_ += text;
    kept_.push_back({ quint32(row), book, texts_.size() });
}

void LookupIndexBuilder::count(quint32 row, qint32 book, const IndexTerms::ShortKeys& keys)
{
    for (SearchKind kind : kSearchKinds)
        for (IndexTerms::ShortKey key : keys.of(kind)) {
            std::vector<BookAnswer>& answers = answers_[int(kind)][key];
            if (answers.empty() || answers.back().book != book)
                answers.push_back({ book, 0, {} });
            BookAnswer& answer = answers.back();
            ++answer.total;
            if (answer.first.size() < size_t(IndexSchema::kShortAnswerRows))
                answer.first.push_back(row);
        }
}

void LookupIndexBuilder::writeAnswers(std::unordered_set<IndexTerms::ShortKey, IndexTerms::ShortKeyHash>& frequent)
{
    // Every key is a "contain" key. Keys of more than two atoms are kept
    // only where "contain" finds them in many rows: there the trigram index
    // would count long, and the word starts and trigrams of a "begin with"
    // or "equal" key would leave many candidates. A kept long key has all
    // three kinds, a kind that finds nothing as one row of dictionary 0, so
    // the reader knows the answer is whole.
    for (const auto& [key, contain] : answers_[int(SearchKind::Contain)]) {
        const std::u32string atoms = IndexTerms::atomsOf(key);
        const bool isLong = atoms.size() > 2;
        if (isLong) {
            qint64 total = 0;
            for (const BookAnswer& answer : contain)
                total += answer.total;
            if (total < IndexSchema::kFrequentKey)
                continue;
            frequent.insert(key);
        }
        const QString text = SearchFold::fromU32(atoms);
        for (SearchKind kind : kSearchKinds) {
            const auto found = answers_[int(kind)].find(key);
            if (found != answers_[int(kind)].end())
                for (const BookAnswer& answer : found->second)
                    writer_->addShortAnswer(kind, text, answer.book, answer.total, answer.first);
            else if (isLong)
                writer_->addShortAnswer(kind, text, IndexSchema::kNoBook, 0, {});
        }
    }
    for (auto& answers : answers_)
        answers.clear();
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

    std::unordered_set<IndexTerms::ShortKey, IndexTerms::ShortKeyHash> frequent;
    writeAnswers(frequent);
    // Longer keys in a second pass: only rows of atoms made of frequent
    // shorter ones can be frequent, which keeps the pass small.
    std::erase_if(frequent, [](IndexTerms::ShortKey key) {
        return IndexTerms::atomsOf(key).size() != IndexTerms::kEveryKeyAtoms;
    });
    size_t begin = 0;
    for (const KeptText& t : kept_) {
        count(t.row, t.book, IndexTerms::longKeys(texts_.substr(begin, t.end - begin), frequent));
        begin = t.end;
    }
    texts_.clear();
    texts_.shrink_to_fit();
    kept_.clear();
    writeAnswers(frequent);
    for (const BookRows& b : books_)
        writer_->addBook(b.book, b.first, b.last);
    writer_->finish(rows_);
}
