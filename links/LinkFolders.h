// LinkFolders: where the link labels find their files: the "Links" folder of
// the data folder, one folder per interface language, "01.txt" to "12.txt".
#pragma once

#include "platform/core/FolderItem.h"

#include <QString>
#include <QStringList>

namespace LinkFolders {

inline constexpr int kLinkCount = 12;

// "Links" in the data folder.
QString linksFolderName();
// The six language folders, in the order they are made.
const QStringList& languageFolderNames();
// "01.txt" to "12.txt" for labels 1 to 12.
QString linkFileName(int index);

// The language folder the labels read: the interface language's own folder
// when its name is one of the six and it holds an item (hidden ones do not
// count), else "English". The choice is for the folder as a whole: a file
// missing there is missing, never looked for in "English".
FolderItem languageFolder(const FolderItem& links, const QString& language);

} // namespace LinkFolders
