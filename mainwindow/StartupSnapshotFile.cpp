// Start-up snapshot entries "Found" and "MainFLD/text", "/style", "/stylecP"
// in a virtual volume; every entry read is checked before it is believed.
#include "mainwindow/StartupSnapshotFile.h"

#include "platform/core/Base64.h"
#include "platform/database/VirtualVolume.h"

#include <QtEndian>

namespace {
// Entry paths in the volume; write adds the MainFLD folder before the three files inside it.
const QString kFound = QStringLiteral("Found");
const QString kMainFLD = QStringLiteral("MainFLD");
const QString kText = QStringLiteral("MainFLD/text");
const QString kStyle = QStringLiteral("MainFLD/style");
const QString kRecords = QStringLiteral("MainFLD/stylecP");
// The style scrap is stored as Base64 text in lines of this length.
constexpr int kStyleLine = 76;
} // namespace

// Two counts packed as eight bytes, each a 32-bit big-endian integer; displayed 3 and really 5
// give 00 00 00 03 00 00 00 05, which read takes back from the first eight bytes.
QByteArray StartupSnapshotFile::foundBytes(qint32 displayed, qint32 really)
{
    QByteArray bytes(8, '\0');
    qToBigEndian<qint32>(displayed, bytes.data());
    qToBigEndian<qint32>(really, bytes.data() + 4);
    return bytes;
}

namespace {

// Each record is followed by a line feed, so n records give n line feeds and no records give empty
// bytes; splitRecordLines returns the same list unless a record holds CR or LF itself.
QByteArray recordBytes(const QStringList& records)
{
    QByteArray lines;
    for (const QString& item : records) {
        lines.append(item.toUtf8());
        lines.append('\n');
    }
    return lines;
}

// The Base64 text is capped before decoding, then the decoded scrap is held to 2 bytes plus 20 per
// run; text that does not decode passes this check and read then keeps an empty scrap.
bool withinStyleCaps(const QByteArray& styleBase64)
{
    if (styleBase64.size() > StartupSnapshotFile::kMaxStyleBytes)
        return false;
    const std::optional<QByteArray> scrap = DecodeBase64(styleBase64);
    return !scrap || scrap->size() <= 2 + 20 * qsizetype(StartupSnapshotFile::kMaxStyleRuns);
}

// Break characters are counted first, against twice the line cap because a CRLF counts as two, so
// the split runs only on bytes whose line count is already bounded.
bool withinRecordCaps(const QByteArray& lines)
{
    return lines.size() <= StartupSnapshotFile::kMaxRecordBytes &&
           lines.count('\n') + lines.count('\r') <= 2 * StartupSnapshotFile::kMaxRecordLines &&
           StartupSnapshotFile::splitRecordLines(lines).size() <= StartupSnapshotFile::kMaxRecordLines;
}

// Empty text passes whatever the scrap and records hold, since write then stores no MainFLD part.
bool withinAllCaps(const StartupSnapshotData& data, const QByteArray& styleBase64)
{
    return data.text.isEmpty() || (StartupSnapshotFile::isShowableText(data.text) && withinStyleCaps(styleBase64) &&
                                   withinRecordCaps(recordBytes(data.records)));
}

} // namespace

// Lets a caller test data against the caps before write, with the scrap encoded exactly as write
// encodes it.
bool StartupSnapshotFile::withinCaps(const StartupSnapshotData& data)
{
    return withinAllCaps(data, EncodeBase64(data.scrap, kStyleLine));
}

// Data over the caps writes nothing and leaves why untouched.
bool StartupSnapshotFile::write(const QString& path, const StartupSnapshotData& data, QString* why)
{
    const QByteArray styleBase64 = EncodeBase64(data.scrap, kStyleLine);
    if (!withinAllCaps(data, styleBase64))
        return false;
    VirtualVolume volume;
    volume.addFile(kFound, foundBytes(data.foundDisplayed, data.foundReally));
    if (!data.text.isEmpty()) {
        volume.addFolder(kMainFLD);
        volume.addFile(kText, data.text);
        volume.addFile(kStyle, styleBase64);
        volume.addFile(kRecords, recordBytes(data.records));
    }
    return volume.save(path, why);
}

// CR, LF and CRLF each end one line: "a\r\nb\nc" gives "a", "b", "c"; a final break adds no empty
// line, but "a\n\nb" gives an empty one between.
QStringList StartupSnapshotFile::splitRecordLines(const QByteArray& bytes)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(QString::fromUtf8(bytes.mid(start, i - start)));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(QString::fromUtf8(bytes.mid(start)));
    return lines;
}

// The line length restarts at each CR or LF; a NUL byte anywhere refuses the text.
bool StartupSnapshotFile::isShowableText(const QByteArray& text)
{
    if (text.size() > kMaxTextBytes)
        return false;
    qsizetype lineLength = 0;
    for (const char c : text) {
        if (c == '\0')
            return false;
        lineLength = c == '\r' || c == '\n' ? 0 : lineLength + 1;
        if (lineLength > kMaxTextLineBytes)
            return false;
    }
    return true;
}

// Returns nullopt only when the volume does not open; otherwise the flags tell how far reading
// got.
std::optional<StartupSnapshotRead> StartupSnapshotFile::read(const QString& path)
{
    std::optional<VirtualVolume> volume = VirtualVolume::open(path);
    if (!volume)
        return std::nullopt;
    StartupSnapshotRead result;

    // Without a Found entry, result.found keeps its default.
    if (volume->exists(kFound)) {
        const std::optional<QByteArray> found = volume->read(kFound);
        // Fewer than eight bytes would leave a count made up: treat as unreadable.
        if (found && found->size() >= 8) {
            result.found = StartupSnapshotRead::Found::Read;
            result.foundDisplayed = qFromBigEndian<qint32>(found->constData());
            result.foundReally = qFromBigEndian<qint32>(found->constData() + 4);
        } else {
            result.found = StartupSnapshotRead::Found::Unreadable;
        }
    }

    result.hasMainFLD = volume->exists(kMainFLD) || volume->exists(kText);
    if (!result.hasMainFLD)
        return result;
    // Both there but not taken: the window shows the default snapshot instead.
    result.refused = volume->exists(kText) && volume->exists(kStyle);
    // Both reads are capped; any failure here returns with textAndStyleRead false and refused as
    // set above.
    const std::optional<QByteArray> text = volume->read(kText, kMaxTextBytes);
    const std::optional<QByteArray> style = volume->read(kStyle, kMaxStyleBytes);
    if (!text || !style || !isShowableText(*text) || !withinStyleCaps(*style))
        return result;
    const std::optional<QByteArray> scrap = DecodeBase64(*style);
    // Once text and style pass, the result is taken even if the Base64 does not decode.
    result.refused = false;
    result.textAndStyleRead = true;
    result.text = *text;
    if (scrap)
        result.scrap = *scrap;
    // Records that are missing, unreadable or over the caps leave result.records empty, which
    // planMainFLD treats as reading stopped short.
    if (const std::optional<QByteArray> records = volume->read(kRecords, kMaxRecordBytes)) {
        if (withinRecordCaps(*records))
            result.records = splitRecordLines(*records);
    }
    return result;
}
