// An application-wide flag that controls write before the application object
// exists to own it; the application reads and clears it.
#pragma once

namespace AppFlags {

// `App.testoClipboard`: a selection is on offer for the clipboard.
inline bool testoClipboard = false;

} // namespace AppFlags
