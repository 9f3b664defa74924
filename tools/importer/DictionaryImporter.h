// DictionaryImporter: builds "database_01.vdb" from Debian's FreeDict
// English-Spanish and Spanish-English files and, as further dictionaries,
// Apertium's bilingual files, or a fixture database from a tab-separated
// file. Entries that cannot be parsed are skipped and counted.
#pragma once

#include <QString>
#include <QStringList>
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
    // Further dictionaries that could not be imported, one message each;
    // the others are in the database all the same.
    QStringList problems;

    int imported() const;
    // Lines a person reads after an import: one per source, one per book.
    QString summary(const QString& outputPath) const;
};

// A further dictionary from a compiled Apertium bilingual file.
struct ApertiumSource
{
    QString bookName; // e.g. "English-Spanish (Apertium)"
    QString path;     // e.g. ".../eng-spa.autobil.bin"
};

struct FurtherDictionaries
{
    QString reader; // the dict-apertium-words program
    std::vector<ApertiumSource> apertium;
    int timeoutMs = 120000; // per file; a real one reads in about a second
};

// Books, by RecID: 1 "Phrase Book" (headwords of more than one word from
// both files), 2 "Main Dictionary" (other English-Spanish entries),
// 3 "Spanish-English" (other Spanish-English entries), then one book per
// further dictionary that could be read, in the order given. A further
// dictionary that cannot be read is left out and named in `problems`.
// Throws ImportError (missing FreeDict source, unwritable output) or
// VException.
ImportCounts importFreeDict(const QString& dictdFolder, const QString& outputPath,
                            const FurtherDictionaries& further = {});

// Books in order of first appearance in the file, so fixtures choose their
// RecIDs. Blank lines and lines starting with "#" are ignored.
ImportCounts importTsv(const QString& tsvPath, const QString& outputPath);
