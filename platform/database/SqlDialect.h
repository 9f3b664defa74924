// SqlDialect: turns a SELECT of the old engine's dialect into an SQLite
// statement whose every literal is a bound parameter, so text from outside
// never becomes SQL.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

struct SqlParameter
{
    bool isInteger = false;
    qint64 integer = 0;
    QByteArray text; // UTF-8, exactly the literal's raw value
};

struct TranslatedSql
{
    QByteArray sql; // SQLite text with ?1, ?2 ... in place of the literals
    std::vector<SqlParameter> parameters;
};

// Name of the collation every ORDER BY term sorts with (registered on each
// connection by VDatabase).
inline constexpr const char* kDictionaryCollation = "dictorder";

// Limits a translated query to given rows of its first table, for the
// candidate indexes: their candidates are tested by the query's own
// conditions. The rows are bound as one parameter (a JSON array).
struct SqlRowRestriction
{
    std::vector<qint64> rows;
    bool rowIdsOnly = false; // select only the first table's row id, in row-id order
    bool appendRowId = false; // add the first table's row id after the select list
};

// Accepts: SELECT columns (plain or alias-qualified; RecID is the row id)
// FROM tables (names plain or in [brackets], optional alias) [WHERE
// conditions of =, <>, REGEX joined by AND, OR and parentheses] [ORDER BY
// columns ASC/DESC]. Throws VException for anything else.
TranslatedSql translateSql(const QString& query);
TranslatedSql translateSql(const QString& query, const SqlRowRestriction& restriction);
