// Valentina: start and shut-down of the database engine (SQLite underneath).
// The cache size given at start becomes each connection's page cache.
#pragma once

#include <QtGlobal>

namespace Valentina {

// Starts the engine; afterwards CacheSize() is the size given, or 0 when the
// engine could not start.
void Init(qint64 cacheSizeBytes);

// Bytes of page cache each database connection gets; 0 when not started.
qint64 CacheSize();

// Stops the engine. Connections still open keep working until they close;
// the engine's global resources go once the last one has closed.
void ShutDown();

} // namespace Valentina
