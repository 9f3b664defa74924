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
    QByteArray scrap;        // the style scrap; the file holds it in Base64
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
    bool refused = false;           // both present, but damaged or over the caps
    QByteArray text;
    QByteArray scrap;               // the stored Base64 decoded; "" when it is not Base64
    std::optional<QStringList> records;  // nullopt when "stylecP" is missing or unreadable
};

class StartupSnapshotFile {
public:
    // Caps far above any real result (120 entries are about 20 KB of text in
    // lines of a few hundred bytes, a few hundred runs and 4 x 120 + 1 record
    // lines), checked on the inflated sizes before anything is inflated.
    // Beyond them a file was made to stall the window (a long line takes the
    // layout seconds) or exhaust memory: a text or style over its cap, or a
    // text holding a NUL, is unreadable (the snapshot is damaged); records
    // over theirs count as unreadable.
    static constexpr qint64 kMaxTextBytes = 256 * 1024;
    static constexpr qsizetype kMaxTextLineBytes = 4096;
    static constexpr qint64 kMaxStyleBytes = 384 * 1024;  // Base64 of up to kMaxStyleRuns runs
    static constexpr int kMaxStyleRuns = 10000;
    static constexpr qint64 kMaxRecordBytes = 256 * 1024;
    static constexpr int kMaxRecordLines = 2000;

    // A result the reader would refuse (over the caps) is not written, and the
    // previous file stays: false, as for a failed write. Only a failed write
    // sets why (what failed, naming the path).
    static bool write(const QString& path, const StartupSnapshotData& data, QString* why = nullptr);
    // What read accepts: the text, style and record caps.
    static bool withinCaps(const StartupSnapshotData& data);
    // nullopt when the file is missing or not a volume.
    static std::optional<StartupSnapshotRead> read(const QString& path);

    // Record lines end in CR, LF or CR LF; a last line without a line end counts.
    static QStringList splitRecordLines(const QByteArray& bytes);
    // Within the text caps: no NUL, no line (up to a CR or LF) over kMaxTextLineBytes.
    static bool isShowableText(const QByteArray& text);
    static QByteArray foundBytes(qint32 displayed, qint32 really);
};
