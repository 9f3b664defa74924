// Fuzz target: the preferences file. Any bytes are either a section or
// "corrupt", a write always reads back as written, and a write-back of our
// own section keeps every other version's readable section as it was.
#include "prefs/PrefsFileFormat.h"
#include "prefs/PrefsStreams.h"
#include "tests/fuzz/FuzzSupport.h"

#include <optional>

namespace {

std::optional<QByteArray> sectionRecords(const QByteArray& file, const QString& version)
{
    try {
        return PrefsFileFormat::encodeRecords(PrefsFileFormat::readSection(file, version));
    } catch (const PrefsFileCorrupt&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString own = QStringLiteral("685");
    const std::optional<QByteArray> ownBefore = sectionRecords(file, own);

    // What was read writes back to the same records.
    if (ownBefore) {
        const PrefsMap values = PrefsFileFormat::readSection(file, own);
        const QByteArray rewritten = PrefsFileFormat::composeFile(file, true, own, values);
        FUZZ_CHECK(sectionRecords(rewritten, own) == ownBefore);
    }

    PrefsMap values;
    values[QStringLiteral("MainWDTextSize")] = qint32(size);
    const QByteArray out = PrefsFileFormat::composeFile(file, true, own, values);
    FUZZ_CHECK(sectionRecords(out, own) == PrefsFileFormat::encodeRecords(values));
    // A section its reader took for damaged may read otherwise afterwards
    // (one of one or two bytes becomes empty); one that read stays as it was.
    for (const PrefsFileFormat::DirectoryEntry& e : PrefsFileFormat::readableDirectory(file)) {
        const std::optional<QByteArray> before = sectionRecords(file, e.name);
        if (e.name != own && before)
            FUZZ_CHECK(sectionRecords(out, e.name) == before);
    }
    return 0;
}
