// DictdFixture: what the importer tests share: FreeDict dictd files written
// into a folder (index + gzip data), and the rows of a built database read
// back as "field|field|..." lines.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

// Writes name.index and name.dict.dz; an entry with an empty key stands for
// a broken index line. Fails the calling test when a file cannot be written.
void writeDictd(const QString& folder, const QString& name,
                const std::vector<std::pair<QByteArray, QByteArray>>& entries);

// Each row of `sql` on the database at dbPath, its fields joined by "|".
QStringList readRows(const QString& dbPath, const QString& sql);
