// PathReach: what stops a path from being reached. A link into a folder the
// user cannot enter fails with "Permission denied" like a file of mode 000,
// but only the folder tells the user what to change.
#pragma once

#include <QString>

namespace PathReach {

// The folder on the way to path, its links followed, that this user cannot
// enter (no search permission); empty when nothing on the way stops it.
QString closedFolderOnTheWay(const QString& path);

// "the folder F cannot be entered (Permission denied)" when a folder on the
// way to path is closed, else systemReason as it is.
QString whyUnreachable(const QString& path, const QString& systemReason);

} // namespace PathReach
