// The reader's lists in the checkout are kept sorted by book, then headword
// (bytes of UTF-8, as `LC_ALL=C sort` compares them), so a newcomer finds a
// word's lines together and a line added twice shows; the lines of one
// headword keep the order they were written in, which the import keeps.
#include "tests/support/FileBytes.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

// "file:line" of each line that sorts before the line above it.
QStringList linesOutOfOrder(const QString& name)
{
    const QString path = QStringLiteral(DICT_TEST_DATA_DIR "/../../tools/importer/") + name;
    const QByteArray text = testsupport::readAll(path);
    QStringList out;
    if (text.isEmpty())
        return { name + QStringLiteral(": no such list or an empty one") };
    std::pair<QByteArray, QByteArray> previous;
    int number = 0;
    for (const QByteArray& line : text.split('\n')) {
        ++number;
        if (line.trimmed().isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        const std::pair<QByteArray, QByteArray> key{ fields.value(0), fields.value(1) };
        if (key < previous)
            out << QStringLiteral("%1:%2").arg(name).arg(number);
        previous = key;
    }
    return out;
}

TEST(ReaderListsSorted, EachListIsSortedByBookThenHeadword)
{
    for (const char* name : { "reviewed-rows.tsv", "supplementary-rows.tsv" }) {
        const QStringList out = linesOutOfOrder(QString::fromLatin1(name));
        EXPECT_TRUE(out.isEmpty()) << out.size() << " lines out of order, the first at " << out.value(0).toStdString()
                                   << "; sort the lines below the header with LC_ALL=C sort -s -t \"$(printf '\\t')\" "
                                      "-k1,1 -k2,2";
    }
}

} // namespace
