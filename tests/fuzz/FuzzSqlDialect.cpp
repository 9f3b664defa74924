// Fuzz target: the SQL dialect translator. Any text is a statement whose
// literals are all parameters, or a VException; never a crash.
#include "platform/database/SqlDialect.h"
#include "platform/database/VException.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString query = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const TranslatedSql t = translateSql(query);
        FUZZ_CHECK(t.sql.startsWith("SELECT "));
        FUZZ_CHECK(!t.sql.contains(';'));
        FUZZ_CHECK(t.sql.count('?') >= qsizetype(t.parameters.size()));
    } catch (const VException&) {
    }
    return 0;
}
