// Deflate: the bytes qCompress makes (the length as four big-endian bytes,
// then zlib at its default level), from one compressor kept for the thread.
// Building and freeing zlib's quarter megabyte of state for each packed page
// maps, touches and trims memory that costs more than the packing itself.
#pragma once

#include <QByteArray>

namespace Deflate {

// The same bytes as qCompress(bytes).
QByteArray compressed(const QByteArray& bytes);

} // namespace Deflate
