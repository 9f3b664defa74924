// DictdFile: dictd index numbers are base 64 (A-Z a-z 0-9 + /); the .dz
// data is gzip-compatible, so it is read whole as a gzip file.
#include "tools/importer/DictdFile.h"

#include "platform/core/GzipFile.h"
#include "tools/importer/ImportError.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool decodeNumber(const QByteArray& digits, qint64& value)
{
    // A character's position in this alphabet is its digit value.
    static const QByteArray alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // At most 8 digits, so the value stays below 64^8 = 2^48 and cannot overflow qint64; an empty
    // field is rejected.
    if (digits.isEmpty() || digits.size() > 8)
        return false;
    value = 0;
    for (char c : digits) {
        const qsizetype digit = alphabet.indexOf(c);
        if (digit < 0)
            return false;
        // Most significant digit first: "BA" gives 1 * 64 + 0 = 64.
        value = value * 64 + digit;
    }
    return true;
}

QByteArray readGzip(const QString& path)
{
    // A separate existence check, so a missing file and one that fails to decompress give
    // different messages.
    if (!QFileInfo::exists(path))
        throw ImportError(QStringLiteral("Cannot open %1").arg(path));
    std::optional<QByteArray> data = ReadGzipFile(path);
    if (!data)
        throw ImportError(QStringLiteral("Cannot decompress %1").arg(path));
    return *data;
}

} // namespace

DictdFile readDictdFile(const QString& folder, const QString& name)
{
    const QString indexPath = folder + u'/' + name + QStringLiteral(".index");
    const QString dataPath = folder + u'/' + name + QStringLiteral(".dict.dz");
    QFile index(indexPath);
    if (!QFileInfo(dataPath).isFile() || !index.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("Missing dictionary %1 in %2").arg(name, folder));

    DictdFile result;
    result.name = name;
    result.modified = QFileInfo(dataPath).lastModified();
    // The whole data file is decompressed once into memory; every record is then a slice of it.
    const QByteArray data = readGzip(dataPath);

    for (QByteArray line : index.readAll().split('\n')) {
        // A CR left by CRLF line ends is dropped so it cannot end up in the last field.
        if (line.endsWith('\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith("00database") || line.startsWith("00-database"))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        DictdRecord record;
        // The key is taken even from a broken line; a line without a tab makes the whole line its
        // key.
        record.key = QString::fromUtf8(fields.first());
        qint64 offset = 0;
        qint64 length = 0;
        // Both numbers are below 2^48, so their sum cannot overflow; a record reaching past the
        // data's end stays invalid with empty text but is still kept in the list.
        if (fields.size() >= 3 && decodeNumber(fields[1], offset) && decodeNumber(fields[2], length)
            && offset + length <= data.size()) {
            record.text = data.mid(offset, length);
            record.valid = true;
        }
        result.records.push_back(record);
    }
    return result;
}
