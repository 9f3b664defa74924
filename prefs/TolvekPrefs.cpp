// The preferences store: its getters and setters, and reading and writing
// its file with the backup copy and the corrupt-file recovery. Every write
// goes through AtomicFile, so a full disk or a kill never leaves a file
// half-written, and only a backup that reads is ever put in place.
#include "prefs/TolvekPrefs.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/FileStep.h"
#include "platform/core/PathObstacle.h"
#include "platform/core/PathReach.h"
#include "platform/core/RegularFile.h"
#include "platform/core/RuntimeException.h"
#include "platform/core/Val.h"
#include "prefs/PrefsFileChoices.h"
#include "prefs/PrefsFileFormat.h"
#include "prefs/PrefsLog.h"
#include "prefs/PrefsStreams.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

void defaultCorruptFileHandler(const QString& why)
{
    if (why.isEmpty())
        qCWarning(lcPrefs) << "preferences file corrupt: replaced by its backup";
    else
        qCWarning(lcPrefs).noquote() << "preferences file corrupt:" << why;
}

TolvekPrefs::CorruptFileHandler& handlerSlot()
{
    static TolvekPrefs::CorruptFileHandler handler = defaultCorruptFileHandler;
    return handler;
}

template <class Result, class Visitor>
Result convertOr(const PrefsMap& map, const QString& key, Result fallback, Visitor visitor)
{
    const auto it = map.find(key);
    if (it == map.end())
        return fallback;
    return std::visit(visitor, it->second);
}

} // namespace

void TolvekPrefs::setCorruptFileHandler(CorruptFileHandler handler)
{
    handlerSlot() = handler ? std::move(handler) : CorruptFileHandler(defaultCorruptFileHandler);
}

TolvekPrefs::CorruptFileHandler TolvekPrefs::corruptFileHandler()
{
    return handlerSlot();
}

TolvekPrefs::TolvekPrefs(const FolderItem& file, const QString& version)
    : m_version(version), m_file(file.AbsolutePath())
{
    readFromFile();
}

TolvekPrefs::TolvekPrefs(const FolderItem& file, const QString& version, const QString& previousVersion)
    : TolvekPrefs(file, version)
{
    // An unreadable file is left alone, migrated or not.
    if (!isEmpty() || m_corrupt || !m_unreadable.isEmpty() || !m_savingHeld.isEmpty())
        return;
    m_version = previousVersion;
    readFromFile();
    m_version = version;
    if (!isEmpty() && !m_corrupt) {
        m_imported = true;
        writeToFile();
    }
}

TolvekPrefs::~TolvekPrefs()
{
    if (!m_changed)
        return;
    try {
        writeToFile();
    } catch (const std::exception& e) {
        qCWarning(lcPrefs) << "preferences not saved:" << e.what();
    }
}

QString TolvekPrefs::scrambleKey(const QString& text)
{
    using namespace PrefsFileChoices;
    return fromMacRoman(scrambleBytes(toMacRoman(text)));
}

QString TolvekPrefs::backupPath(const QString& filePath)
{
    return filePath + QStringLiteral(" 2");
}

