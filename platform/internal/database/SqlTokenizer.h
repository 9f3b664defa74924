// SqlTokenizer: splits a query text of the old engine's SQL dialect into
// tokens. A string literal runs from ' to the next ' not escaped by a
// backslash, and its value is the raw text between the quotes.
#pragma once

#include <QString>
#include <vector>

struct SqlToken
{
    enum class Kind { Identifier, Bracketed, String, Number, Symbol, End };
    Kind kind = Kind::End;
    QString text;   // name, literal value (backslashes kept), digits or symbol
    int offset = 0; // where the token starts in the query text
};

// Throws VException on an unterminated literal or bracket, or a character
// that has no place in the dialect.
std::vector<SqlToken> tokenizeSql(const QString& query);
