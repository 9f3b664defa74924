// RegEx on PCRE2 (8-bit code units, UTF mode, JIT when available). The
// compiled pattern is kept until the pattern or the options change.
#include "platform/core/RegEx.h"

#include "platform/core/RuntimeException.h"

// pcre2.h requires this definition before it is included; it selects the 8-bit function names.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

namespace {

// Bounds the backtracking of one search, so a pathological pattern fails
// with an exception instead of running for minutes.
constexpr uint32_t kMatchLimit = 10'000'000;

// UTF-8 continuation bytes have the form 10xxxxxx, so masking with 0xC0 leaves exactly 0x80.
bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

QString errorText(int code)
{
    PCRE2_UCHAR buffer[256];
    const int n = pcre2_get_error_message(code, buffer, sizeof buffer);
    // A negative return means PCRE2 has no text for the code, so the bare number is shown instead.
    return n < 0 ? QStringLiteral("error %1").arg(code) : QString::fromUtf8(reinterpret_cast<const char*>(buffer), n);
}

} // namespace

// The copies of pattern and options let compile tell whether the stored code is still current. The
// destructor frees the code and the match context.
struct RegEx::Compiled
{
    QString pattern;
    RegExOptions options;
    pcre2_code* code = nullptr;
    pcre2_match_context* context = nullptr;

    ~Compiled()
    {
        pcre2_match_context_free(context);
        pcre2_code_free(code);
    }
};

RegEx::RegEx() = default;
RegEx::~RegEx() = default;

qsizetype RegEx::nextCharacter(const QByteArray& text, qsizetype offset)
{
    // With "aé" (bytes 61 C3 A9), offset 1 gives 3, skipping the two-byte é. At the last byte the
    // result is size.
    qsizetype next = offset + 1;
    while (next < text.size() && isContinuationByte(text.at(next)))
        ++next;
    return next;
}

void RegEx::compile()
{
    // The comparison covers every option, including ones used only when matching (such as
    // MatchEmpty), so changing any of them recompiles.
    if (m_compiled && m_compiled->pattern == SearchPattern && m_compiled->options == Options)
        return;
    // Dropped before compiling, so a pattern that fails to compile leaves no stale code. The next
    // Search compiles again and throws again.
    m_compiled.reset();

    // UTF mode is always on: pattern and target are UTF-8. A target with invalid UTF-8 makes
    // pcre2_match return an error, which Search throws as RegExException.
    uint32_t flags = PCRE2_UTF;
    if (!Options.CaseSensitive)
        flags |= PCRE2_CASELESS;
    if (!Options.Greedy)
        flags |= PCRE2_UNGREEDY;
    if (!Options.TreatTargetAsOneLine)
        flags |= PCRE2_MULTILINE;
    if (Options.DotMatchAll)
        flags |= PCRE2_DOTALL;

    // This context only carries the newline convention. It is freed right after pcre2_compile,
    // whether or not the compile succeeded.
    pcre2_compile_context* compileContext = pcre2_compile_context_create(nullptr);
    // Model texts break lines with CR; accept the other conventions too.
    pcre2_set_newline(compileContext, PCRE2_NEWLINE_ANYCRLF);
    const QByteArray pattern = SearchPattern.toUtf8();
    int error = 0;
    PCRE2_SIZE errorOffset = 0;
    pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.constData()), pattern.size(), flags,
                                     &error, &errorOffset, compileContext);
    pcre2_compile_context_free(compileContext);
    if (!code)
        throw RegExSearchPatternException(
            QStringLiteral("%1 at offset %2 of the pattern").arg(errorText(error)).arg(errorOffset), error);
    // The result is ignored on purpose. pcre2_match uses JIT code when it exists and interprets
    // the pattern otherwise.
    pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);  // without JIT the interpreter runs

    auto compiled = std::make_unique<Compiled>();
    compiled->pattern = SearchPattern;
    compiled->options = Options;
    compiled->code = code;
    compiled->context = pcre2_match_context_create(nullptr);
    // The limit is held in the match context that Search passes to every pcre2_match.
    pcre2_set_match_limit(compiled->context, kMatchLimit);
    m_compiled = std::move(compiled);
}

