// System folders on QStandardPaths and the program's own location.
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace Folders {

// The first source that gives a folder wins: a non-empty DICT_RESOURCES_DIR, then a "resources"
// folder beside the executable when it exists, else the folder fixed at build time, which is
// returned without checking that it exists.
FolderItem BundleResourceFolder()
{
    const QString fromEnv = qEnvironmentVariable("DICT_RESOURCES_DIR");
    if (!fromEnv.isEmpty())
        return FolderItem(fromEnv);
    // applicationDirPath needs an application object, so without one this step is skipped.
    if (QCoreApplication::instance()) {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
        if (QDir(beside).exists())
            return FolderItem(beside);
    }
    return FolderItem(QStringLiteral(DICT_BUILD_RESOURCES_DIR));
}

FolderItem PreferencesFolder()
{
    // An empty location from QStandardPaths gives a null FolderItem.
    return FolderItem(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

FolderItem ApplicationSupportFolder()
{
    return FolderItem(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}

} // namespace Folders
