// Query text of a look-up.
#include "lookup/LookupQuery.h"

namespace {

// escapeString puts a backslash before each of these. The quote characters are in the set, so a
// quote in the word reaches sqlText's REGEX literal with a backslash before it.
const QString kSpecials = QStringLiteral("\\.+*?^$(){}[]|'\"");

struct FoldGroup {
    // Only the one-character members are kept, so the ss group holds just "ß" here, and fold finds
    // "ss" by looking ahead.
    QString letters;       // single letters of the group, lower case
    QString replacement;
};

// Built once, on first use, from foldGroups in the same order, so index 6 is the ss group.
const QList<FoldGroup>& groupTable()
{
    static const QList<FoldGroup> groups = [] {
        QList<FoldGroup> out;
        for (const QStringList& letters : LookupQuery::foldGroups()) {
            FoldGroup g;
            // For example, {"n", "ñ"} gives "(n|ñ)". SearchFold builds its keys the same way and
            // must match this text exactly.
            g.replacement = '(' + letters.join('|') + ')';
            for (const QString& l : letters)
                if (l.size() == 1)
                    g.letters += l;
            out.append(g);
        }
        return out;
    }();
    return groups;
}

// Five columns in a fixed order, which LookupSelect counts. sqlText appends the conditions after
// the trailing "AND ".
const QString kHead = QStringLiteral(
    "SELECT d.original, d.myBook, d.translated, b.bookName, d.searchAlt FROM [Dictionary] d, [books] b "
    "WHERE d.myBook=b.RecID AND ");

}

// The first member of each group is its plain letter, which SearchFold uses as the group's atom.
// The order fixes the index fold reads for "ss".
const QList<QStringList>& LookupQuery::foldGroups()
{
    static const QList<QStringList> groups = [] {
        const QStringList sets = {
            QStringLiteral("a á à â ä ã å"), QStringLiteral("e é è ê ë"), QStringLiteral("i í ì î ï"),
            QStringLiteral("o ó ò ô ö õ"),   QStringLiteral("u ú ù û ü"), QStringLiteral("n ñ"),
            QStringLiteral("ss ß"),          QStringLiteral("y ÿ"),       QStringLiteral("c ç"),
        };
        QList<QStringList> out;
        for (const QString& set : sets)
            out.append(set.split(' '));
        return out;
    }();
    return groups;
}

// At most one backslash is added per character, hence twice the size is reserved. For example,
// "a.b" gives "a\.b".
QString LookupQuery::escapeString(const QString& s)
{
    QString out;
    out.reserve(s.size() * 2);
    for (QChar c : s) {
        if (kSpecials.contains(c))
            out += '\\';
        out += c;
    }
    return out;
}

QString LookupQuery::fold(const QString& escaped)
{
    // A left-to-right scan gives what a search with the alternation of all
    // nine groups gives: at any place at most one alternative can match, and
    // "ss" is the only one longer than a letter. Letters compare without case,
    // as the look-up's expressions do.
    const QString& ss = groupTable().at(6).replacement;
    QString out;
    out.reserve(escaped.size() * 8);
    for (qsizetype i = 0; i < escaped.size(); ++i) {
        // Only the comparison uses the lower-cased letter, so "É" finds the e group. Characters
        // outside every group are copied as typed and lowered at the end.
        const QChar c = escaped.at(i).toLower();
        // Two s letters in either case take both positions. "sss" gives "(ss|ß)s", because the
        // third s belongs to no group's single letters.
        if (c == 's' && i + 1 < escaped.size() && escaped.at(i + 1).toLower() == 's') {
            out += ss;
            ++i;
            continue;
        }
        const FoldGroup* hit = nullptr;
        for (const FoldGroup& g : groupTable())
            if (g.letters.contains(c)) {
                hit = &g;
                break;
            }
        if (hit)
            out += hit->replacement;
        else
            out += escaped.at(i);
    }
    // Lowers the escaped characters that were copied unchanged, so the result is all lower case.
    return out.toLower();
}

namespace {

// The popup's rows in display order; row 1 is the separator.
enum Row { BeginWithRow = 0, SeparatorRow = 1, EqualRow = 2, ContainRow = 3 };

}

SearchKind LookupQuery::kindOfRow(int row)
{
    switch (row) {
    case EqualRow:
        return SearchKind::Equal;
    case ContainRow:
        return SearchKind::Contain;
    default: // the separator, and any row the popup does not have
        return SearchKind::BeginWith;
    }
}

int LookupQuery::rowOfKind(SearchKind kind)
{
    switch (kind) {
    case SearchKind::BeginWith:
        return BeginWithRow;
    case SearchKind::Equal:
        return EqualRow;
    case SearchKind::Contain:
        return ContainRow;
    }
    // Reached only for a value outside the three enumerators.
    return BeginWithRow;
}

qsizetype LookupQuery::shortestMatch(const QString& folded)
{
    // fold() writes a group as "(" letters ")", a literal "(" as "\(", so
    // an unescaped "(" always opens a group, which matches one character
    // or the two of "ss".
    qsizetype characters = 0;
    for (qsizetype i = 0; i < folded.size(); ++i, ++characters) {
        const QChar c = folded.at(i);
        if (c == u'(') {
            // The whole group counts as one character. For example, "(c|ç)af" counts 3. Without a
            // closing parenthesis the loop ends before counting it.
            i = folded.indexOf(u')', i);
            if (i < 0)
                break;
        } else if (c == u'\\') {
            // A backslash and the character it escapes count as one.
            ++i;
        }
        // A surrogate pair is one character of text.
        if (i + 1 < folded.size() && QChar::isHighSurrogate(folded.at(i).unicode())
            && QChar::isLowSurrogate(folded.at(i + 1).unicode()))
            ++i;
    }
    return characters;
}

QString LookupQuery::sqlText(const QString& folded, SearchKind kind, const QList<qint32>& dictionaryIds)
{
    const QString& f = folded;
    QString sql = kHead;
    // An empty list adds no filter, so every dictionary is searched. For example, ids {3, 7} give
    // "(d.myBook=3 OR d.myBook=7) AND ".
    if (!dictionaryIds.isEmpty()) {
        sql += "(d.myBook=" + QString::number(dictionaryIds.first());
        for (qsizetype k = 1; k < dictionaryIds.size(); ++k)
            sql += " OR d.myBook=" + QString::number(dictionaryIds.at(k));
        sql += ") AND ";
    }
    switch (kind) {
    case SearchKind::BeginWith:
        // A match must sit at the start of searchIn or after one of space ( ? . , ; characters.
        // SearchFold::isBeforeSeparator lists the same set.
        sql += "((d.searchIn REGEX '^" + f + "' OR d.searchIn REGEX '[ (?.,;]" + f + "'))";
        break;
    case SearchKind::Equal:
        // The word must also be followed by one of space ) ? . , ; or be the whole text.
        sql += "((d.searchIn REGEX '^" + f + "[ )?.,;]' OR d.searchIn REGEX '[ (?.,;]" + f
               + "[ )?.,;]' OR d.searchIn REGEX '^" + f + "$'))";
        break;
    case SearchKind::Contain:
        sql += "(d.searchIn REGEX '" + f + "')";
        break;
    }
    // Dictionary, then headword: this is the order ResultRenderer shows the rows in.
    sql += " ORDER BY d.myBook, d.original";
    return sql;
}
