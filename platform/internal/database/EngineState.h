// EngineState: bookkeeping between Valentina (engine start/stop) and the
// database connections; internal to platform/.
#pragma once

#include <QtGlobal>

namespace EngineState {

// Counts a new connection; returns the page cache in bytes it should use
// (0: leave SQLite's default).
qint64 connectionOpened();
void connectionClosed();

} // namespace EngineState
