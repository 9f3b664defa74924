// Fuzz target: the start-up snapshot file (an SQLite archive from the
// user's folder). Any bytes read as a snapshot, part of one, or nothing.
#include "lookup/StyleScrap.h"
#include "mainwindow/StartupSnapshotFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Application Startup Settings PPC"));
    {
        QFile f(path);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    const std::optional<StartupSnapshotRead> read = StartupSnapshotFile::read(path);
    if (read && read->textAndStyleRead) {
        if (const auto runs = StyleScrap::decode(read->scrap, read->text.size())) {
            for (const CStyleRun& run : *runs)
                FUZZ_CHECK(run.Start >= 0 && run.end() <= read->text.size());
        }
    }
    if (read && read->records)
        FUZZ_CHECK(read->records->size() <= StartupSnapshotFile::kMaxRecordLines + 1);
    return 0;
}
