// The look-up's query: the typed word made a literal regular expression,
// widened over accented letters, and the SQL text with its REGEX conditions.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace LookupQuery {

enum Kind { BeginWith = 0, Separator = 1, Equal = 2, Contain = 3 };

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

// The kind whose condition the query uses: "equal" and "contain" as chosen,
// every other value "begin with" (the separator row has no condition of its
// own, and a query without one is not valid SQL).
Kind conditionKind(int listIndex);

// The whole SQL text for the folded word F, the kind and the selected
// dictionaries (empty: all).
QString sqlText(const QString& folded, int listIndex, const QList<qint32>& dictionaryIds);

}
