// Reading one section of the preferences file and composing a new file in
// which one section is replaced and the others are carried over unchanged.
#include "prefs/PrefsFileFormat.h"

#include "prefs/PrefsFileChoices.h"
#include "prefs/PrefsStreams.h"

#include <QtEndian>
#include <algorithm>

namespace PrefsFileFormat {

namespace {

using namespace PrefsFileChoices;

QString unscrambleText(const QByteArray& fileBytes)
{
    return fromMacRoman(scrambleBytes(fileBytes));
}

// D, the directory's start, from the file's last four bytes. A directory at
// 0 is a file whose only sections are empty (what a first run writes).
qint32 directoryStart(const QByteArray& file)
{
    const qsizetype length = file.size();
    if (length < 5)
        throw PrefsFileCorrupt("file too short for a directory");
    const qint32 d = qFromBigEndian<qint32>(file.constData() + length - 4);
    if (d > length - 5 || (d < 3 && d != 0))
        throw PrefsFileCorrupt("directory start out of range");
    return d;
}

// Reads entries from the directory until one is named stopAt (when given)
// or the file ends. Section ends must rise and stay inside the sections.
// Entries go into *into as they are checked, so a caller can keep the good
// ones in front of a damaged one.
QList<DirectoryEntry> walkDirectory(const QByteArray& file, const QString* stopAt,
                                    QList<DirectoryEntry>* into = nullptr)
{
    QList<DirectoryEntry> own;
    QList<DirectoryEntry>& entries = into ? *into : own;
    const qint32 d = directoryStart(file);
    PrefsReadStream in(file, d, file.size());
    qint32 previousEnd = 0;
    do {
        DirectoryEntry entry;
        entry.name = unscrambleText(in.readShortCounted());
        entry.end = in.readInt32();
        if (entry.end < previousEnd || entry.end > d)
            throw PrefsFileCorrupt("section end out of order");
        previousEnd = entry.end;
        entries.append(entry);
        if (stopAt && entry.name == *stopAt)
            break;
    } while (!in.atEnd());
    return entries;
}

PrefValue readValue(PrefsReadStream& in, quint8 type)
{
    switch (type) {
    case kInt32:
        return in.readInt32();
    case kDouble:
        return in.readDouble();
    case kDate:
        return std::make_shared<QDateTime>(dateFromTotalSeconds(in.readDouble()));
    case kString: {
        const qint16 m = in.readInt16();
        if (m < 0)
            throw PrefsFileCorrupt("negative string length");
        return unscrambleText(in.readBytes(m));
    }
    case kBoolean:
        return in.readBoolean();
    case kIntArray: {
        auto a = std::make_shared<PrefsIntArray>();
        a->read(in);
        return a;
    }
    case kStringArray: {
        auto a = std::make_shared<PrefStringArray>();
        a->read(in);
        return a;
    }
    default:
        throw PrefsFileCorrupt("unknown type code");
    }
}

void writeRecord(PrefsWriteStream& out, const QByteArray& keyBytes, const PrefValue& value)
{
    out.writeShortCounted(scrambleBytes(keyBytes.left(kMaxShortTextBytes)));
    std::visit(
        [&out](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, qint32>) {
                out.writeByte(kInt32);
                out.writeInt32(v);
            } else if constexpr (std::is_same_v<T, double>) {
                out.writeByte(kDouble);
                out.writeDouble(v);
            } else if constexpr (std::is_same_v<T, PrefDate>) {
                out.writeByte(kDate);
                out.writeDouble(v ? dateToTotalSeconds(*v) : 0.0);
            } else if constexpr (std::is_same_v<T, QString>) {
                const QByteArray bytes = toMacRoman(v).left(kMaxStringValueBytes);
                out.writeByte(kString);
                out.writeInt16(static_cast<qint16>(bytes.size()));
                out.writeBytes(scrambleBytes(bytes));
            } else if constexpr (std::is_same_v<T, bool>) {
                out.writeByte(kBoolean);
                out.writeBoolean(v);
            } else if constexpr (std::is_same_v<T, PrefIntArrayRef>) {
                out.writeByte(kIntArray);
                (v ? *v : PrefsIntArray()).write(out);
            } else if constexpr (std::is_same_v<T, PrefStringArrayRef>) {
                out.writeByte(kStringArray);
                (v ? *v : PrefStringArray()).write(out);
            }
        },
        value);
}

} // namespace