namespace {

// Where a link at path that leads to nothing points; empty for anything
// else. Only a read that found nothing tells: a link into a folder this user
// cannot enter does not exist for QFileInfo either, but is no link to nothing.
QString danglingLinkTarget(const QString& path, RegularFile::Error readError)
{
    if (readError != RegularFile::Error::Missing)
        return QString();
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : QString();
}

// "cannot read <path>: <why>", the why naming a closed folder on the way.
QString cannotRead(const QString& path, const RegularFile::Contents& contents)
{
    return QStringLiteral("cannot read %1: %2").arg(path, PathReach::whyUnreachable(path, contents.errorText()));
}

// What stands at the backup's path, read once.
struct Backup
{
    enum class State
    {
        Good,        // bytes and values hold it
        Absent,      // nothing there
        Damaged,     // there, but its values can never be read
        OutOfReach,  // there, but not readable now (no permission, a link to nothing)
    };
    State state = State::Absent;
    QByteArray bytes;
    PrefsMap values;
    QString why;  // for any state but Good
};

// A copy is put in place only when it reads: restoring a damaged one would
// only lead to the same alert at every start.
Backup readBackup(const QString& path, const QString& version)
{
    Backup backup;
    RegularFile::Contents contents = RegularFile::read(path, TolvekPrefs::kMaxFileBytes);
    switch (contents.error()) {
    case RegularFile::Error::None:
        try {
            backup.values = PrefsFileFormat::readSection(contents.bytes, version);
            backup.bytes = std::move(contents.bytes);
            backup.state = Backup::State::Good;
        } catch (const PrefsFileCorrupt&) {
            backup.state = Backup::State::Damaged;
            backup.why = QStringLiteral("its backup %1 is damaged too").arg(path);
        }
        break;
    case RegularFile::Error::Missing:
        if (const QString target = danglingLinkTarget(path, contents.error()); !target.isEmpty()) {
            backup.state = Backup::State::OutOfReach;
            backup.why = QStringLiteral("its backup %1 is a link to nothing (%2)").arg(path, target);
        } else {
            backup.why = QStringLiteral("it has no backup (%1)").arg(path);
        }
        break;
    case RegularFile::Error::Unreadable:
        backup.state = Backup::State::OutOfReach;
        backup.why = QStringLiteral("its backup %1 cannot be read: %2")
                         .arg(path, PathReach::whyUnreachable(path, contents.errorText()));
        break;
    case RegularFile::Error::NotRegular:
    case RegularFile::Error::TooLarge:
        backup.state = Backup::State::Damaged;
        backup.why = QStringLiteral("its backup %1 is not a plain file within %2 bytes")
                         .arg(path)
                         .arg(TolvekPrefs::kMaxFileBytes);
        break;
    }
    return backup;
}

} // namespace

void TolvekPrefs::readFromFile()
{
    m_read = PrefsMap();
    RegularFile::Contents contents = RegularFile::read(m_file, kMaxFileBytes);
    const QByteArray& bytes = contents.bytes;
    switch (contents.error()) {
    case RegularFile::Error::None:
        break;
    case RegularFile::Error::Missing:
        // A link to nothing: the settings are out of reach (a disk not
        // mounted, a folder moved), not gone.
        if (const QString target = danglingLinkTarget(m_file, contents.error()); !target.isEmpty()) {
            takeBackupValues(QStringLiteral("%1 is a link to nothing (%2)").arg(m_file, target));
            return;
        }
        // A first run only with no backup either.
        recoverMissingFile();
        return;
    case RegularFile::Error::NotRegular:
    case RegularFile::Error::TooLarge:
        // A FIFO would hang the start, a link to a device would fill memory.
        recoverFromCorruptFile();
        return;
    case RegularFile::Error::Unreadable:
        // No backup is made: it must stay a copy of a file that read well.
        takeBackupValues(cannotRead(m_file, contents));
        return;
    }
    try {
        m_read = PrefsFileFormat::readSection(bytes, m_version);
    } catch (const PrefsFileCorrupt&) {
        recoverFromCorruptFile();
        return;
    }
    makeBackupCopy(bytes);
}

void TolvekPrefs::takeBackupValues(const QString& reason)
{
    m_unreadable = reason;
    Backup backup = readBackup(backupPath(m_file), m_version);
    if (backup.state == Backup::State::Good) {
        m_read = std::move(backup.values);
        qCWarning(lcPrefs).noquote() << "preferences file unreadable, the backup's values used:" << reason;
    } else {
        qCWarning(lcPrefs).noquote() << "preferences file unreadable and no good backup:" << reason;
    }
}

void TolvekPrefs::makeBackupCopy(const QByteArray& bytes)
{
    // A backup that cannot be written now (a full disk) leaves the older
    // one whole, which is still a good copy; the run goes on. One that holds
    // these bytes already is left alone.
    const QString backup = backupPath(m_file);
    const RegularFile::Contents old = RegularFile::read(backup, kMaxFileBytes);
    if (old.ok() && old.bytes == bytes)
        return;
    // One this user cannot read (its mode changed by hand) may be the only
    // copy of other settings, or of other versions' sections: it stays.
    if (old.error() == RegularFile::Error::Unreadable) {
        qCWarning(lcPrefs).noquote() << "preferences backup left as it is: cannot read" << backup << old.errorText();
        return;
    }
    try {
        AtomicFile::write(backup, bytes);
    } catch (const IOException& e) {
        qCWarning(lcPrefs) << "preferences backup not made:" << e.what();
        // A folder, a link to nothing or the like at its place fails at
        // every start and leaves no good copy at all: that much the user
        // hears of.
        const QFileInfo there(backup);
        if (there.isSymLink() || (there.exists() && !there.isFile()))
            m_backupError = e.Message();
    }
}

