// RegEx: the framework's regular expression on PCRE2 in UTF-8 mode. Targets
// are UTF-8 bytes and every position is a byte offset. Defaults follow the
// framework: case-insensitive, greedy, ^ and $ at every line (CR, LF, CRLF).
#pragma once

#include "platform/core/RegExMatch.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

struct RegExOptions
{
    bool CaseSensitive = false;
    bool Greedy = true;
    bool MatchEmpty = true;
    bool ReplaceAllMatches = false;
    // ^ and $ only at the target's start and end, not at line breaks.
    bool TreatTargetAsOneLine = false;
    bool DotMatchAll = false;
    bool StringBeginIsLineBegin = true;
    bool StringEndIsLineEnd = true;

    bool operator==(const RegExOptions&) const = default;
};

class RegEx
{
public:
    RegEx();
    ~RegEx();
    RegEx(const RegEx&) = delete;
    RegEx& operator=(const RegEx&) = delete;

    QString SearchPattern;
    // "\0".."\9" or "$0".."$9" insert a group; "\\" is one backslash.
    QString ReplacementPattern;
    RegExOptions Options;

    // The first match at or after byte startB, or none. A start inside a
    // UTF-8 sequence moves on to the next character. Throws
    // RegExSearchPatternException for a bad pattern, RegExException when the
    // engine gives up (invalid UTF-8, match limit).
    std::optional<RegExMatch> Search(const QByteArray& target, qint32 startB = 0);
    // target with the first match at or after startB (every one with
    // ReplaceAllMatches) replaced by ReplacementPattern.
    QByteArray Replace(const QByteArray& target, qint32 startB = 0);

    // Byte offset just past the UTF-8 character that starts at offset.
    static qsizetype nextCharacter(const QByteArray& text, qsizetype offset);

private:
    struct Compiled;
    void compile();
    QByteArray expandReplacement(const RegExMatch& match) const;

    std::unique_ptr<Compiled> m_compiled;
};
