// The framework's virtual volume: one file holding named files and folders.
// Kept as an SQLite archive (the sqlar table) so `sqlite3 -A` lists and
// extracts it; written whole to a temporary file and renamed into place.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

struct sqlite3;

class VirtualVolume {
public:
    // An inner file larger than this is treated as unreadable: the volume may
    // come from anywhere, and nothing this program stores comes near it.
    static constexpr qint64 kMaxEntrySize = 16 * 1024 * 1024;

    // A volume being built in memory; save() writes it.
    VirtualVolume();
    ~VirtualVolume();
    VirtualVolume(VirtualVolume&&) noexcept;
    VirtualVolume& operator=(VirtualVolume&&) noexcept;

    // Opens an existing volume read-only; nullopt when the file is missing or
    // is not an SQLite archive. The file is taken as it is: no journal or
    // write-ahead log beside it is read, made or left behind.
    static std::optional<VirtualVolume> open(const QString& path);

    // Reading an opened volume. Names are paths inside the volume ("MainFLD/text").
    bool exists(const QString& name) const;
    bool isFolder(const QString& name) const;
    // The file's bytes; nullopt when it is missing, a folder, damaged or
    // larger than maxBytes (checked before anything is inflated).
    std::optional<QByteArray> read(const QString& name, qint64 maxBytes = kMaxEntrySize) const;

    // Building a new volume, in the order the entries should appear.
    void addFolder(const QString& name);
    void addFile(const QString& name, const QByteArray& data);

    // Writes the built entries to a temporary file beside path and renames it
    // over path, so a failure leaves the previous file untouched; why, when
    // given, then says what failed, naming the path. A link at path stays a
    // link, as AtomicFile keeps it: the plain file it leads to is replaced; a
    // link to nothing, or into a folder that cannot be entered, fails and stays.
    bool save(const QString& path, QString* why = nullptr) const;

private:
    struct Entry {
        QString name;
        bool folder = false;
        QByteArray data;
    };
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> db_;
    QList<Entry> pending_;
};
