// ImportExplanation: what an import did to one word's rows, for
// `dict-import --explain WORD`: each of its rows as written, each
// translation's sources, votes, everyday frequency and place, and each line
// of the reader's lists that touched the word's row in that book.
#pragma once

#include "tools/importer/AgreementOrder.h"
#include "tools/importer/BookRows.h"

#include <QString>
#include <QStringList>
#include <map>
#include <utility>

class ImportExplanation
{
public:
    explicit ImportExplanation(const QString& word);

    // Whether the headword is the word, in any case.
    bool concerns(const QString& headword) const;
    // Lines of a list that touched the headword's row in the book (by index).
    void touched(size_t book, const QString& headword, const QStringList& lines);
    // How the ordering weighed the pairs (AgreementOrder.h).
    void setWeights(TranslationWeights weights) { m_weights = std::move(weights); }

    // The lines to print, from the rows as written.
    QStringList lines(const BookRows& rows) const;

private:
    QStringList translationLines(const BookRow& row, const Book& book) const;

    QString m_word; // small letters
    std::map<std::pair<size_t, QString>, QStringList> m_touched; // book, headword → lines
    TranslationWeights m_weights;
};
