// LinkFile: the link file's three lines, read with size and byte checks.
#include "links/LinkFile.h"

#include "platform/core/RegularFile.h"
#include "prefs/PrefsFileChoices.h"

#include <QList>

namespace LinkFile {

namespace {

constexpr qsizetype kUsedLines = 3;

bool isDamagingByte(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F;
}

// The file's first three lines without their ends; a final line without an
// end counts, an empty remainder after the last end does not. Nothing after
// the third line's end is looked at.
std::optional<QList<QByteArray>> usedLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n && lines.size() < kUsedLines; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes.at(i));
        if (isDamagingByte(c) || i - start >= kMaxLineBytes + 1)
            return std::nullopt;
        if (c != '\r' && c != '\n')
            continue;
        lines.append(bytes.mid(start, i - start));
        if (c == '\r' && i + 1 < n && bytes.at(i + 1) == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n && lines.size() < kUsedLines)
        lines.append(bytes.mid(start));
    for (const QByteArray& line : std::as_const(lines)) {
        if (line.size() > kMaxLineBytes)
            return std::nullopt;
    }
    return lines;
}

} // namespace

std::optional<Link> parse(const QByteArray& bytes)
{
    const std::optional<QList<QByteArray>> lines = usedLines(bytes);
    if (!lines)
        return std::nullopt;
    // A line missing at the end reads as empty: a one-line file is a caption
    // with no link, an empty file an empty label.
    const auto line = [&lines](qsizetype i) {
        return i < lines->size() ? PrefsFileChoices::fromMacRoman(lines->at(i)) : QString();
    };
    return Link{line(0), line(1), line(2)};
}

std::optional<Link> read(const QString& path)
{
    // A longer third line would be over its limit before the 4 KB end, so
    // the start of the file judges it as the whole would.
    const RegularFile::Contents contents = RegularFile::readStart(path, kMaxFileBytes);
    if (!contents.ok())
        return std::nullopt;
    return parse(contents.bytes);
}

QString labelText(const Link& link)
{
    return link.caption + QLatin1String("\r\r") + link.address;
}

QString captionOf(const QString& labelText)
{
    return labelText.section(QLatin1Char('\r'), 0, 0);
}

QString addressOf(const QString& labelText)
{
    return labelText.section(QLatin1Char('\r'), 2, 2);
}

} // namespace LinkFile
