// LinkFile: the link file's three lines, read with size and byte checks.
#include "links/LinkFile.h"

#include "prefs/PrefsFileChoices.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

namespace LinkFile {

namespace {

constexpr qsizetype kUsedLines = 3;

bool isDamagingByte(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7F;
}

// The file's first three lines without their ends; a final line without an
// end counts, an empty remainder after the last end does not. Later lines are
// ignored, whatever their length, but still checked for binary bytes.
std::optional<QList<QByteArray>> usedLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes.at(i));
        if (isDamagingByte(c))
            return std::nullopt;
        if (c != '\r' && c != '\n')
            continue;
        if (lines.size() < kUsedLines)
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
    if (bytes.size() > kMaxFileBytes)
        return std::nullopt;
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
    const QFileInfo info(path);
    if (!info.isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // One byte over the limit is enough to know the file is too long.
    const QByteArray bytes = file.read(kMaxFileBytes + 1);
    if (file.error() != QFile::NoError)
        return std::nullopt;
    return parse(bytes);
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
