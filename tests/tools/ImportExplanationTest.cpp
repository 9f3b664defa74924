// dict-import --explain WORD on a fixture: each of the word's rows as
// written, each translation's sources, votes, everyday frequency and place,
// and each line of the reader's lists that touched the row; a row a line
// took out whole is named with its line. Nothing is written without
// --output.
#include "tests/support/DictdFixture.h"
#include "tests/support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ImportExplanation, ProgramSaysWhyEachRowOfTheWordReadsAsItDoes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeDictd(dir.path(), "freedict-eng-spa",
               { { "match", "match /mætʃ/\ncerilla, fósforo, mecha, partido\n" },
                 { "zebra", "zebra /zebrə/\ncebra\n" } });
    writeDictd(dir.path(), "freedict-spa-eng",
               { { "partido", "partido /paɾˈtiðo/\nmatch, game\n" }, { "fósforo", "fósforo /ˈfosfoɾo/\nmatch\n" } });
    testsupport::writeAll(dir.filePath("reviewed.tsv"), "Main Dictionary\tmatch\tmecha\twrong\tmecha = wick\n"
                                                        "Main Dictionary\tzebra\t*\twrong\ttest\n");
    testsupport::writeAll(dir.filePath("supplementary.tsv"), "Main Dictionary\tmatch\tpartido\tthe game first\n");
    QDir(dir.path()).mkdir("frequency");
    testsupport::writeAll(dir.filePath("frequency/english.txt"), "game\t9\nmatch\t5\n");
    testsupport::writeAll(dir.filePath("frequency/spanish.txt"), "partido\nfósforo\n");

    QProcess importer;
    const auto explain = [&](const QString& word) {
        importer.start(DICT_IMPORTER_PATH,
                       { "--freedict", dir.path(), "--reviewed", dir.filePath("reviewed.tsv"), "--supplementary",
                         dir.filePath("supplementary.tsv"), "--frequency", dir.filePath("frequency"), "--explain",
                         word });
        EXPECT_TRUE(importer.waitForFinished(30000));
        EXPECT_EQ(importer.exitCode(), 0) << importer.readAllStandardError().toStdString();
        return QString::fromUtf8(importer.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    };
    // FreeDict's two files are one source: one vote, whichever way round.
    EXPECT_EQ(explain("Match"),
              QStringList({
                  "Main Dictionary: match — partido, cerilla, fósforo (a reader's sense)",
                  "  1. partido: 1 vote (FreeDict); frequency rank 1",
                  "  2. cerilla: 1 vote (FreeDict); not in the frequency list",
                  "  3. fósforo: 1 vote (FreeDict); frequency rank 2",
                  "  list: reviewed.tsv:1: Main Dictionary\tmatch\tmecha",
                  "  list: supplementary.tsv:1: put \"partido\" at its place",
              }));
    EXPECT_EQ(explain("zebra"), QStringList({ "Main Dictionary: zebra — no row",
                                              "  list: reviewed.tsv:2: Main Dictionary\tzebra\t*" }));
    EXPECT_EQ(explain("ningún"), QStringList({ "no row and no list line of \"ningún\"" }));
    EXPECT_TRUE(QDir(dir.path()).entryList({ "*.vdb" }).isEmpty());
}

} // namespace
