// FolderItem: a file or folder named by its absolute path, with the few
// operations the program needs (child by name, existence, folder creation).
#pragma once

#include <QString>

class FolderItem {
public:
    FolderItem() = default;
    explicit FolderItem(const QString& path);

    // A null item stands for "no file": every question about it answers no.
    bool isNull() const { return path_.isEmpty(); }

    // The item called name inside this folder; null when name is not a single
    // plain path component ("", ".", "..", or holding a slash).
    FolderItem Child(const QString& name) const;
    FolderItem Parent() const;

    bool Exists() const;
    bool Directory() const;
    // Creates this one folder (its parent must exist); false when it could not.
    bool CreateAsFolder() const;

    QString Name() const;
    QString AbsolutePath() const { return path_; }

    bool operator==(const FolderItem& other) const { return path_ == other.path_; }

private:
    QString path_;
};
