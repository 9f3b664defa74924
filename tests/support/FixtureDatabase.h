// FixtureDatabase: builds a small dictionary database for a test through the
// importer's tab-separated path (headword, translation, keys, book per line;
// books get RecIDs 1, 2, ... in order of first appearance).
#pragma once

#include <QString>
#include <QTemporaryDir>

// Writes `tsv` and imports it into dir/name; returns the database path.
// Fails the calling test (ADD_FAILURE) and returns "" when the import fails.
QString buildFixtureDatabase(const QTemporaryDir& dir, const QString& tsv,
                             const QString& name = QStringLiteral("database_01.vdb"));
