// DefaultLinkFiles: the "Links" tree, written whole or not at all.
#include "links/DefaultLinkFiles.h"

#include "links/LinkFolders.h"
#include "prefs/PrefsFileChoices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <exception>

namespace DefaultLinkFiles {

namespace {

// Thrown inside the build; ends it with the tree removed.
struct BuildFailure
{
    QString what;
};

void makeFolder(const QString& path)
{
    if (!QDir().mkdir(path))
        throw BuildFailure{QStringLiteral("cannot create the folder %1").arg(path)};
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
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

} // namespace

QByteArray fileBytes(const QString& text)
{
    return PrefsFileChoices::toMacRoman(text) + kLineEnd;
}

Result ensure(const FolderItem& dataFolder, const QList<DefaultLinkTexts::File>& files, DefaultLinkTexts& texts)
{
    const QString links = dataFolder.Child(LinkFolders::linksFolderName()).AbsolutePath();
    if (dataFolder.isNull() || links.isEmpty())
        return {Outcome::Failed, QStringLiteral("no data folder")};
    // Any item of that name counts, a dangling link too.
    if (QFileInfo(links).exists() || QFileInfo(links).isSymLink())
        return {Outcome::Present, {}};

    // Hidden, next to its final place so the rename stays on one file system.
    QTemporaryDir build(dataFolder.AbsolutePath() + QStringLiteral("/.Links-XXXXXX"));
    if (!build.isValid())
        return {Outcome::Failed, QStringLiteral("cannot create a folder in %1: %2")
                                     .arg(dataFolder.AbsolutePath(), build.errorString())};
    // A temporary folder is private to its owner; the tree gets ordinary rights.
    QFile::setPermissions(build.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    try {
        buildTree(build.path(), files, texts);
    } catch (const BuildFailure& failure) {
        return {Outcome::Failed, failure.what};
    }
    if (!QDir().rename(build.path(), links)) {
        // Another copy of the program may have just made it.
        if (QFileInfo::exists(links))
            return {Outcome::Present, {}};
        return {Outcome::Failed, QStringLiteral("cannot rename %1 to %2").arg(build.path(), links)};
    }
    build.setAutoRemove(false);
    return {Outcome::Created, {}};
}

} // namespace DefaultLinkFiles
