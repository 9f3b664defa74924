// DefaultLinkFiles: the "Links" tree, written whole or not at all.
#include "links/DefaultLinkFiles.h"

#include "links/LinkFolders.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/FileStep.h"
#include "prefs/PrefsFileChoices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <exception>
#include <utility>

namespace DefaultLinkFiles {

namespace {

// Thrown inside the build; ends it with the tree removed.
struct BuildFailure
{
    QString what;
};

void makeFolder(const QString& path)
{
    FileStep::announce("mkdir", path);
    if (!QDir().mkdir(path))
        throw BuildFailure{QStringLiteral("cannot create the folder %1").arg(path)};
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // One step: a new file in the hidden build folder, empty or whole, is
    // gone with the folder either way.
    FileStep::announce("create", path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw BuildFailure{QStringLiteral("cannot create %1: %2").arg(path, file.errorString())};
    if (file.write(bytes) != bytes.size() || !file.flush())
        throw BuildFailure{QStringLiteral("cannot write %1: %2").arg(path, file.errorString())};
    file.close();
    if (file.error() != QFile::NoError)
        throw BuildFailure{QStringLiteral("cannot write %1: %2").arg(path, file.errorString())};
}

void buildTree(const QString& root, const QList<DefaultLinkTexts::File>& files, DefaultLinkTexts& texts)
{
    for (const QString& language : LinkFolders::languageFolderNames())
        makeFolder(root + QLatin1Char('/') + language);
    for (const DefaultLinkTexts::File& f : files) {
        QString text;
        try {
            text = texts.text(f.id);
        } catch (const std::exception& e) {
            throw BuildFailure{QStringLiteral("cannot fetch the default link text %1: %2")
                                   .arg(f.id)
                                   .arg(QString::fromLocal8Bit(e.what()))};
        }
        writeFile(root + QLatin1Char('/') + f.folder + QLatin1Char('/') + LinkFolders::linkFileName(f.number),
                  fileBytes(text));
    }
}

// The build's folder, removed with what it holds unless it became "Links".
struct BuildFolder
{
    explicit BuildFolder(QString at) : path(std::move(at)) {}
    ~BuildFolder()
    {
        if (!made)
            return;
        FileStep::announce("remove", path);
        QDir(path).removeRecursively();
    }
    BuildFolder(const BuildFolder&) = delete;
    BuildFolder& operator=(const BuildFolder&) = delete;

    QString path;
    bool made = false;
};

} // namespace

int removeInterruptedBuilds(const FolderItem& dataFolder)
{
    if (dataFolder.isNull())
        return 0;
    int removed = 0;
    const auto entries = QDir(dataFolder.AbsolutePath())
                             .entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        // Only the exact name ensure() builds under: ".Links-backup" or any
        // other folder of the user's stays, whatever it holds.
        if (!AtomicFile::isLeftoverOf(entry.fileName(), LinkFolders::linksFolderName()))
            continue;
        FileStep::announce("remove", entry.absoluteFilePath());
        if (QDir(entry.absoluteFilePath()).removeRecursively())
            ++removed;
    }
    return removed;
}

QByteArray fileBytes(const QString& text)
{
    return PrefsFileChoices::toMacRoman(text) + kLineEnd;
}

Result ensure(const FolderItem& dataFolder, const QList<DefaultLinkTexts::File>& files, DefaultLinkTexts& texts)
{
    const QString links = dataFolder.Child(LinkFolders::linksFolderName()).AbsolutePath();
    if (dataFolder.isNull() || links.isEmpty())
        return {Outcome::Failed, QStringLiteral("no data folder")};
    removeInterruptedBuilds(dataFolder);
    // Any item of that name counts, a dangling link too.
    if (QFileInfo(links).exists() || QFileInfo(links).isSymLink())
        return {Outcome::Present, {}};

    // Hidden, next to its final place so the rename stays on one file system,
    // and named as a leftover of ours is recognised.
    BuildFolder build(AtomicFile::temporaryPathFor(links));
    FileStep::announce("mkdir", build.path);
    if (!QDir().mkdir(build.path))
        return {Outcome::Failed, QStringLiteral("cannot create the folder %1").arg(build.path)};
    build.made = true;
    FileStep::announce("chmod", build.path);
    QFile::setPermissions(build.path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                          QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    try {
        buildTree(build.path, files, texts);
    } catch (const BuildFailure& failure) {
        return {Outcome::Failed, failure.what};
    }
    FileStep::announce("rename", links);
    if (!QDir().rename(build.path, links)) {
        // Another copy of the program may have just made it.
        if (QFileInfo::exists(links))
            return {Outcome::Present, {}};
        return {Outcome::Failed, QStringLiteral("cannot rename %1 to %2").arg(build.path, links)};
    }
    build.made = false;
    return {Outcome::Created, {}};
}

} // namespace DefaultLinkFiles
