// Application-wide flags that controls write before the application object
// exists to own them; the application reads and clears them.
#pragma once

namespace AppFlags {

// `App.testoClipboard`: a selection is on offer for the clipboard.
inline bool testoClipboard = false;

// `App.updateCheckInProgress`: an update check runs; set by its starters and
// cleared by its result handlers, below the application object.
inline bool updateCheckInProgress = false;

} // namespace AppFlags
