// The look-up's query: the typed word made a literal regular expression,
// widened over accented letters, and the SQL text with its REGEX conditions.
#pragma once

#include "platform/database/SearchKind.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace LookupQuery {

// The nine letter groups in order, each its letters in lower case ("ss" is
// one letter of group 7).
const QList<QStringList>& foldGroups();

// Backslash before each of \ . + * ? ^ $ { } ( ) [ ] | ' " so the word
// matches literally.
QString escapeString(const QString& s);

// Every letter of the nine accent groups (a, e, i, o, u, n, ss, y, c, in any
// of their forms and either case) becomes its group "(e|é|è|ê|ë)", then the
// whole is lower-cased: "cafe" gives "(c|ç)(a|á|à|â|ä|ã|å)f(e|é|è|ê|ë)".
QString fold(const QString& escaped);

// The search-kind popup's rows: "begin with", a separator, "equal",
// "contain". The kind a row looks up: "equal" and "contain" as chosen, every
// other row "begin with" (the separator row has no condition of its own, and
// a query without one is not valid SQL).
SearchKind kindOfRow(int row);
// The row that shows kind.
int rowOfKind(SearchKind kind);

// The fewest characters of text the folded word matches: one per letter
// group ("ss" matches "ß") and one per other character. A text shorter than
// that holds no match of any kind.
qsizetype shortestMatch(const QString& folded);

// The whole SQL text for the folded word F, the kind and the selected
// dictionaries (empty: all).
QString sqlText(const QString& folded, SearchKind kind, const QList<qint32>& dictionaryIds);

}