void TolvekPrefs::recoverFromCorruptFile()
{
    m_read = PrefsMap();
    m_corrupt = true;
    // What is no file at all (a folder, a FIFO, a link to a device) is
    // cleared first, or the same alert would come at every start.
    const QString inTheWay = PathObstacle::clear(m_file);
    if (!inTheWay.isEmpty()) {
        handlerSlot()(inTheWay);
        return;
    }
    // One rename puts the backup's bytes over the damaged file, so a kill at
    // any moment leaves one or the other; the backup itself stays.
    const Backup backup = readBackup(backupPath(m_file), m_version);
    QString why = backup.why;
    if (backup.state == Backup::State::Good) {
        try {
            AtomicFile::write(m_file, backup.bytes);
            handlerSlot()(QString());
            return;
        } catch (const IOException& e) {
            qCWarning(lcPrefs) << "preferences backup not restored:" << e.what();
            why = QStringLiteral("its backup could not be put in its place: %1").arg(e.Message());
        }
    }
    // Not deleted: the damaged file may be all that is left of the settings,
    // and the next start must find no damaged file in its place.
    QString reason = QStringLiteral("%1 is damaged, and %2.").arg(m_file, why);
    if (QFileInfo(m_file).isFile()) {
        QString movedTo;
        const QString stays = PathObstacle::moveAside(m_file, &movedTo);
        reason += stays.isEmpty() ? QStringLiteral(" It was moved to %1.").arg(movedTo) : QStringLiteral(" %1.").arg(stays);
    }
    handlerSlot()(reason);
}

void TolvekPrefs::recoverMissingFile()
{
    Backup backup = readBackup(backupPath(m_file), m_version);
    switch (backup.state) {
    case Backup::State::Absent:
    case Backup::State::Damaged:
        // A first run: there is nothing to keep.
        return;
    case Backup::State::Good:
        // Its bytes go back in place, other versions' sections with them.
        qCWarning(lcPrefs).noquote() << "preferences file missing: its backup put back," << m_file;
        m_read = std::move(backup.values);
        try {
            AtomicFile::write(m_file, backup.bytes);
        } catch (const IOException& e) {
            qCWarning(lcPrefs) << "preferences backup not put back:" << e.what();
        }
        return;
    case Backup::State::OutOfReach:
        // Defaults saved now would be taken for good settings at the first
        // read, and rotated over the backup once it can be read again.
        m_savingHeld = QStringLiteral("%1 is missing, and %2. The default settings are used and none are saved "
                                      "until the backup can be read again or you change a setting.")
                           .arg(m_file, backup.why);
        qCWarning(lcPrefs).noquote() << "preferences not saved this run:" << m_savingHeld;
        return;
    }
}

void TolvekPrefs::writeToFile()
{
    if (m_corrupt || m_keepFile || !m_savingHeld.isEmpty())
        return;
    // Read before anything changes: a file that cannot be read holds
    // settings this write would lose, so it stays as it is.
    const RegularFile::Contents contents = RegularFile::read(m_file, kMaxFileBytes);
    // Written through, a link to nothing would make a file wherever it
    // points; replaced, the user's link would be gone. Neither: it stays.
    if (const QString target = danglingLinkTarget(m_file, contents.error()); !target.isEmpty())
        throw IOException(QStringLiteral("%1 is a link to nothing (%2)").arg(m_file, target));
    QFile current(m_file);
    const bool existed = contents.error() != RegularFile::Error::Missing;
    if (existed && contents.error() == RegularFile::Error::Unreadable)
        throw IOException(cannotRead(m_file, contents));
    if (existed && !contents.ok())
        throw IOException(QStringLiteral("cannot read the preferences file %1: not a plain file within %2 bytes")
                              .arg(m_file)
                              .arg(kMaxFileBytes));
    // A locked (read-only) file is unlocked, as the store always did.
    if (existed && !(current.permissions() & QFileDevice::WriteOwner)) {
        FileStep::announce("chmod", m_file);
        current.setPermissions(current.permissions() | QFileDevice::WriteOwner);
    }
    const QByteArray composed = PrefsFileFormat::composeFile(contents.bytes, existed, m_version, m_read);
    // Rewriting the same bytes would only cost time (a large file) and wear.
    if (!existed || composed != contents.bytes)
        AtomicFile::write(m_file, composed);
    m_changed = false;
}

