// The preferences file as bytes: sections of typed records from offset 0,
// then a directory of (scrambled name, end offset) entries whose last Int32
// is the directory's own start. Pure functions, so tests need no files.
#pragma once

#include "prefs/PrefValue.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace PrefsFileFormat {

enum TypeCode : quint8 {
    kInt32 = 2,
    kDouble = 5,
    kDate = 7,
    kString = 8,
    kBoolean = 11,
    kIntArray = 20,
    kStringArray = 21,
};

struct DirectoryEntry {
    QString name;
    qint32 end = 0;
};

// The records of the section named version; an empty map when the file has
// no such section. Throws PrefsFileCorrupt for a file that fails the
// directory test, a length or offset that does not fit, or an unknown type.
PrefsMap readSection(const QByteArray& file, const QString& version);

// The whole file after writing values as the section of version into
// existing (pass an empty array and existed = false for a new file). Other
// versions keep their sections' bytes and order, as far as the directory
// reads; an entry whose section is empty is dropped unless it hides a later
// entry of its name. Every entry of this version is replaced by one, last,
// unless its section is empty and another entry remains.
QByteArray composeFile(const QByteArray& existing, bool existed, const QString& version,
                       const PrefsMap& values);

// Every directory entry, checked; throws PrefsFileCorrupt like readSection.
QList<DirectoryEntry> readDirectory(const QByteArray& file);
// The entries in front of the first damaged one (none when the directory's
// start is out of range): all that any reader of the file can reach.
QList<DirectoryEntry> readableDirectory(const QByteArray& file);

// The records of values, in the file's key order.
QByteArray encodeRecords(const PrefsMap& values);

} // namespace PrefsFileFormat
