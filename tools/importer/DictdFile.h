// DictdFile: reads a dictd dictionary (name.index and name.dict.dz) into its
// entries, in index order, without the "00database" metadata entries.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <vector>

struct DictdRecord
{
    QString key;     // the index key
    QByteArray text; // the entry's bytes; empty when the index line is broken
    bool valid = false;
};

struct DictdFile
{
    QString name;           // e.g. "freedict-eng-spa"
    QDateTime modified;     // of the .dict.dz file
    std::vector<DictdRecord> records;
};

// Throws ImportError when either file is missing or the data cannot be
// decompressed. A broken index line gives an invalid record, not an error.
DictdFile readDictdFile(const QString& folder, const QString& name);
