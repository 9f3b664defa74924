// The table of books: each knows the language of its headwords and its
// source, is found by them and by its name, and the lists' names find it.
#include "tools/importer/Books.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(Books, EachBookKnowsItsLanguageAndSource)
{
    // In the table's order, which is the order the reviewed list is asked in.
    const Book* expected[] = {
        &wordBook(BookSource::FreeDict, Language::English), &wordBook(BookSource::FreeDict, Language::Spanish),
        &wordBook(BookSource::Apertium, Language::English), &wordBook(BookSource::Apertium, Language::Spanish),
        &phraseBook(BookSource::FreeDict),                  &phraseBook(BookSource::Apertium),
    };
    const QStringList names = { "Main Dictionary", "Spanish-English", "English-Spanish (Apertium)",
                                "Spanish-English (Apertium)", "Phrase Book", "Phrase Book (Apertium)" };
    ASSERT_EQ(allBooks().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const Book& book = *expected[i];
        EXPECT_EQ(&book, &allBooks()[i]) << i;
        EXPECT_EQ(book.name, names[qsizetype(i)]);
        EXPECT_EQ(bookNamed(book.name), &book);
        // Words then phrases; Apertium's books after FreeDict's of the same kind.
        EXPECT_EQ(book.isApertium(), i == 2 || i == 3 || i == 5) << i;
        EXPECT_EQ(book.language.has_value(), i < 4) << i;
    }
    EXPECT_EQ(wordBook(BookSource::FreeDict, Language::English).language, Language::English);
    EXPECT_EQ(wordBook(BookSource::Apertium, Language::Spanish).source, BookSource::Apertium);
    // A name only alike is no book: the lists refuse it.
    for (const char* other : { "main dictionary", "Phrase Book ", "Spanish-English(Apertium)", "" })
        EXPECT_EQ(bookNamed(QString::fromUtf8(other)), nullptr) << other;
}

} // namespace
