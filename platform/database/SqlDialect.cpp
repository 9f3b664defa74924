// SqlDialect: a small recursive-descent parser over SqlTokenizer's tokens
// that rebuilds the statement for SQLite from what it has understood; it
// never copies query text through, only names it has checked.
#include "platform/database/SqlDialect.h"
#include "platform/internal/database/SqlTokenizer.h"
#include "platform/database/VException.h"

#include <sqlite3.h>

#include <QSet>
#include <utility>

namespace {

using Kind = SqlToken::Kind;

// Reserved words of the dialect, in upper case. atName refuses a bare identifier that matches one
// in any case, so a column called FROM must be written [FROM].
const QSet<QString>& keywords()
{
    static const QSet<QString> words = {
        QStringLiteral("SELECT"), QStringLiteral("FROM"), QStringLiteral("WHERE"),
        QStringLiteral("AND"),    QStringLiteral("OR"),   QStringLiteral("REGEX"),
        QStringLiteral("ORDER"),  QStringLiteral("BY"),   QStringLiteral("ASC"),
        QStringLiteral("DESC"),   QStringLiteral("AS"),
    };
    return words;
}

class Translator
{
public:
    // The whole query is tokenized up front; parsing then only moves pos_.
    explicit Translator(const QString& query) : tokens_(tokenizeSql(query)) {}

    // Parses the clauses in their fixed order, each into out_, and takes each one out with
    // std::exchange so the next clause starts empty. Any token left after the last clause fails
    // the parse.
    TranslatedSql run(const SqlRowRestriction* restriction)
    {
        expectKeyword("SELECT");
        selectList();
        const QByteArray select = std::exchange(out_, {});
        expectKeyword("FROM");
        tableList();
        const QByteArray from = std::exchange(out_, {});
        QByteArray where;
        if (acceptKeyword("WHERE")) {
            orExpression();
            where = std::exchange(out_, {});
        }
        QByteArray order;
        if (acceptKeyword("ORDER")) {
            expectKeyword("BY");
            orderList();
            order = std::exchange(out_, {});
        }
        if (peek().kind != Kind::End)
            fail("end of query");

        QByteArray sql = "SELECT " + select + " FROM " + from;
        if (!restriction) {
            if (!where.isEmpty())
                sql += " WHERE " + where;
            if (!order.isEmpty())
                sql += " ORDER BY " + order;
            return { sql, std::move(parameters_) };
        }
        // Example with rows {5, 9} and one WHERE literal: SELECT "a" FROM "T" WHERE ("x" = ?1) AND
        // "T".rowid IN (SELECT value FROM json_each(?2)), with ?2 bound to the text [5,9]. An
        // empty list binds [] and matches nothing.
        const QByteArray rowId = firstTable_ + ".rowid";
        if (restriction->rowIdsOnly)
            sql = "SELECT " + rowId + " FROM " + from;
        else if (restriction->appendRowId)
            sql = "SELECT " + select + ", " + rowId + " FROM " + from;
        // The query's own conditions are parenthesized so that an OR among them cannot escape the
        // appended AND. The row list's number is one past the last literal's.
        sql += " WHERE " + (where.isEmpty() ? QByteArray() : '(' + where + ") AND ") + rowId
               + " IN (SELECT value FROM json_each(?" + QByteArray::number(qulonglong(parameters_.size() + 1)) + "))";
        QByteArray rows = "[";
        for (size_t i = 0; i < restriction->rows.size(); ++i)
            rows += (i ? "," : "") + QByteArray::number(restriction->rows[i]);
        SqlParameter list;
        list.text = rows + ']';
        parameters_.push_back(list);
        // Row ids alone come back in row-id order, and the query's ORDER BY is dropped.
        if (restriction->rowIdsOnly)
            sql += " ORDER BY " + rowId;
        else if (!order.isEmpty())
            sql += " ORDER BY " + order;
        return { sql, std::move(parameters_) };
    }

private:
    const SqlToken& peek() const { return tokens_[pos_]; }
    // Never steps past the last token, so repeated reads at the end keep seeing it.
    const SqlToken& next() { return tokens_[pos_ < tokens_.size() - 1 ? pos_++ : pos_]; }

    [[noreturn]] void fail(const char* expected) const
    {
        // The error gives the current token's offset and shows the end as 'end of query'.
        const SqlToken& t = peek();
        const QString found = t.kind == Kind::End ? QStringLiteral("end of query") : t.text;
        throw VException(SQLITE_ERROR, QStringLiteral("SQL syntax error at offset %1: expected %2, found '%3'")
                                           .arg(t.offset).arg(QLatin1String(expected), found));
    }

    bool isKeyword(const char* word) const
    {
        // Keywords are identifier tokens matched without regard to case; a bracketed word is never
        // a keyword.
        return peek().kind == Kind::Identifier && peek().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }

    bool acceptKeyword(const char* word)
    {
        if (!isKeyword(word))
            return false;
        next();
        return true;
    }

    void expectKeyword(const char* word)
    {
        if (!acceptKeyword(word))
            fail(word);
    }

    bool acceptSymbol(const char* symbol)
    {
        if (peek().kind != Kind::Symbol || peek().text != QLatin1String(symbol))
            return false;
        next();
        return true;
    }

    bool atName() const
    {
        const SqlToken& t = peek();
        // Bracketed tokens are names whatever they spell; identifiers are names only when they are
        // not reserved words.
        return t.kind == Kind::Bracketed || (t.kind == Kind::Identifier && !keywords().contains(t.text.toUpper()));
    }

