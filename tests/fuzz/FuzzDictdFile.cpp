// Fuzz target: the importer's dictd reader and FreeDict entry parser. Input:
// 2 bytes giving the index's length, the .index text, then the dictionary
// data (zlib reads plain data as it reads gzip).
#include "tests/fuzz/FuzzSupport.h"
#include "tools/importer/DictdFile.h"
#include "tools/importer/FreeDictEntry.h"
#include "tools/importer/ImportError.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

void writeFile(const QString& path, const char* data, size_t size)
{
    QFile f(path);
    FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data, qint64(size));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    static QTemporaryDir dir;
    const size_t indexLength = std::min<size_t>((size_t(data[0]) << 8) | data[1], size - 2);
    const char* bytes = reinterpret_cast<const char*>(data);
    writeFile(dir.filePath(QStringLiteral("fuzz.index")), bytes + 2, indexLength);
    writeFile(dir.filePath(QStringLiteral("fuzz.dict.dz")), bytes + 2 + indexLength, size - 2 - indexLength);
    try {
        const DictdFile file = readDictdFile(dir.path(), QStringLiteral("fuzz"));
        for (const DictdRecord& record : file.records) {
            if (record.valid)
                parseFreeDictEntry(record.text, record.key);
        }
    } catch (const ImportError&) {
    }
    return 0;
}
