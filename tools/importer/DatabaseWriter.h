// DatabaseWriter: builds a new dictionary database beside its final place
// and moves it there only when complete, so a failed import never leaves a
// half-written file where the program looks for one. Entries are held until
// finish(), then written in the look-up's display order (dictionary, then
// headword in the collation's order) with the candidate indexes beside them.
#pragma once

#include "lookup/EIdb.h"
#include "tools/importer/ImportEntry.h"

#include <QDateTime>
#include <QString>
#include <vector>

class DatabaseWriter
{
public:
    explicit DatabaseWriter(const QString& outputPath);
    ~DatabaseWriter(); // removes the unfinished file unless finish() ran

    qint32 addBook(const QString& name, const QDateTime& modified);
    void addEntry(const ImportEntry& entry, qint32 book);
    // Writes the entries and the indexes, commits and replaces the output file.
    void finish();

private:
    QString outputPath_;
    QString workPath_;
    EIdb db_;
    struct Pending
    {
        DicTable::Stored entry;
        qint32 book;
    };
    std::vector<Pending> pending_;
    bool finished_ = false;
};
