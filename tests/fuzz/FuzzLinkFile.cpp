// Fuzz target: the link-file reader (files in the user's folder that anyone
// may edit). Any bytes read as a link of short one-line fields or as nothing,
// the same from the bytes and from a file, and a link's label gives back its
// caption and address.
#include "links/LinkFile.h"
#include "tests/fuzz/FuzzSupport.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

bool isOneShortLine(const QString& field)
{
    return field.size() <= LinkFile::kMaxLineBytes && !field.contains(u'\r') && !field.contains(u'\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<LinkFile::Link> link = LinkFile::parse(bytes);

    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Link 1"));
    {
        QFile f(path);
        FUZZ_CHECK(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(f.write(bytes) == bytes.size());
    }
    const std::optional<LinkFile::Link> fromFile = LinkFile::read(path);
    FUZZ_CHECK(link.has_value() == fromFile.has_value());
    if (!link)
        return 0;
    FUZZ_CHECK(fromFile->caption == link->caption && fromFile->address == link->address
               && fromFile->helpTag == link->helpTag);
    FUZZ_CHECK(isOneShortLine(link->caption) && isOneShortLine(link->address) && isOneShortLine(link->helpTag));
    const QString label = LinkFile::labelText(*link);
    FUZZ_CHECK(LinkFile::captionOf(label) == link->caption);
    FUZZ_CHECK(LinkFile::addressOf(label) == link->address);
    return 0;
}
