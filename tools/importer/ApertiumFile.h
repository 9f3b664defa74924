// ApertiumFile: the word pairs of one compiled Apertium bilingual dictionary,
// read by the helper program dict-apertium-words (which links lttoolbox) in a
// child process, so a damaged file that makes the reader hang or crash ends
// in an ImportError, not in a stuck or failed import.
#pragma once

#include "tools/importer/ApertiumEntry.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QString>
#include <vector>

struct ApertiumFile
{
    QString name;       // e.g. "eng-spa.autobil.bin"
    QDateTime modified;
    std::vector<ApertiumPair> pairs;
};

// Throws ImportError: missing file or reader, a damaged file, no end in time.
// With the two generators (source language's, target language's), each pair
// carries the forms its tags call for.
ApertiumFile readApertiumFile(const QString& reader, const QString& path, int timeoutMs,
                              const QStringList& generators = {});

// The words of `words` that the analyser (an .automorf.bin file) knows.
// Throws ImportError as above.
QSet<QString> knownWords(const QString& reader, const QString& analyser, const QStringList& words, int timeoutMs);
// The words of `words` that the analyser knows, each with its readings'
// lemmas and first tags ("quiero": "querer<vbmod>", "querer<vblex>").
// Throws ImportError as above.
QHash<QString, QStringList> readingsOf(const QString& reader, const QString& analyser, const QStringList& words,
                                     int timeoutMs);
