// The preferences store: a typed key/value map tied to one file and one
// store version. It reads and writes only its own version's section of the
// file and keeps a backup copy ("<file> 2") of the last file it read well,
// which replaces the file when it turns out corrupt or missing. A missing
// file is a first run only when there is no backup, or a damaged one.
#pragma once

#include "platform/core/FolderItem.h"
#include "prefs/PrefValue.h"

#include <QString>
#include <functional>

class TolvekPrefs
{
public:
    // Called after a corrupt file was met. The application tells the user
    // and quits; with no handler the store only logs it. `why` is empty when
    // the backup took the file's place, else says why it did not and where
    // the damaged file went (moved aside, never deleted), or what stands at
    // the file's path that could not be cleared (a folder that cannot be
    // moved aside).
    using CorruptFileHandler = std::function<void(const QString& why)>;

    // A file over this size, or anything but a plain file, reads as corrupt:
    // real settings stay far below it.
    static constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;
    static void setCorruptFileHandler(CorruptFileHandler handler);
    static CorruptFileHandler corruptFileHandler();

    TolvekPrefs(const FolderItem& file, const QString& version);
    // Migrating constructor: when this version has no values yet, takes the
    // previous version's values and writes them as this version's section.
    TolvekPrefs(const FolderItem& file, const QString& version, const QString& previousVersion);
    ~TolvekPrefs();

    TolvekPrefs(const TolvekPrefs&) = delete;
    TolvekPrefs& operator=(const TolvekPrefs&) = delete;

    // Throws IOException when the file cannot be written (a full disk, a
    // read-only folder); the old file is then left as it was.
    void writeToFile();

    qint32 getIntValue(const QString& key) const;
    QString getStrValue(const QString& key) const;
    bool getBoolValue(const QString& key) const;
    double getDblValue(const QString& key) const;
    void setValue(const QString& key, const PrefValue& value);
    void setValue(const QString& key, const char* text) { setValue(key, PrefValue(QString::fromUtf8(text))); }
    void removeValue(const QString& key);
    PrefIntArrayRef getIntArrValue(const QString& key) const;
    PrefDate getDateValue(const QString& key) const;
    bool isEmpty() const { return m_read.empty(); }
    void removeAllValues();
    PrefValue getVariantValue(const QString& key) const;
    FolderItem getFolderItem() const { return FolderItem(m_file); }
    PrefStringArrayRef getStringArrValue(const QString& key) const;

    bool changed() const { return m_changed; }
    bool Imported() const { return m_imported; }
    QString version() const { return m_version; }
    // True once a corrupt file was met: the store then never writes again, so
    // the restored backup is not overwritten before the application quits.
    bool foundCorruptFile() const { return m_corrupt; }
    // From now on the file stays as it is: no write, not even the destructor's
    // (a run that failed to start keeps nothing of its state).
    void keepFileAsIs() { m_keepFile = true; }
    // Why the file could not be read (no permission, a link to nothing);
    // empty when it could. The values are then the backup's, if it reads,
    // and a write fails while the file stays so, leaving it as it is.
    QString unreadableReason() const { return m_unreadable; }
    // Why the backup copy could not be made when something that is not a
    // plain file (a folder, a link to nothing) stands at its place; empty
    // otherwise.
    QString backupError() const { return m_backupError; }
    // Why nothing is written: the file is missing and its backup is out of
    // reach (no permission, a link to nothing), so the values are only
    // defaults that a later read would take for the user's and copy over
    // the backup. Empty when writing goes on.
    QString savingHeldReason() const { return m_savingHeld; }
    // The user changed a setting: from now on the values are worth saving.
    void releaseSaving() { m_savingHeld.clear(); }

    // One routine both hides and restores a text (the byte map is its own inverse).
    static QString scrambleKey(const QString& text);
    static QString backupPath(const QString& filePath);

private:
    void readFromFile();
    void makeBackupCopy(const QByteArray& bytes);
    void takeBackupValues(const QString& reason);
    void recoverFromCorruptFile();
    void recoverMissingFile();

    QString m_version;
    QString m_file;
    PrefsMap m_read;
    bool m_changed = false;
    bool m_imported = false;
    bool m_corrupt = false;
    bool m_keepFile = false;
    QString m_unreadable;
    QString m_backupError;
    QString m_savingHeld;
};
