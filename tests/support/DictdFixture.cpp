// DictdFixture: dictd offsets are base-64 numbers; the data is plain gzip
// (dictzip's random-access table is not needed to read it whole).
#include "tests/support/DictdFixture.h"
#include "lookup/EIdb.h"
#include "platform/core/GzipFile.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Gives the digits most significant first, in the dictd alphabet. For example, 100 = 1·64 + 36
// gives "Bk". The do-while writes "A" for 0.
QByteArray base64Number(qint64 value)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    QByteArray digits;
    do {
        digits.prepend(alphabet[value % 64]);
        value /= 64;
    } while (value > 0);
    return digits;
}

} // namespace

void writeDictd(const QString& folder, const QString& name,
                const std::vector<std::pair<QByteArray, QByteArray>>& entries)
{
    // Each entry's offset is data's size before its text is appended, so the offsets and lengths
    // line up with the bytes that are written.
    QByteArray data = "00-database-info\nheader\n";
    QByteArray index = "00databaseinfo\tA\t" + base64Number(data.size()) + "\n";
    for (const auto& [key, text] : entries) {
        // The "!!" offset is not valid base 64, so the index line cannot be read.
        if (key.isEmpty())
            index += "broken\t!!\tB\n";
        else
            index += key + '\t' + base64Number(data.size()) + '\t' + base64Number(text.size()) + '\n';
        data += text;
    }
    QFile indexFile(folder + '/' + name + ".index");
    // An ASSERT failure returns from writeDictd, so the data file is not written either.
    ASSERT_TRUE(indexFile.open(QIODevice::WriteOnly));
    indexFile.write(index);
    ASSERT_TRUE(WriteGzipFile(folder + '/' + name + ".dict.dz", data));
}

QStringList readRows(const QString& dbPath, const QString& sql)
{
    EIdb db;
    db.Open(dbPath);
    auto cursor = db.SqlSelect(sql);
    QStringList rows;
    // Columns are numbered from 1, and every field is read as a string. A query with no rows gives
    // an empty list.
    for (bool on = cursor->FirstRecord(); on; on = cursor->NextRecord()) {
        QStringList fields;
        for (int i = 1; i <= cursor->ColumnCount(); ++i)
            fields << cursor->VarCharField(i).GetString();
        rows << fields.join(u'|');
    }
    return rows;
}
