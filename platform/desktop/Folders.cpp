// System folders on QStandardPaths and the program's own location.
#include "platform/desktop/Folders.h"

#include "platform/core/FileStep.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace Folders {

FolderItem BundleResourceFolder()
{
    const QString fromEnv = qEnvironmentVariable("DICT_RESOURCES_DIR");
    if (!fromEnv.isEmpty())
        return FolderItem(fromEnv);
    if (QCoreApplication::instance()) {
        const QString programDir = QCoreApplication::applicationDirPath();
        const QString beside = programDir + QStringLiteral("/resources");
        if (QDir(beside).exists())
            return FolderItem(beside);
        // Installed: bin/dictionary and share/english-spanish-dictionary/resources.
        const QString installed = QDir::cleanPath(programDir + QLatin1Char('/') + QStringLiteral(DICT_INSTALLED_RESOURCES));
        if (QDir(installed).exists())
            return FolderItem(installed);
    }
    return FolderItem(QStringLiteral(DICT_BUILD_RESOURCES_DIR));
}

namespace {

// The user's base folders always exist on the desktops the program came from;
// on a fresh Linux account ~/.local/share (or a custom XDG folder) may not yet.
FolderItem existingSystemFolder(QStandardPaths::StandardLocation location)
{
    const QString path = QStandardPaths::writableLocation(location);
    if (!path.isEmpty() && !QDir(path).exists()) {
        FileStep::announce("mkdir", path);
        QDir().mkpath(path);
    }
    return FolderItem(path);
}

} // namespace

FolderItem PreferencesFolder()
{
    return existingSystemFolder(QStandardPaths::GenericConfigLocation);
}

FolderItem ApplicationSupportFolder()
{
    return existingSystemFolder(QStandardPaths::GenericDataLocation);
}

} // namespace Folders
