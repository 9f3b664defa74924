// A row the books give twice is shown once, and so is an Apertium book's
// row without a mark beside the same row with its mark; rows that differ in
// anything a reader sees all stay, and each book counts what it keeps.
#include "tools/importer/BookRows.h"

#include <gtest/gtest.h>

namespace {

TEST(BookRows, ARowGivenTwiceIsShownOnce)
{
    BookRows out{ { { &phraseBook(BookSource::FreeDict), {}, 0 },
                    { &phraseBook(BookSource::Apertium), {}, 0 },
                    { &wordBook(BookSource::FreeDict, Language::English), {}, 0 } },
                  {} };
    const struct
    {
        size_t book;
        const char* headword;
        const char* translation;
        bool kept;
    } rows[] = {
        { 0, "ad hoc", "ad hoc", true },
        { 1, "ad hoc", "adj. ad hoc", true },
        { 0, "ad hoc", "ad hoc", false },
        { 1, "ad hoc", "adj. ad hoc", false },
        { 0, "Ad hoc", "ad hoc", true },
        { 1, "those that", "los que, las que", false },
        { 1, "those that", "pron. los que, las que", true },
        { 1, "IMF", "prop. n. Fondo Monetario Internacional", true },
        { 1, "IMF", "n. Fondo Monetario Internacional", true },
        { 2, "go", "v. ir", true },
        { 2, "go", "ir", true },
    };
    for (const auto& row : rows) {
        out.rows.push_back({ { row.headword, row.translation, {} }, row.book, {} });
        ++out.books[row.book].entries;
    }
    EXPECT_EQ(out.leaveOutRepeatedRows(), 3);
    QStringList kept;
    for (const auto& row : rows)
        if (row.kept)
            kept << QString::number(row.book) + u'|' + row.headword + u'|' + row.translation;
    QStringList now;
    for (const BookRow& row : out.rows)
        now << QString::number(row.book) + u'|' + row.entry.headword + u'|' + row.entry.translation;
    EXPECT_EQ(now, kept);
    EXPECT_EQ(out.books[0].entries, 2);
    EXPECT_EQ(out.books[1].entries, 4);
    EXPECT_EQ(out.books[2].entries, 2);
}

} // namespace
