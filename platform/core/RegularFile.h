// RegularFile: reading a whole file that anyone may have replaced with
// something else. A FIFO would block the read for ever and a link to
// /dev/zero would never end it, so only a plain file is read, and only up
// to a size the caller names.
#pragma once

#include "platform/core/Outcome.h"

#include <QByteArray>
#include <QString>

namespace RegularFile {

enum class Error
{
    None,        // bytes holds the whole file
    Missing,     // nothing at the path (a link to nothing included)
    NotRegular,  // a FIFO, device, folder, socket ...
    TooLarge,    // more than the size allowed
    Unreadable,  // no permission, or a read error
};

// The callers word what they tell of a failure; errorText is set only for
// Unreadable, to the system's reason ("Permission denied").
struct Contents : Outcome<Error>
{
    QByteArray bytes;
};

// Never blocks on what is at path and never holds more than maxBytes + 1 bytes.
Contents read(const QString& path, qint64 maxBytes);

// The first maxBytes of a plain file at most, however long it is: those
// bytes (the whole file when it is shorter); never TooLarge.
Contents readStart(const QString& path, qint64 maxBytes);

} // namespace RegularFile
