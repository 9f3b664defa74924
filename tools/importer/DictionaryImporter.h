// DictionaryImporter: builds "database_01.vdb" from Debian's FreeDict
// English-Spanish and Spanish-English files, or a fixture database from a
// tab-separated file. Entries that cannot be parsed are skipped and counted.
#pragma once

#include <QString>
#include <vector>

struct ImportCounts
{
    struct Source
    {
        QString name;
        int entries = 0; // entries in the source
        int skipped = 0; // of those, not imported
    };
    struct Book
    {
        QString name;
        qint32 id = 0; // RecID in "books"
        int entries = 0;
    };
    std::vector<Source> sources;
    std::vector<Book> books;

    int imported() const;
    // Lines a person reads after an import: one per source, one per book.
    QString summary(const QString& outputPath) const;
};

// Books, by RecID: 1 "Phrase Book" (headwords of more than one word from
// both files), 2 "Main Dictionary" (other English-Spanish entries),
// 3 "Spanish-English" (other Spanish-English entries).
// Throws ImportError (missing source, unwritable output) or VException.
ImportCounts importFreeDict(const QString& dictdFolder, const QString& outputPath);

// Books in order of first appearance in the file, so fixtures choose their
// RecIDs. Blank lines and lines starting with "#" are ignored.
ImportCounts importTsv(const QString& tsvPath, const QString& outputPath);
