// DictionaryImporter: builds "database_01.vdb" from Debian's FreeDict
// English-Spanish and Spanish-English files and, as further dictionaries,
// Apertium's bilingual files, or a fixture database from a tab-separated
// file. Entries that cannot be parsed are skipped and counted.
#pragma once

#include "tools/importer/Books.h"

#include <QString>
#include <QStringList>
#include <map>
#include <vector>

struct ImportCounts
{
    struct Source
    {
        QString name;
        int entries = 0; // entries in the source
        int skipped = 0; // of those, not imported
        std::map<QString, int> changes; // rows left out or repaired, by reason
    };
    struct BookCount
    {
        QString name;
        qint32 id = 0; // RecID in "books"
        int entries = 0;
    };
    std::vector<Source> sources;
    std::vector<BookCount> books;
    // Further dictionaries that could not be imported, one message each;
    // the others are in the database all the same.
    QStringList problems;
    // What became of the headwords that lost every row, printed after the books.
    QStringList notes;
    // What a person should look at though the database is whole: lines of
    // the reviewed list that matched no row, package versions the list was
    // not read against.
    QStringList warnings;
    // What the import did to the word it was asked to explain, line by line.
    QStringList explained;

    int imported() const;
    // Lines a person reads after an import: one per source, one per book.
    QString summary(const QString& outputPath) const;
};

// A further dictionary from a compiled Apertium bilingual file.
struct ApertiumSource
{
    Language language; // of its headwords: its words go to that Apertium book
    QString path;      // e.g. ".../eng-spa.autobil.bin"
    // The source language's and the target language's generators
    // (".../spa-eng.autogen.bin", ".../eng-spa.autogen.bin"); none: lemmas.
    QStringList generators;
};

struct FurtherDictionaries
{
    QString reader; // the dict-apertium-words program
    std::vector<ApertiumSource> apertium;
    int timeoutMs = 120000; // per file; a real one reads in about a second
    // Analysers (.automorf.bin) that know the words of FreeDict's
    // translations, to split words run together; none: left as they are.
    QString spanishAnalyser;
    QString englishAnalyser;
    // Hunspell dictionaries without ".aff"/".dic" (".../es_ES"), to leave
    // out misspelt words of FreeDict's text; none: they stay.
    QStringList spanishSpelling;
    QStringList englishSpelling;
    // The reviewed list of wrong translations (ReviewedRows.h); none: all stay.
    QString reviewedRows;
    // Everyday words no source gives as a learner meets them
    // (SupplementaryRows.h); none: the sources' rows alone.
    QString supplementaryRows;
    // The folder of the everyday word-frequency lists (WordFrequency.h), by
    // which translations the sources agree on equally are ordered; none:
    // by how common their words are in the books.
    QString wordFrequency;
    // The installed packages' versions, "name version, ..." as dpkg-query
    // gives them, to compare with the ones the list was read against; none:
    // not compared.
    QString installedVersions;
    // The British and the American Hunspell dictionary (".../en_GB",
    // ".../en_US"), to give English headwords spelt the British way their
    // American spelling as a search key; none: no such keys.
    QString britishSpelling;
    QString americanSpelling;
    // A word whose rows the import explains (ImportExplanation.h); none: no
    // explanation.
    QString explain;
};

// Books (Books.h), by RecID, single words before phrases (the look-up lists
// by book, so a word comes before the phrases that hold it): FreeDict's
// English and Spanish words, one book per further dictionary that could be
// read, in the order given, then FreeDict's headwords of more than one word
// (both files) and the further dictionaries'. A further dictionary that
// cannot be read is left out and named in `problems`. Four steps: the
// sources read (ReadSources.h), FreeDict's rows repaired (RepairSources.h),
// every row routed to its book through the reviewed and supplementary lists
// and put in the order the books agree on (RouteRows.h), and written (not
// when `outputPath` is empty: an import that only explains a word).
// Throws ImportError (missing FreeDict source, unwritable output) or
// VException.
ImportCounts importFreeDict(const QString& dictdFolder, const QString& outputPath,
                            const FurtherDictionaries& further = {});

// Books in order of first appearance in the file, so fixtures choose their
// RecIDs. Blank lines and lines starting with "#" are ignored.
ImportCounts importTsv(const QString& tsvPath, const QString& outputPath);