std::optional<RegExMatch> RegEx::Search(const QByteArray& target, qint32 startB)
{
    compile();
    // A negative startB counts as 0. A start equal to the size is still searched, so an empty
    // match at the very end can be found.
    qsizetype start = std::max<qint32>(startB, 0);
    if (start > target.size())
        return std::nullopt;
    // pcre2_match in UTF mode fails on a start offset inside a character, so the start moves
    // forward to the next lead byte.
    while (start < target.size() && isContinuationByte(target.at(start)))
        ++start;

    uint32_t flags = 0;
    if (!Options.MatchEmpty)
        flags |= PCRE2_NOTEMPTY;
    // With these flags, ^ and $ no longer match at the target's own start and end. In multiline
    // mode they still match at line breaks.
    if (!Options.StringBeginIsLineBegin)
        flags |= PCRE2_NOTBOL;
    if (!Options.StringEndIsLineEnd)
        flags |= PCRE2_NOTEOL;

    // The match data holds one offset pair for the whole match plus one for each capture group in
    // the pattern.
    pcre2_match_data* data = pcre2_match_data_create_from_pattern(m_compiled->code, nullptr);
    const int rc = pcre2_match(m_compiled->code, reinterpret_cast<PCRE2_SPTR>(target.constData()), target.size(),
                               start, flags, data, m_compiled->context);
    // The match data is freed on every path before returning or throwing.
    if (rc == PCRE2_ERROR_NOMATCH) {
        pcre2_match_data_free(data);
        return std::nullopt;
    }
    if (rc < 0) {
        pcre2_match_data_free(data);
        throw RegExException(errorText(rc), rc);
    }
    // rc counts the pairs actually set, which is one more than the highest group that took part.
    // The ovector can hold more pairs than that, and RegExMatch uses rc as its bound.
    const uint32_t pairs = pcre2_get_ovector_count(data);
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
    QList<qsizetype> offsets;
    offsets.reserve(2 * pairs);
    for (uint32_t i = 0; i < 2 * pairs; ++i)
        offsets.append(ovector[i] == PCRE2_UNSET ? qsizetype(-1) : qsizetype(ovector[i]));
    pcre2_match_data_free(data);
    return RegExMatch(target, std::move(offsets), rc);
}

QByteArray RegEx::expandReplacement(const RegExMatch& match) const
{
    const QByteArray pattern = ReplacementPattern.toUtf8();
    QByteArray out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const char c = pattern.at(i);
        const bool hasNext = i + 1 < pattern.size();
        const char next = hasNext ? pattern.at(i + 1) : '\0';
        // Only one digit is read, so "$12" inserts group 1 followed by "2". A group at or beyond
        // SubExpressionCount inserts nothing, but its two characters are still consumed.
        if ((c == '\\' || c == '$') && hasNext && next >= '0' && next <= '9') {
            const int group = next - '0';
            if (group < match.SubExpressionCount())
                out.append(match.SubExpressionString(group));
            ++i;
        } else if (c == '\\' && hasNext) {
            out.append(next);
            ++i;
        } else {
            out.append(c);
        }
    }
    return out;
}

QByteArray RegEx::Replace(const QByteArray& target, qint32 startB)
{
    QByteArray out;
    qsizetype copied = 0;
    qsizetype position = std::max<qint32>(startB, 0);
    while (auto match = Search(target, static_cast<qint32>(position))) {
        const qsizetype start = match->SubExpressionStartB(0);
        const qsizetype length = match->SubExpressionString(0).size();
        // Copies the text between the end of the previous match and the start of this one.
        out.append(target.mid(copied, start - copied));
        out.append(expandReplacement(*match));
        copied = start + length;
        if (!Options.ReplaceAllMatches)
            break;
        // After an empty match the search moves one whole character forward, or it would find the
        // same empty match again. For example, "x*" on "ab" matches empty at 0, and the next
        // search starts at 1.
        position = length > 0 ? start + length : nextCharacter(target, start);
        if (length == 0 && start < target.size()) {
            // The character stepped over stays in the text.
            out.append(target.mid(start, position - start));
            copied = position;
        }
        // An empty match at the very end sets position to size + 1, which ends the loop.
        if (position > target.size())
            break;
    }
    // Appends everything after the last replaced match.
    out.append(target.mid(copied));
    return out;
}
