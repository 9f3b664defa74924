// ReviewedRows: translations a bilingual reader judged wrong or unreadable
// in the imported books, which no rule can tell (a sense of another word,
// "mantequilla — blueberry"; a false friend, "constipation — constipado").
// One line each, tab-separated: book, headword, the alternative as shown
// (without its sense number or part-of-speech mark) or "*" for the whole
// row, the verdict ("wrong", "unreadable", or "form" for a right pair shown
// wrongly) and a note. Lines starting with "#" are comments; the
// one starting "# read against: " names the package versions the rows were
// read in ("dict-freedict-eng-spa 2024.10.10-1, apertium-eng-spa 0.8.0-1").
#pragma once

#include "tools/importer/Books.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <map>

struct ImportEntry;

class ReviewedRows
{
public:
    enum class Kept { All, Some, None };
    // Package name → version.
    using Versions = std::map<QString, QString>;

    // Throws ImportError when the file cannot be read, a line is malformed,
    // names no book of Books.h or gives another verdict than the three, or
    // two lines name the same alternative of the same row.
    static ReviewedRows load(const QString& path);

    // Takes the reviewed alternatives out of the entry of `book`, and those
    // judged wrong the other way round ("inducement — lugar" judged wrong
    // takes "inducement" out of "lugar"), counted in `otherWay`: a numbered
    // list left with one sense loses its number; the Apertium books'
    // part-of-speech mark ("n. ", "prop. n. ") stays in front. `lines` is
    // given each line that took something out (as unmatched() names them).
    Kept apply(ImportEntry& entry, const Book& book, int* otherWay = nullptr, QStringList* lines = nullptr);

    // Marks the line that names `alternative` of the row as wrong as
    // matched, as it kept a wrong translation out of a row made from the
    // other books; whether there is one (a whole row judged wrong names
    // none), or one judging the pair wrong the other way round.
    bool matchWrongLine(const Book& book, const QString& headword, const QString& alternative,
                        QStringList* lines = nullptr);

    bool isEmpty() const { return m_out.isEmpty(); }
    // What the reader judged: a wrong pair (verdict "wrong", "unreadable"),
    // left out both ways round; or a right pair the row shows wrongly
    // (verdict "form": a misspelling, a missing capital or accent, a wrong
    // part-of-speech mark), left out of that row alone.
    enum class Judged { Wrong, FormThere };
    // `where` names the line in messages ("reviewed-rows.tsv:12"). Throws
    // ImportError when the alternative is listed already.
    void add(const Book& book, const QString& headword, const QString& alternative, const QString& where = {},
             Judged judged = Judged::Wrong);

    // The lines that took nothing out of the rows applied so far (either
    // way round), as
    // "where: book<TAB>headword<TAB>alternative", in list order.
    QStringList unmatched() const;

    const Versions& readAgainst() const { return m_readAgainst; }
    // One message per package whose installed version is not the one the
    // list was read against; none when `installed` is empty (not known).
    QStringList versionWarnings(const Versions& installed) const;

    // "name version, name version" (as the header and dpkg-query give them).
    static Versions parseVersions(const QString& text);

private:
    struct Line
    {
        QString where;
        QString text;
        int order = 0;
        bool matched = false;

        // "where: book<TAB>headword<TAB>alternative".
        QString said() const;
    };
    // book + '\t' + headword → alternative ("*": all of them) → its line.
    QHash<QString, QHash<QString, Line>> m_out;
    // By the language of the rows they are judged wrong in: an alternative
    // as a headword, small letters → the headwords it was judged wrong for →
    // the lines that judged so (their m_out keys).
    using LineKey = std::pair<QString, QString>;
    ByLanguage<QHash<QString, QHash<QString, QList<LineKey>>>> m_otherWay;
    // Whether the pair was judged wrong the other way round; marks those lines matched.
    bool judgedWrongOtherWay(const Book& book, const QString& headword, const QString& alternative,
                             QStringList* lines = nullptr);
    Versions m_readAgainst;
    int m_lines = 0;
};