QList<DirectoryEntry> readDirectory(const QByteArray& file)
{
    return walkDirectory(file, nullptr);
}

QList<DirectoryEntry> readableDirectory(const QByteArray& file)
{
    QList<DirectoryEntry> entries;
    try {
        walkDirectory(file, nullptr, &entries);
    } catch (const PrefsFileCorrupt&) {
    }
    return entries;
}

PrefsMap readSection(const QByteArray& file, const QString& version)
{
    const QList<DirectoryEntry> entries = walkDirectory(file, &version);
    PrefsMap values;
    if (entries.last().name != version)
        return values;
    const qint32 start = entries.size() > 1 ? entries.at(entries.size() - 2).end : 0;
    PrefsReadStream in(file, start, entries.last().end);
    while (!in.atEnd()) {
        const QString key = unscrambleText(in.readShortCounted());
        const quint8 type = in.readByte();
        values.insert_or_assign(key, readValue(in, type));
    }
    return values;
}

QByteArray encodeRecords(const PrefsMap& values)
{
    struct Record {
        QByteArray keyBytes;
        const QString* key;
        const PrefValue* value;
    };
    std::vector<Record> records;
    records.reserve(values.size());
    for (const auto& [key, value] : values)
        records.push_back({toMacRoman(key), &key, &value});
    std::stable_sort(records.begin(), records.end(), [](const Record& a, const Record& b) {
        return keyBytesBefore(a.keyBytes, b.keyBytes);
    });
    QByteArray bytes;
    PrefsWriteStream out(bytes);
    for (const Record& r : records)
        writeRecord(out, r.keyBytes, *r.value);
    return bytes;
}

QByteArray composeFile(const QByteArray& existing, bool existed, const QString& version,
                       const PrefsMap& values)
{
    // Each other version's section is kept as read, in its order. Every
    // entry of this version goes, with its bytes; the new section is
    // written last.
    QByteArray file;
    QList<DirectoryEntry> kept;
    qint32 start = 0;
    for (const DirectoryEntry& e : existed ? readableDirectory(existing) : QList<DirectoryEntry>()) {
        if (e.name != version) {
            file.append(existing.mid(start, e.end - start));
            kept.append({e.name, static_cast<qint32>(file.size())});
        }
        start = e.end;
    }
    const QByteArray records = encodeRecords(values);
    // A record takes at least three bytes, so other sections of one or two
    // bytes in all hold none their readers can read; with no record of ours
    // after them the directory would start at 1 or 2, which every reader
    // takes for a damaged file. Their sections become empty.
    if (records.isEmpty() && (file.size() == 1 || file.size() == 2)) {
        file.clear();
        for (DirectoryEntry& e : kept)
            e.end = 0;
    }
    const qint32 keptEnd = static_cast<qint32>(file.size());
    file.append(records);
    const qint32 ownEnd = static_cast<qint32>(file.size());

    // An entry whose section is empty is not written, unless a later entry
    // has its name: a reader takes the first entry of its name, so dropping
    // that one would hand its reader the section it hid.
    QList<DirectoryEntry> listed;
    for (qsizetype i = 0; i < kept.size(); ++i) {
        const qint32 start = i == 0 ? 0 : kept.at(i - 1).end;
        const bool hidesLater = std::any_of(kept.cbegin() + i + 1, kept.cend(),
                                            [&](const DirectoryEntry& later) { return later.name == kept.at(i).name; });
        if (kept.at(i).end != start || hidesLater)
            listed.append(kept.at(i));
    }
    PrefsWriteStream out(file);
    for (const DirectoryEntry& e : listed) {
        out.writeShortCounted(scrambleBytes(toMacRoman(e.name)));
        out.writeInt32(e.end);
    }
    // An empty own section needs no entry, but a directory is never left
    // empty, since a file without one could not be read back.
    if (listed.isEmpty() || ownEnd != keptEnd) {
        out.writeShortCounted(scrambleBytes(toMacRoman(version)));
        out.writeInt32(ownEnd);
    }
    return file;
}

} // namespace PrefsFileFormat
