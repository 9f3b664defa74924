// GzipFile: zlib's gz file functions over whole files.
#include "platform/core/GzipFile.h"

#include <QFile>
#include <zlib.h>

std::optional<QByteArray> ReadGzipFile(const QString& path)
{
    gzFile file = gzopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return std::nullopt;
    QByteArray data;
    char buffer[65536];
    int n = 0;
    // gzread gives the count of bytes it decompressed, 0 at the end and a negative number on
    // error. Each chunk is appended until one of the last two occurs.
    while ((n = gzread(file, buffer, sizeof buffer)) > 0)
        data.append(buffer, n);
    // The error is recorded first so that gzclose runs on both paths.
    const bool failed = n < 0;
    gzclose(file);
    if (failed)
        return std::nullopt;
    return data;
}

bool WriteGzipFile(const QString& path, const QByteArray& data)
{
    gzFile file = gzopen(QFile::encodeName(path).constData(), "wb");
    if (!file)
        return false;
    const bool written = data.isEmpty() || gzwrite(file, data.constData(), unsigned(data.size())) == int(data.size());
    // gzclose flushes the last compressed data, so a failed close makes the write fail even after
    // gzwrite succeeded.
    return gzclose(file) == Z_OK && written;
}
