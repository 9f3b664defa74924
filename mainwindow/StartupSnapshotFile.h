// The start-up snapshot file: the found counts, result text, style scrap and
// record lines of the result the main window showed when it last closed.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

struct StartupSnapshotData {
    qint32 foundDisplayed = 0;
    qint32 foundReally = 0;
    QByteArray text;         // UTF-8; empty means the file holds "Found" only
    QByteArray styleBase64;  // as the history keeps it
    QStringList records;     // the record collection's items, in order
};

// What a read found, entry by entry, so the window can show what is sound.
struct StartupSnapshotRead {
    enum class Found { Missing, Unreadable, Read };
    Found found = Found::Missing;
    qint32 foundDisplayed = 0;
    qint32 foundReally = 0;

    bool hasMainFLD = false;
    bool textAndStyleRead = false;  // "text" and "style" both present and readable
    QByteArray text;
    QByteArray styleBase64;         // "" when the stored text is not Base64
    QByteArray scrap;               // decoded styleBase64
    std::optional<QStringList> records;  // nullopt when "stylecP" is missing or unreadable
};

class StartupSnapshotFile {
public:
    // A result has at most 4 x 120 + 1 record lines; far more means a file
    // made to exhaust memory, and its records count as unreadable.
    static constexpr int kMaxRecordLines = 100000;

    static bool write(const QString& path, const StartupSnapshotData& data);
    // nullopt when the file is missing or not a volume.
    static std::optional<StartupSnapshotRead> read(const QString& path);

    // Record lines end in CR, LF or CR LF; a last line without a line end counts.
    static QStringList splitRecordLines(const QByteArray& bytes);
    static QByteArray foundBytes(qint32 displayed, qint32 really);
};
