// SupplementaryRows: everyday words that no source here translates, or
// translates only in a form a learner never meets ("conmigo", "thirsty",
// "acordarse"), or translate with a rare sense first ("espacio — room,
// space"), written by a bilingual reader. One line each,
// tab-separated: book, headword, translation as the book shows it (an
// Apertium book's part-of-speech mark in front, "v. acordarse"), a note
// and where the line's senses go in the row: first when not said, "last"
// (after the row's own), or a number ("2": second).
// Lines starting with "#" are comments.
#pragma once

#include "tools/importer/BookRows.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct RowParts;

class SupplementaryRows
{
public:
    struct Line
    {
        const Book* book = nullptr;
        QString headword;
        QString translation;
        QString where; // "supplementary-rows.tsv:12"
        int place = 1;  // of its first sense in the row; ReaderSense::kAfterTheRows: after the row's own
    };
    // Throws ImportError when the file cannot be read, a line is malformed
    // or names no book of Books.h, or two lines give the same translation
    // of the same headword.
    static SupplementaryRows load(const QString& path);

    void add(const Book& book, const QString& headword, const QString& translation, const QString& where = {},
             int place = 1);

    struct Applied
    {
        int added = 0;    // rows the books had not
        int extended = 0; // rows given a further sense
        int reordered = 0; // rows the line put in its order, or wrote whole holding all they had
        int readSo = 0; // of those, rows that read so already: the line keeps them so
        // "where: why" of each line that gave nothing: its book is not
        // imported, its row cannot be put in its order, the row reads so
        // already and is the reader's (a line above wrote or ordered it), or
        // the row would grow past its field.
        QStringList unused;
        // What each line given to an imported book did: "where: what".
        struct Done
        {
            size_t book = 0; // by index, as the rows
            QString headword;
            QString said;
        };
        std::vector<Done> done;
    };

    // Gives each line's translation to the row of its headword in its book
    // (of the same part-of-speech mark, where the line has one) as a further
    // sense at the line's place, or a row of its own where the book has
    // none; a line whose translations the row holds already puts them at
    // its place, in its order, and one holding every translation of the
    // row takes its place. The line's senses are noted in the row
    // (`readerSenses`), so ordering keeps them where the reader put them
    // and orders the rest. `books` by index as the rows refer
    // to them; `newRow` is told of each row added (its book counts it, an
    // English headword gets its search keys).
    Applied applyTo(std::vector<BookRow>& rows, const std::vector<const Book*>& books,
                    const std::function<void(BookRow&)>& newRow) const;

    int size() const { return int(m_lines.size()); }
    const std::vector<Line>& lines() const { return m_lines; }

private:
    // The line given to a row the book has: a further sense, or the row in
    // the reader's order.
    // What it did, or empty where it gave nothing (said in `applied.unused`).
    static QString applyToRow(const Line& line, const RowParts& given, BookRow& row, Applied& applied,
                              const QString& said);

    std::vector<Line> m_lines;
};
