// Virtual volume on an SQLite archive: read entries by fixed name (never by a
// stored path), inflate zlib-compressed ones, and replace the file atomically.
#include "platform/database/VirtualVolume.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/FileStep.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <sqlite3.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kFileMode = 0100644;   // regular file, rw-r--r--
constexpr int kFolderMode = 040755;  // directory, rwxr-xr-x

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

bool exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool isFolderMode(sqlite3_int64 mode)
{
    return (mode & 0170000) == 040000;
}

} // namespace

void VirtualVolume::Closer::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

VirtualVolume::VirtualVolume() = default;
VirtualVolume::~VirtualVolume() = default;
VirtualVolume::VirtualVolume(VirtualVolume&&) noexcept = default;
VirtualVolume& VirtualVolume::operator=(VirtualVolume&&) noexcept = default;

std::optional<VirtualVolume> VirtualVolume::open(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    sqlite3* raw = nullptr;
    // Immutable: no locks and no -wal/-shm files, even for a volume someone
    // switched to write-ahead logging; our own volumes never change in place.
    const QByteArray uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toEncoded() + "?immutable=1";
    const int rc = sqlite3_open_v2(uri.constData(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    VirtualVolume volume;
    volume.db_.reset(raw);
    if (rc != SQLITE_OK)
        return std::nullopt;
    // A damaged or crafted file must not be able to drive the engine anywhere odd.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    // Not a database, or one whose "sqlar" is not a plain table (a view could
    // run any query it likes): not a volume.
    Statement kind;
    if (sqlite3_prepare_v2(raw, "SELECT type FROM sqlite_schema WHERE name = 'sqlar'", -1,
                           &kind.stmt, nullptr) != SQLITE_OK
        || sqlite3_step(kind.stmt) != SQLITE_ROW
        || qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(kind.stmt, 0)), "table") != 0)
        return std::nullopt;
    Statement probe;
    if (sqlite3_prepare_v2(raw, "SELECT name, mode, sz, data FROM sqlar LIMIT 0", -1,
                           &probe.stmt, nullptr) != SQLITE_OK)
        return std::nullopt;
    return volume;
}

