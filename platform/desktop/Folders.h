// The system folders the program keeps its data in: the installed resources
// folder, the user's Preferences folder and Application Support folder.
#pragma once

#include "platform/core/FolderItem.h"

namespace Folders {

// Environment DICT_RESOURCES_DIR, else <program dir>/resources when it exists
// (the build tree), else ../share/english-spanish-dictionary/resources from the
// program's folder when it exists (installed), else the build tree's folder.
FolderItem BundleResourceFolder();
// ~/.config (XDG_CONFIG_HOME), the Linux place of per-user settings.
FolderItem PreferencesFolder();
// ~/.local/share (XDG_DATA_HOME), the Linux place of per-user application data.
FolderItem ApplicationSupportFolder();

} // namespace Folders
