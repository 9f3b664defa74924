// Whole gzip files (the dictd ".dz" data is gzip-compatible), read and written
// through zlib.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The file's data, decompressed; nothing when it cannot be opened or its data
// does not decompress.
std::optional<QByteArray> ReadGzipFile(const QString& path);

// Writes data compressed to path; false when the file cannot be written.
bool WriteGzipFile(const QString& path, const QByteArray& data);
