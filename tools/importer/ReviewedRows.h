// ReviewedRows: translations a bilingual reader judged wrong or unreadable
// in the imported books, which no rule can tell (a sense of another word,
// "mantequilla — blueberry"; a false friend, "constipation — constipado").
// One line each, tab-separated: book, headword, the alternative as shown
// (without its sense number or part-of-speech mark) or "*" for the whole
// row, the verdict and a note. Lines starting with "#" are comments.
#pragma once

#include <QHash>
#include <QSet>
#include <QString>

struct ImportEntry;

class ReviewedRows
{
public:
    enum class Kept { All, Some, None };

    // Throws ImportError when the file cannot be read or a line is malformed.
    static ReviewedRows load(const QString& path);

    // Takes the reviewed alternatives out of the entry of `book`: a
    // numbered list left with one sense loses its number; the Apertium
    // books' part-of-speech mark ("n. ") stays in front.
    Kept apply(ImportEntry& entry, const QString& book) const;

    bool isEmpty() const { return m_out.isEmpty(); }
    void add(const QString& book, const QString& headword, const QString& alternative);

private:
    // book + '\t' + headword → alternatives ("*": all of them).
    QHash<QString, QSet<QString>> m_out;
};