bool VirtualVolume::exists(const QString& name) const
{
    if (!db_)
        return false;
    Statement s;
    if (sqlite3_prepare_v2(db_.get(), "SELECT 1 FROM sqlar WHERE name = ?1", -1, &s.stmt, nullptr) != SQLITE_OK)
        return false;
    const QByteArray key = name.toUtf8();
    sqlite3_bind_text(s.stmt, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(s.stmt) == SQLITE_ROW;
}

bool VirtualVolume::isFolder(const QString& name) const
{
    if (!db_)
        return false;
    Statement s;
    if (sqlite3_prepare_v2(db_.get(), "SELECT mode FROM sqlar WHERE name = ?1", -1, &s.stmt, nullptr) != SQLITE_OK)
        return false;
    const QByteArray key = name.toUtf8();
    sqlite3_bind_text(s.stmt, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
    return sqlite3_step(s.stmt) == SQLITE_ROW && isFolderMode(sqlite3_column_int64(s.stmt, 0));
}

std::optional<QByteArray> VirtualVolume::read(const QString& name, qint64 maxBytes) const
{
    if (!db_)
        return std::nullopt;
    Statement s;
    if (sqlite3_prepare_v2(db_.get(), "SELECT mode, sz, data FROM sqlar WHERE name = ?1", -1,
                           &s.stmt, nullptr) != SQLITE_OK)
        return std::nullopt;
    const QByteArray key = name.toUtf8();
    sqlite3_bind_text(s.stmt, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(s.stmt) != SQLITE_ROW)
        return std::nullopt;
    if (isFolderMode(sqlite3_column_int64(s.stmt, 0)))
        return std::nullopt;
    const sqlite3_int64 size = sqlite3_column_int64(s.stmt, 1);
    if (size < 0 || size > std::min(maxBytes, kMaxEntrySize))
        return std::nullopt;
    const int type = sqlite3_column_type(s.stmt, 2);
    if (type == SQLITE_NULL)
        return size == 0 ? std::optional<QByteArray>(QByteArray()) : std::nullopt;
    const void* blob = sqlite3_column_blob(s.stmt, 2);
    const int stored = sqlite3_column_bytes(s.stmt, 2);
    if (stored == size)
        return QByteArray(static_cast<const char*>(blob), stored);
    if (stored > size || stored == 0)
        return std::nullopt;
    // Smaller than its size: zlib-compressed, as `sqlite3 -A` stores most files.
    QByteArray out(qsizetype(size), Qt::Uninitialized);
    uLongf outLength = uLongf(size);
    if (uncompress(reinterpret_cast<Bytef*>(out.data()), &outLength,
                   static_cast<const Bytef*>(blob), uLong(stored)) != Z_OK
        || outLength != uLongf(size))
        return std::nullopt;
    return out;
}

void VirtualVolume::addFolder(const QString& name)
{
    pending_.append({name, true, {}});
}

void VirtualVolume::addFile(const QString& name, const QByteArray& data)
{
    pending_.append({name, false, data});
}

bool VirtualVolume::save(const QString& linkOrPath, QString* why) const
{
    // A link at the path stays a link: the file it leads to is replaced; a
    // link to nothing is left as it is.
    QString refusal;
    const QString path = AtomicFile::writeTarget(linkOrPath, &refusal);
    if (path.isEmpty()) {
        if (why)
            *why = refusal;
        return false;
    }
    const QString temp = AtomicFile::temporaryPathFor(path);
    bool ok = false;
    QString failure;
    const QByteArray file = QFile::encodeName(temp);
    FileStep::announce("create", temp);
    // Made here, not by SQLite: a folder that takes no file (read-only, full)
    // is then told by the system's reason, where SQLite's text ("unable to
    // open database file") names none. An empty file is an empty database.
    // A snapshot replaced keeps the permissions the user gave it.
    struct stat replaced {};
    const bool replacing = ::stat(QFile::encodeName(path).constData(), &replaced) == 0 && S_ISREG(replaced.st_mode);
    if (const int fd = ::open(file.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0644);
        fd >= 0) {
        const bool kept = !replacing || ::fchmod(fd, replaced.st_mode & 07777) == 0;
        const int error = errno;
        ::close(fd);
        if (!kept) {
            ::unlink(file.constData());
            failure = QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(error)));
            if (why)
                *why = failure;
            return false;
        }
    } else {
        failure = QStringLiteral("cannot write %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        if (why)
            *why = failure;
        return false;
    }
    {
        sqlite3* raw = nullptr;
        const int rc = sqlite3_open_v2(file.constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        std::unique_ptr<sqlite3, Closer> db(raw);
        ok = rc == SQLITE_OK
            && exec(raw, "PRAGMA journal_mode=OFF")
            && exec(raw, "BEGIN")
            && exec(raw, "CREATE TABLE sqlar(name TEXT PRIMARY KEY, mode INT, mtime INT, sz INT, data BLOB)");
        Statement insert;
        ok = ok && sqlite3_prepare_v2(raw, "INSERT INTO sqlar(name, mode, mtime, sz, data) VALUES(?1, ?2, ?3, ?4, ?5)",
                                      -1, &insert.stmt, nullptr) == SQLITE_OK;
        const sqlite3_int64 now = QDateTime::currentSecsSinceEpoch();
        for (const Entry& e : pending_) {
            if (!ok)
                break;
            const QByteArray key = e.name.toUtf8();
            sqlite3_reset(insert.stmt);
            sqlite3_bind_text(insert.stmt, 1, key.constData(), int(key.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int(insert.stmt, 2, e.folder ? kFolderMode : kFileMode);
            sqlite3_bind_int64(insert.stmt, 3, now);
            sqlite3_bind_int64(insert.stmt, 4, e.folder ? 0 : e.data.size());
            if (e.folder)
                sqlite3_bind_null(insert.stmt, 5);
            else
                // Stored uncompressed: sz equal to the blob's length says so to every reader.
                sqlite3_bind_blob64(insert.stmt, 5, e.data.constData(), sqlite3_uint64(e.data.size()),
                                    SQLITE_TRANSIENT);
            ok = sqlite3_step(insert.stmt) == SQLITE_DONE;
        }
        if (ok)
            FileStep::announce("commit", temp);
        ok = ok && exec(raw, "COMMIT");
        if (!ok)
            failure = QStringLiteral("cannot write %1: %2")
                          .arg(path, raw ? QString::fromUtf8(sqlite3_errmsg(raw)) : QStringLiteral("out of memory"));
    }
    if (ok) {
        FileStep::announce("rename", path);
        ok = std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(path).constData()) == 0;
        if (!ok)
            failure = QStringLiteral("cannot replace %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
    if (!ok) {
        FileStep::announce("remove", temp);
        QFile::remove(temp);
        if (why)
            *why = failure;
    }
    return ok;
}
