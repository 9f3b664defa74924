// Valentina: engine start/stop and the count of open connections, so that
// SQLite is only shut down when no connection can still use it.
#include "platform/database/Valentina.h"
#include "platform/internal/database/EngineState.h"

#include <sqlite3.h>

#include <mutex>

namespace {

std::mutex engineMutex;
qint64 cacheSizeBytes = 0;
int openConnections = 0;
bool shutDownPending = false;

} // namespace

namespace Valentina {

void Init(qint64 size)
{
    std::lock_guard lock(engineMutex);
    shutDownPending = false;
    cacheSizeBytes = (size > 0 && sqlite3_initialize() == SQLITE_OK) ? size : 0;
}

qint64 CacheSize()
{
    std::lock_guard lock(engineMutex);
    return cacheSizeBytes;
}

void ShutDown()
{
    std::lock_guard lock(engineMutex);
    cacheSizeBytes = 0;
    // sqlite3_shutdown with live connections is undefined behaviour.
    if (openConnections == 0)
        sqlite3_shutdown();
    else
        shutDownPending = true;
}

} // namespace Valentina

namespace EngineState {

qint64 connectionOpened()
{
    std::lock_guard lock(engineMutex);
    ++openConnections;
    shutDownPending = false;
    return cacheSizeBytes;
}

void connectionClosed()
{
    std::lock_guard lock(engineMutex);
    if (--openConnections == 0 && shutDownPending) {
        shutDownPending = false;
        sqlite3_shutdown();
    }
}

} // namespace EngineState
