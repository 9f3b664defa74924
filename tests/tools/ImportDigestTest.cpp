// The database the set-up imports, against the digest of a fresh import
// kept in tests/data/import-digest.txt (tools/import-digest.sh): every
// table, every row, in its stored order. A change to the importer that
// should leave its output alone is held to it. Skipped when no imported
// dictionary is there, or when the import's data are not the ones the
// digest was made of (another package version).
#include "tests/support/BuiltDictionary.h"
#include "tests/support/FileBytes.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

struct ImportDigest
{
    QStringList inputs;  // "input <file> <hash>"
    QStringList content; // the schema's line, then one a table
};

ImportDigest digestFrom(const QString& text)
{
    ImportDigest digest;
    for (const QString& line : text.split(u'\n', Qt::SkipEmptyParts))
        (line.startsWith(QStringLiteral("input ")) ? digest.inputs : digest.content) << line;
    return digest;
}

QStringList linesNotIn(const QStringList& lines, const QStringList& others)
{
    QStringList missing;
    for (const QString& line : lines)
        if (!others.contains(line))
            missing << line;
    return missing;
}

TEST(ImportDigest, AFreshImportIsTheDatabaseTheDigestRecords)
{
    const QString database = testsupport::builtDictionaryPath();
    if (!QFileInfo::exists(database))
        GTEST_SKIP() << "no imported dictionary at " << database.toStdString();
    const QString data = QStringLiteral(DICT_TEST_DATA_DIR);
    QProcess script;
    script.start(QStringLiteral("bash"), { data + QStringLiteral("/../../tools/import-digest.sh"), database });
    ASSERT_TRUE(script.waitForFinished(100000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    const ImportDigest now = digestFrom(QString::fromUtf8(script.readAllStandardOutput()));
    const ImportDigest recorded =
        digestFrom(QString::fromUtf8(testsupport::readAll(data + QStringLiteral("/import-digest.txt"))));
    ASSERT_FALSE(recorded.content.isEmpty()) << "tests/data/import-digest.txt holds no digest";
    if (now.inputs != recorded.inputs)
        GTEST_SKIP() << "the import read other data than the digest was made of: "
                     << linesNotIn(now.inputs, recorded.inputs).join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(now.content, recorded.content)
        << "the import's output changed; differing: "
        << linesNotIn(now.content, recorded.content).join(QStringLiteral("; ")).toStdString()
        << "\nIf the change is meant: tools/import-digest.sh > tests/data/import-digest.txt";
}

} // namespace
