// SqlTokenizer: the lexical side of the old engine's dialect. Nothing here
// interprets a literal: its text goes on to be bound as a parameter.
#include "platform/internal/database/SqlTokenizer.h"
#include "platform/database/VException.h"

#include <sqlite3.h>

namespace {

bool isIdentifierStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool isIdentifierPart(QChar c)
{
    return isIdentifierStart(c) || (c >= u'0' && c <= u'9');
}

[[noreturn]] void fail(const QString& what, int offset)
{
    throw VException(SQLITE_ERROR, QStringLiteral("SQL syntax error at offset %1: %2").arg(offset).arg(what));
}

} // namespace

std::vector<SqlToken> tokenizeSql(const QString& query)
{
    std::vector<SqlToken> tokens;
    const int n = int(query.size());
    int i = 0;
    while (i < n) {
        const QChar c = query[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        SqlToken token;
        token.offset = i;
        if (c == u'\'') {
            // A backslash takes the next character with it, so \' and \\ never
            // end the literal; both stay in the value.
            int j = i + 1;
            while (j < n && query[j] != u'\'')
                j += (query[j] == u'\\') ? 2 : 1;
            if (j >= n)
                fail(QStringLiteral("unterminated string literal"), i);
            token.kind = SqlToken::Kind::String;
            token.text = query.mid(i + 1, j - i - 1);
            i = j + 1;
        } else if (c == u'[') {
            const int close = int(query.indexOf(u']', i + 1));
            if (close < 0 || close == i + 1)
                fail(QStringLiteral("bad bracketed name"), i);
            token.kind = SqlToken::Kind::Bracketed;
            token.text = query.mid(i + 1, close - i - 1);
            // No name holds a control character, and a NUL would end
            // SQLite's reading of the statement inside the quoted name.
            for (const QChar n : token.text)
                if (n.category() == QChar::Other_Control)
                    fail(QStringLiteral("bad bracketed name"), i);
            i = close + 1;
        } else if (isIdentifierStart(c)) {
            int j = i + 1;
            while (j < n && isIdentifierPart(query[j]))
                ++j;
            token.kind = SqlToken::Kind::Identifier;
            token.text = query.mid(i, j - i);
            i = j;
        } else if (c.isDigit() && c.unicode() < 0x80) {
            int j = i + 1;
            while (j < n && query[j].unicode() < 0x80 && query[j].isDigit())
                ++j;
            if (j < n && isIdentifierPart(query[j]))
                fail(QStringLiteral("bad number"), i);
            token.kind = SqlToken::Kind::Number;
            token.text = query.mid(i, j - i);
            i = j;
        } else if (c == u'<' && i + 1 < n && query[i + 1] == u'>') {
            token.kind = SqlToken::Kind::Symbol;
            token.text = QStringLiteral("<>");
            i += 2;
        } else if (QStringLiteral(",.()=").contains(c)) {
            token.kind = SqlToken::Kind::Symbol;
            token.text = c;
            ++i;
        } else {
            fail(QStringLiteral("unexpected character '%1'").arg(c), i);
        }
        tokens.push_back(token);
    }
    SqlToken end;
    end.offset = n;
    tokens.push_back(end);
    return tokens;
}
