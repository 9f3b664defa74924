// FolderItem on QFileInfo/QDir.
#include "platform/core/FolderItem.h"

#include "platform/core/FileStep.h"

#include <QDir>
#include <QFileInfo>

FolderItem::FolderItem(const QString& path)
    : path_(path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
{
}

FolderItem FolderItem::Child(const QString& name) const
{
    // A name must be a single entry inside this folder: an empty name, ".", "..", a slash or a NUL
    // gives a null item.
    if (isNull() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/')) || name.contains(QChar(0)))
        return {};
    return FolderItem(path_ + QLatin1Char('/') + name);
}

FolderItem FolderItem::Parent() const
{
    // The root has no parent.
    if (isNull() || path_ == QLatin1String("/"))
        return {};
    return FolderItem(QFileInfo(path_).absolutePath());
}

bool FolderItem::Exists() const
{
    return !isNull() && QFileInfo::exists(path_);
}

bool FolderItem::Directory() const
{
    return !isNull() && QFileInfo(path_).isDir();
}

bool FolderItem::CreateAsFolder() const
{
    if (isNull())
        return false;
    // Announced before the folder is made, for the fault test.
    FileStep::announce("mkdir", path_);
    // Makes one level only, so it fails when the parent is missing.
    return QDir().mkdir(path_);
}

QString FolderItem::Name() const
{
    return QFileInfo(path_).fileName();
}
