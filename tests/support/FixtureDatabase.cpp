// FixtureDatabase: test helper around importTsv.
#include "tests/support/FixtureDatabase.h"
#include "tools/importer/DictionaryImporter.h"

#include <QFile>
#include <gtest/gtest.h>

QString buildFixtureDatabase(const QTemporaryDir& dir, const QString& tsv, const QString& name)
{
    // The TSV file is written beside the database as name.tsv.
    const QString tsvPath = dir.filePath(name + QStringLiteral(".tsv"));
    const QString dbPath = dir.filePath(name);
    QFile file(tsvPath);
    // Each failure reports ADD_FAILURE and returns an empty path, so callers test isEmpty().
    if (!file.open(QIODevice::WriteOnly) || file.write(tsv.toUtf8()) < 0) {
        ADD_FAILURE() << "cannot write " << tsvPath.toStdString();
        return {};
    }
    // Closing flushes the text before importTsv reads it.
    file.close();
    try {
        importTsv(tsvPath, dbPath);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "fixture import failed: " << e.what();
        return {};
    }
    return dbPath;
}
