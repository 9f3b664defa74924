// Books: the six books an import writes, each with the language of its
// headwords and its source. Their names are written here alone; the
// database's "books" table and the reviewed and supplementary lists use them.
#pragma once

#include <QString>
#include <array>
#include <optional>

enum class Language { English, Spanish };
enum class BookSource { FreeDict, Apertium };

inline Language otherLanguage(Language language)
{
    return language == Language::English ? Language::Spanish : Language::English;
}

// One value for each language.
template <typename T>
struct ByLanguage
{
    T english{};
    T spanish{};

    T& operator[](Language language) { return language == Language::English ? english : spanish; }
    const T& operator[](Language language) const { return language == Language::English ? english : spanish; }
};

struct Book
{
    QString name;
    BookSource source = BookSource::FreeDict;
    // Of its headwords; none: a phrase book, which holds both languages'.
    std::optional<Language> language;

    bool isApertium() const { return source == BookSource::Apertium; }
};

// In the order the reviewed list is asked about a pair in any book.
const std::array<Book, 6>& allBooks();
// The book of a source's one-word headwords of a language.
const Book& wordBook(BookSource source, Language language);
// The book of a source's headwords of more than one word.
const Book& phraseBook(BookSource source);
// The book of that name, or none.
const Book* bookNamed(const QString& name);
