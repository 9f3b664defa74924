// RegexFunction: regexp(pattern, subject) for SQLite. The compiled pattern
// is kept as SQLite auxiliary data on the pattern argument, which a bound
// parameter keeps constant for the whole statement, so each query compiles
// its patterns once instead of once per row.
#include "platform/internal/database/RegexFunction.h"

// PCRE2 needs the code unit width before its header; 8 picks the functions that take UTF-8 bytes,
// the form SQLite's text is read in here.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>
#include <sqlite3.h>

#include <string>

namespace {

// Owns one compiled pattern with the match data and match context it needs; the destructor frees
// all three, so a partly built one can be deleted on a failed compile.
struct CompiledRegex
{
    pcre2_code* code = nullptr;
    pcre2_match_data* matchData = nullptr;
    pcre2_match_context* matchContext = nullptr;
    // True only when JIT compiling succeeded; it picks pcre2_jit_match over the interpreter for
    // every row.
    bool jit = false;

    ~CompiledRegex()
    {
        pcre2_match_context_free(matchContext);
        pcre2_match_data_free(matchData);
        pcre2_code_free(code);
    }
};

// The destructor SQLite calls when it drops the aux data, at the end of the statement or at once.
void destroyCompiled(void* p)
{
    delete static_cast<CompiledRegex*>(p);
}

// When PCRE2 has no text for the code, the message becomes "error " and the number.
std::string pcreMessage(int code)
{
    PCRE2_UCHAR buffer[256];
    if (pcre2_get_error_message(code, buffer, sizeof buffer) < 0)
        return "error " + std::to_string(code);
    return reinterpret_cast<const char*>(buffer);
}

// On failure it sets the SQL error result itself and returns null, so the caller only returns.
// PCRE2_MATCH_INVALID_UTF lets a subject with broken UTF-8 be searched instead of failing.
CompiledRegex* compile(sqlite3_context* context, const unsigned char* pattern, int length)
{
    int errorCode = 0;
    PCRE2_SIZE errorOffset = 0;
    auto* compiled = new CompiledRegex;
    compiled->code = pcre2_compile(pattern, PCRE2_SIZE(length), PCRE2_UTF | PCRE2_MATCH_INVALID_UTF,
                                   &errorCode, &errorOffset, nullptr);
    if (!compiled->code) {
        const std::string message = "REGEX pattern error at offset " + std::to_string(errorOffset) + ": "
                                    + pcreMessage(errorCode);
        sqlite3_result_error(context, message.c_str(), -1);
        delete compiled;
        return nullptr;
    }
    // A failed JIT compile is not an error: matching falls back to the interpreter.
    compiled->jit = pcre2_jit_compile(compiled->code, PCRE2_JIT_COMPLETE) == 0;
    compiled->matchData = pcre2_match_data_create_from_pattern(compiled->code, nullptr);
    compiled->matchContext = pcre2_match_context_create(nullptr);
    if (!compiled->matchData || !compiled->matchContext) {
        sqlite3_result_error_nomem(context);
        delete compiled;
        return nullptr;
    }
    // Past this limit a match returns a negative code, which becomes an SQL error below.
    pcre2_set_match_limit(compiled->matchContext, kRegexMatchLimit);
    return compiled;
}

void regexpFunction(sqlite3_context* context, int, sqlite3_value** argv)
{
    // NULL in either argument gives NULL.
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // Null on the first row, and on every row when the pattern is not constant.
    auto* compiled = static_cast<CompiledRegex*>(sqlite3_get_auxdata(context, 0));
    const bool fresh = compiled == nullptr;
    if (fresh) {
        const unsigned char* pattern = sqlite3_value_text(argv[0]);
        compiled = compile(context, pattern, sqlite3_value_bytes(argv[0]));
        if (!compiled)
            return;
    }
    // Text is fetched before its byte count, so the count is of the UTF-8 form.
    const unsigned char* subject = sqlite3_value_text(argv[1]);
    const PCRE2_SIZE subjectLength = PCRE2_SIZE(sqlite3_value_bytes(argv[1]));
    const int rc = compiled->jit
        ? pcre2_jit_match(compiled->code, subject, subjectLength, 0, 0, compiled->matchData, compiled->matchContext)
        : pcre2_match(compiled->code, subject, subjectLength, 0, 0, compiled->matchData, compiled->matchContext);
    // Any other negative code, such as the match limit, fails the query instead of reading as no
    // match.
    if (rc >= 0 || rc == PCRE2_ERROR_NOMATCH) {
        sqlite3_result_int(context, rc >= 0 ? 1 : 0);
    } else {
        const std::string message = "REGEX match failed: " + pcreMessage(rc);
        sqlite3_result_error(context, message.c_str(), -1);
    }
    // Handed over last: SQLite may destroy it at once when the pattern is not
    // a constant of the statement.
    if (fresh)
        sqlite3_set_auxdata(context, 0, compiled, destroyCompiled);
}

} // namespace

// SQLite turns X REGEXP Y into regexp(Y, X), so the pattern is the first argument.
int registerRegexFunction(sqlite3* db)
{
    return sqlite3_create_function_v2(db, "regexp", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                      regexpFunction, nullptr, nullptr, nullptr);
}