qint32 TolvekPrefs::getIntValue(const QString& key) const
{
    return convertOr<qint32>(m_read, key, 0, [](const auto& v) -> qint32 {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, qint32>)
            return v;
        else if constexpr (std::is_same_v<T, double>)
            return ClampToInt32(v);
        else if constexpr (std::is_same_v<T, QString>)
            return ClampToInt32(Val(v));
        else if constexpr (std::is_same_v<T, bool>)
            return v ? 1 : 0;
        else
            return 0;
    });
}

QString TolvekPrefs::getStrValue(const QString& key) const
{
    return convertOr<QString>(m_read, key, QString(), [](const auto& v) -> QString {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, qint32>)
            return QString::number(v);
        else if constexpr (std::is_same_v<T, double>)
            return QString::number(v, 'g', QLocale::FloatingPointShortest);
        else if constexpr (std::is_same_v<T, QString>)
            return v;
        else if constexpr (std::is_same_v<T, bool>)
            return v ? QStringLiteral("True") : QStringLiteral("False");
        else if constexpr (std::is_same_v<T, PrefDate>)
            return v ? v->toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
        else
            return QString();
    });
}

bool TolvekPrefs::getBoolValue(const QString& key) const
{
    return convertOr<bool>(m_read, key, false, [](const auto& v) -> bool {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, bool>)
            return v;
        else if constexpr (std::is_same_v<T, qint32> || std::is_same_v<T, double>)
            return v != 0;
        else if constexpr (std::is_same_v<T, QString>)
            return v.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0;
        else
            return false;
    });
}

double TolvekPrefs::getDblValue(const QString& key) const
{
    return convertOr<double>(m_read, key, 0.0, [](const auto& v) -> double {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, qint32> || std::is_same_v<T, double>)
            return double(v);
        else if constexpr (std::is_same_v<T, QString>)
            return Val(v);
        else if constexpr (std::is_same_v<T, bool>)
            return v ? 1.0 : 0.0;
        else
            return 0.0;
    });
}

void TolvekPrefs::setValue(const QString& key, const PrefValue& value)
{
    m_read.insert_or_assign(key, value);
    m_changed = true;
}

void TolvekPrefs::removeValue(const QString& key)
{
    m_read.erase(key);
    m_changed = true;
}

void TolvekPrefs::removeAllValues()
{
    m_read.clear();
    m_changed = true;
}

PrefIntArrayRef TolvekPrefs::getIntArrValue(const QString& key) const
{
    const auto it = m_read.find(key);
    if (it != m_read.end())
        if (const auto* a = std::get_if<PrefIntArrayRef>(&it->second); a && *a)
            return *a;
    return std::make_shared<PrefsIntArray>();
}

PrefStringArrayRef TolvekPrefs::getStringArrValue(const QString& key) const
{
    const auto it = m_read.find(key);
    if (it != m_read.end())
        if (const auto* a = std::get_if<PrefStringArrayRef>(&it->second); a && *a)
            return *a;
    return std::make_shared<PrefStringArray>();
}

PrefDate TolvekPrefs::getDateValue(const QString& key) const
{
    const auto it = m_read.find(key);
    if (it != m_read.end())
        if (const auto* d = std::get_if<PrefDate>(&it->second); d && *d)
            return *d;
    return std::make_shared<QDateTime>(QDateTime::currentDateTime());
}

PrefValue TolvekPrefs::getVariantValue(const QString& key) const
{
    const auto it = m_read.find(key);
    return it == m_read.end() ? PrefValue(QString()) : it->second;
}
