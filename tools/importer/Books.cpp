// Books: the table of books; a book is found in it, never told by its name.
#include "tools/importer/Books.h"

#include <algorithm>

const std::array<Book, 6>& allBooks()
{
    // A function-local static, built once on first call; the books keep their addresses for the
    // program's whole run, which lookups by address depend on.
    static const std::array<Book, 6> books = { {
        { QStringLiteral("Main Dictionary"), BookSource::FreeDict, Language::English },
        { QStringLiteral("Spanish-English"), BookSource::FreeDict, Language::Spanish },
        { QStringLiteral("English-Spanish (Apertium)"), BookSource::Apertium, Language::English },
        { QStringLiteral("Spanish-English (Apertium)"), BookSource::Apertium, Language::Spanish },
        { QStringLiteral("Phrase Book"), BookSource::FreeDict, std::nullopt },
        { QStringLiteral("Phrase Book (Apertium)"), BookSource::Apertium, std::nullopt },
    } };
    return books;
}

namespace {

template <typename Matches>
const Book* bookWhere(Matches matches)
{
    const auto& books = allBooks();
    const auto found = std::find_if(books.begin(), books.end(), matches);
    // Null when no book matches; otherwise the first match in table order.
    return found == books.end() ? nullptr : &*found;
}

} // namespace

const Book& wordBook(BookSource source, Language language)
{
    // Dereferenced without a check: the table holds one book for each of the four source and
    // language pairs, so a match always exists.
    return *bookWhere([&](const Book& book) { return book.source == source && book.language == language; });
}

const Book& phraseBook(BookSource source)
{
    // A book with no language is its source's phrase book; the table has one for each source.
    return *bookWhere([&](const Book& book) { return book.source == source && !book.language; });
}

const Book* bookNamed(const QString& name)
{
    // An exact, case-sensitive comparison with the table's names.
    return bookWhere([&](const Book& book) { return book.name == name; });
}