    // A checked name, written as an SQLite quoted identifier.
    QByteArray name()
    {
        if (!atName())
            fail("a name");
        QString text = next().text;
        // Embedded double quotes are doubled, so [a"b] becomes "a""b", and the text can only ever
        // be an identifier in the output.
        return '"' + text.replace(u'"', QStringLiteral("\"\"")).toUtf8() + '"';
    }

    // [alias.]column; RecID is the row id of the table.
    QByteArray column()
    {
        if (!atName())
            fail("a column");
        QByteArray qualifier;
        // One token of look-ahead: a name followed by '.' is the qualifier, so T.Word becomes
        // "T"."Word".
        if (tokens_[pos_ + 1].kind == Kind::Symbol && tokens_[pos_ + 1].text == u'.') {
            qualifier = name() + '.';
            next();
        }
        if (!atName())
            fail("a column");
        // RecID, bare or bracketed and in any case, becomes the rowid keyword and keeps its
        // qualifier: T.RecID gives "T".rowid.
        if (peek().text.compare(QLatin1String("RecID"), Qt::CaseInsensitive) == 0) {
            next();
            return qualifier + "rowid";
        }
        return qualifier + name();
    }

    void selectList()
    {
        out_ += column();
        while (acceptSymbol(",")) {
            out_ += ", ";
            out_ += column();
        }
    }

    void tableList()
    {
        do {
            // An empty firstTable_ means this is the first table, so no separator is written yet.
            if (!firstTable_.isEmpty())
                out_ += ", ";
            const QByteArray table = name();
            out_ += table;
            QByteArray reference = table;
            const bool hasAs = acceptKeyword("AS");
            // An alias without AS is taken only when the next token is a name, so in FROM T WHERE
            // ... the word WHERE starts the next clause.
            if (hasAs || atName()) {
                reference = name();
                out_ += " AS " + reference;
            }
            // The restriction's row-id terms and the ORDER BY tie-breaker use the first table's
            // alias if it has one, otherwise its quoted name.
            if (firstTable_.isEmpty())
                firstTable_ = reference;
        } while (acceptSymbol(","));
    }

    void orExpression()
    {
        // AND binds tighter than OR because each OR operand is a whole AND chain. SQLite gives the
        // same operators the same precedence, so the output needs no added parentheses.
        andExpression();
        while (acceptKeyword("OR")) {
            out_ += " OR ";
            andExpression();
        }
    }

    void andExpression()
    {
        primary();
        while (acceptKeyword("AND")) {
            out_ += " AND ";
            primary();
        }
    }

    void primary()
    {
        if (acceptSymbol("(")) {
            // Each level costs stack frames here and a tree depth in SQLite,
            // whose own limit is 1000; the program nests two or three.
            if (++depth_ > kMaxNesting)
                fail("at most 100 nested parentheses");
            out_ += '(';
            orExpression();
            --depth_;
            if (!acceptSymbol(")"))
                fail("')'");
            out_ += ')';
            return;
        }
        // Each condition is one binary comparison of two operands, each a column or a literal.
        // REGEX is written as SQLite's REGEXP, which calls the regexp function registered on the
        // connection.
        const QByteArray left = operand();
        QByteArray op;
        if (acceptSymbol("="))
            op = " = ";
        else if (acceptSymbol("<>"))
            op = " <> ";
        else if (acceptKeyword("REGEX"))
            op = " REGEXP ";
        else
            fail("=, <> or REGEX");
        out_ += left + op + operand();
    }

    QByteArray operand()
    {
        const SqlToken& t = peek();
        if (t.kind == Kind::String || t.kind == Kind::Number) {
            SqlParameter parameter;
            // A number literal must fit a qint64; one that does not fails the parse instead of
            // binding a different value.
            if (t.kind == Kind::Number) {
                bool ok = false;
                parameter.isInteger = true;
                parameter.integer = t.text.toLongLong(&ok);
                if (!ok)
                    fail("a number in range");
            } else {
                parameter.text = t.text.toUtf8();
            }
            next();
            parameters_.push_back(parameter);
            // Parameters are numbered 1-based in the order the literals appear: the third literal
            // becomes ?3, its index in parameters_ plus one.
            return '?' + QByteArray::number(qulonglong(parameters_.size()));
        }
        return column();
    }

    void orderList()
    {
        do {
            // Every term sorts with the dictionary collation. ASC is accepted and written as
            // nothing, which is SQLite's default.
            out_ += column() + " COLLATE " + kDictionaryCollation;
            if (acceptKeyword("DESC"))
                out_ += " DESC";
            else
                acceptKeyword("ASC");
            // The separator after each term leaves room for the row-id tie-breaker, so ORDER BY
            // Word DESC gives "Word" COLLATE dictorder DESC, "T".rowid.
            out_ += ", ";
        } while (acceptSymbol(","));
        // Equal keys come back in record order, every run alike.
        out_ += firstTable_ + ".rowid";
    }

    static constexpr int kMaxNesting = 100;

    std::vector<SqlToken> tokens_;
    size_t pos_ = 0;
    // Current parenthesis nesting, checked against kMaxNesting at each '('.
    int depth_ = 0;
    // Text of the clause being parsed; run takes it out after each clause.
    QByteArray out_;
    QByteArray firstTable_;
    // Bound values of the literals in ?n order, followed by the restriction's row list if there is
    // one.
    std::vector<SqlParameter> parameters_;
};

} // namespace

TranslatedSql translateSql(const QString& query)
{
    return Translator(query).run(nullptr);
}

TranslatedSql translateSql(const QString& query, const SqlRowRestriction& restriction)
{
    return Translator(query).run(&restriction);
}
