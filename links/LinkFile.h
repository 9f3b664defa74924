// LinkFile: one link file of the links panel: caption, web address and help
// tag on its first three lines, in Mac Roman. The files live in the user's
// data folder and anyone may edit them, so a file that does not look like a
// link file is read as missing rather than shown half-understood.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace LinkFile {

constexpr qsizetype kMaxFileBytes = 4096;
constexpr qsizetype kMaxLineBytes = 1000;

struct Link
{
    QString caption;
    QString address;
    QString helpTag;
};

// The link a file's bytes hold. Lines end at CR, LF or CR LF; lines after the
// third are ignored and lines missing at the end read as empty (an empty file
// gives an empty link). Nothing when the file is damaged: over 4 KB, one of
// the three lines over 1,000 bytes, or a control byte other than tab and the
// line ends anywhere in it (a binary file).
std::optional<Link> parse(const QByteArray& bytes);

// The link file at path; nothing when it is missing, not a plain file,
// unreadable or damaged. Never reads more than the size limit allows.
std::optional<Link> read(const QString& path);

// A link label's text: caption, CR, CR, address (the address is its third
// CR-separated field, which the click opens).
QString labelText(const Link& link);
QString captionOf(const QString& labelText);
QString addressOf(const QString& labelText);

} // namespace LinkFile
