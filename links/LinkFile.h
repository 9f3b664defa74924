// LinkFile: one link file of the links panel: caption, web address and help
// tag on its first three lines, in Mac Roman. The files live in the user's
// data folder and anyone may edit them, so a file that does not look like a
// link file is read as missing rather than shown half-understood.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace LinkFile {

// A file is read this far at most: the three lines fit well inside it.
constexpr qsizetype kMaxFileBytes = 4096;
constexpr qsizetype kMaxLineBytes = 1000;

struct Link
{
    QString caption;
    QString address;
    QString helpTag;
};

// The link a file's bytes hold. Lines end at CR, LF or CR LF; lines after the
// third are ignored, whatever they hold, and lines missing at the end read as
// empty (an empty file gives an empty link). Nothing when one of the three
// lines is damaged: over 1,000 bytes, or holding a control byte other than
// tab (a binary file).
std::optional<Link> parse(const QByteArray& bytes);

// The link file at path, from its first 4 KB; nothing when it is missing,
// not a plain file, unreadable or damaged.
std::optional<Link> read(const QString& path);

// A link label's text: caption, CR, CR, address (the address is its third
// CR-separated field, which the click opens).
QString labelText(const Link& link);
QString captionOf(const QString& labelText);
QString addressOf(const QString& labelText);

} // namespace LinkFile
