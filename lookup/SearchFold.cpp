// SearchFold: the groups come from LookupQuery's own table, so the query's
// expression and the indexes can never disagree about a letter.
#include "lookup/SearchFold.h"
#include "lookup/LookupQuery.h"

#include <QHash>
#include <QList>
#include <utility>

namespace {

// The atom of the "ss" group: one character standing for two.
constexpr char32_t kSharpS = U'ß';

struct GroupTable
{
    // Keys are built like LookupQuery's replacements, so atoms can find a group by its exact text.
    QHash<QString, char32_t> byReplacement; // "(a|á|...)" -> 'a', "(ss|ß)" -> 'ß'
    QHash<char32_t, char32_t> byLetter;     // 'á' -> 'a', 'ß' -> 'ß'
};

const GroupTable& groups()
{
    static const GroupTable table = [] {
        GroupTable t;
        for (const QStringList& letters : LookupQuery::foldGroups()) {
            // "ss" is two characters, so its atom is "ß". Every other group's atom is its first
            // letter.
            const bool sharpS = letters.first() == u"ss";
            const char32_t plain = sharpS ? kSharpS : char32_t(letters.first().at(0).unicode());
            t.byReplacement.insert('(' + letters.join('|') + ')', plain);
            for (const QString& l : letters)
                if (l.size() == 1)
                    t.byLetter.insert(l.at(0).unicode(), plain);
        }
        return t;
    }();
    return table;
}

// The characters escapeString puts a backslash before.
bool isEscaped(char32_t c)
{
    // The same characters as LookupQuery's escape set.
    return std::u32string_view(U"\\.+*?^$(){}[]|'\"").find(c) != std::u32string_view::npos;
}

} // namespace

namespace SearchFold {

bool isBeforeSeparator(char32_t c)
{
    // The class the query's conditions accept before the word.
    return c == U' ' || c == U'(' || c == U'?' || c == U'.' || c == U',' || c == U';';
}

bool isAfterSeparator(char32_t c)
{
    // The class "equal" accepts after the word.
    return c == U' ' || c == U')' || c == U'?' || c == U'.' || c == U',' || c == U';';
}

bool isWordEnd(char32_t c)
{
    return isBeforeSeparator(c) || isAfterSeparator(c);
}

std::u32string toU32(const QString& s)
{
    const QList<uint> ucs4 = s.toUcs4();
    // Reads the UCS-4 values in place as char32_t; both are 32-bit code points.
    return std::u32string(reinterpret_cast<const char32_t*>(ucs4.constData()), size_t(ucs4.size()));
}

QString fromU32(const std::u32string& s)
{
    return QString::fromUcs4(s.data(), qsizetype(s.size()));
}

std::optional<std::u32string> atoms(const QString& folded)
{
    // A first pass rejects a lone surrogate or a NUL before anything is converted.
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const QChar c = folded.at(i);
        if (c.isHighSurrogate() && i + 1 < folded.size() && folded.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate() || c.isNull())
            return std::nullopt;
    }
    const std::u32string text = toU32(folded);
    std::u32string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\\') {
            // A backslash must escape one of the special characters. For example, "\." gives '.'.
            if (i + 1 >= text.size() || !isEscaped(text[i + 1]))
                return std::nullopt;
            out += text[++i];
        } else if (c == U'(') {
            const size_t close = text.find(U')', i);
            if (close == std::u32string::npos)
                return std::nullopt;
            // The group text must equal a known replacement exactly; "(a|b)" gives nothing.
            const auto hit = groups().byReplacement.constFind(fromU32(text.substr(i, close - i + 1)));
            if (hit == groups().byReplacement.constEnd())
                return std::nullopt;
            out += hit.value();
            // The loop's increment then steps past the ')'.
            i = close;
        } else if (isEscaped(c) || groups().byLetter.contains(c)) {
            // fold never leaves a special unescaped nor a group letter alone.
            return std::nullopt;
        } else {
            out += c;
        }
    }
    return out;
}

std::u32string textKey(const std::u32string& atoms)
{
    // "ß" becomes "ss", so the key is the same length as the matching folded text. For example,
    // {'s','t','r','a','ß','e'} gives "strasse".
    std::u32string out;
    out.reserve(atoms.size() + 2);
    for (char32_t a : atoms) {
        if (a == kSharpS)
            out += U"ss";
        else
            out += a;
    }
    return out;
}

char32_t atomOf(char32_t c)
{
    // ASCII returns unchanged, upper case included; no group maps an ASCII letter to another
    // letter.
    if (c < 0x80)
        return c;
    const auto hit = groups().byLetter.constFind(c);
    return hit == groups().byLetter.constEnd() ? c : hit.value();
}

std::u32string foldText(const std::u32string& text)
{
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        const char32_t a = atomOf(c);
        // For example, "straße" gives "strasse" and "café" gives "cafe".
        if (a == kSharpS)
            out += U"ss";
        else
            out += a;
    }
    return out;
}

bool isIndexable(const std::u32string& text)
{
    for (char32_t c : text) {
        switch (c) {
        // NUL, the ASCII line breaks and the Unicode line and paragraph separators, and "ß", as
        // the header names them.
        case 0: case U'\n': case U'\r': case U'\v': case U'\f': case 0x85: case 0x2028: case 0x2029:
        case kSharpS:
            return false;
        default:
            break;
        }
    }
    return true;
}

} // namespace SearchFold
