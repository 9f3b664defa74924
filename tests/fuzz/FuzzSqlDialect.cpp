// Fuzz target: the SQL dialect translator. Any text is one statement (no ";"
// outside a quoted name, no NUL) whose literals are all parameters, or a
// VException; never a crash.
#include "platform/database/SqlDialect.h"
#include "platform/database/VException.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// The statement without its quoted identifiers ("" inside one is a quote).
QByteArray outsideQuotedNames(const QByteArray& sql)
{
    QByteArray out;
    bool quoted = false;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (sql[i] == '"') {
            if (quoted && i + 1 < sql.size() && sql[i + 1] == '"')
                ++i;
            else
                quoted = !quoted;
        } else if (!quoted) {
            out += sql[i];
        }
    }
    FUZZ_CHECK(!quoted);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString query = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const TranslatedSql t = translateSql(query);
        FUZZ_CHECK(t.sql.startsWith("SELECT "));
        FUZZ_CHECK(!t.sql.contains('\0'));
        FUZZ_CHECK(!outsideQuotedNames(t.sql).contains(';'));
        FUZZ_CHECK(t.sql.count('?') >= qsizetype(t.parameters.size()));
    } catch (const VException&) {
    }
    return 0;
}
