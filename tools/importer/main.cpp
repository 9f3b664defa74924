// dict-import: builds the dictionary database from FreeDict dictd files
// (--freedict <folder>), with Apertium's English-Spanish bilingual files as
// further dictionaries (--apertium <folder>), or from a tab-separated
// fixture (--tsv <file>) into --output <file>, and prints how many entries
// went into each dictionary. --spelling names the folder of Hunspell's es_ES
// en_GB and en_US dictionaries, which tell misspelt words in FreeDict's text;
// --reviewed the list of translations a reader judged wrong, --installed the
// versions of the source packages ("name version, ..."), which are compared
// with those the list was read against. Lines of the list that matched no
// row and versions that differ are warned of on standard error.
// --supplementary names the list of everyday words no source gives as a
// learner meets them; a line of it that gave nothing is warned of too. Status 3: the
// database was written, but a further dictionary could not be read (the
// message says which and why).
#include "platform/database/VException.h"
#include "tools/importer/DictionaryImporter.h"
#include "tools/importer/ImportError.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: dict-import (--freedict <dictd folder> [--apertium <apertium-eng-spa folder>]"
               " [--spelling <hunspell folder>] [--reviewed <list> [--installed <versions>]]"
               " [--supplementary <list>] | --tsv <file>)"
               " --output <database>\n"
               "  TSV lines: headword<TAB>translation<TAB>keys<TAB>book\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString freedict;
    QString tsv;
    QString apertium;
    QString output;
    QString spelling;
    QString reviewed;
    QString installed;
    QString supplementary;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
        const QString& option = args[i];
        if (option == u"--freedict")
            freedict = args[i + 1];
        else if (option == u"--apertium")
            apertium = args[i + 1];
        else if (option == u"--tsv")
            tsv = args[i + 1];
        else if (option == u"--spelling")
            spelling = args[i + 1];
        else if (option == u"--reviewed")
            reviewed = args[i + 1];
        else if (option == u"--supplementary")
            supplementary = args[i + 1];
        else if (option == u"--installed")
            installed = args[i + 1];
        else if (option == u"--output")
            output = args[i + 1];
        else
            return usage();
    }
    if (args.size() % 2 != 0)
        return usage();
    if (output.isEmpty() || freedict.isEmpty() == tsv.isEmpty() || (!apertium.isEmpty() && freedict.isEmpty()))
        return usage();

    FurtherDictionaries further;
    further.reader = QCoreApplication::applicationDirPath() + QStringLiteral("/dict-apertium-words");
    further.reviewedRows = reviewed;
    further.supplementaryRows = supplementary;
    further.installedVersions = installed;
    if (!apertium.isEmpty()) {
        // eng-spa's generator makes Spanish words, spa-eng's English ones.
        const QString english = apertium + QStringLiteral("/spa-eng.autogen.bin");
        const QString spanish = apertium + QStringLiteral("/eng-spa.autogen.bin");
        further.apertium = {
            { QStringLiteral("English-Spanish (Apertium)"), apertium + QStringLiteral("/eng-spa.autobil.bin"),
              { english, spanish } },
            { QStringLiteral("Spanish-English (Apertium)"), apertium + QStringLiteral("/spa-eng.autobil.bin"),
              { spanish, english } },
        };
        further.spanishAnalyser = apertium + QStringLiteral("/spa-eng.automorf.bin");
        further.englishAnalyser = apertium + QStringLiteral("/eng-spa.automorf.bin");
    }
    if (!spelling.isEmpty()) {
        // FreeDict's English is mostly British ("omelette", "gaol").
        further.spanishSpelling = { spelling + QStringLiteral("/es_ES") };
        further.englishSpelling = { spelling + QStringLiteral("/en_GB"), spelling + QStringLiteral("/en_US") };
        further.britishSpelling = spelling + QStringLiteral("/en_GB");
        further.americanSpelling = spelling + QStringLiteral("/en_US");
    }
    try {
        const ImportCounts counts =
            freedict.isEmpty() ? importTsv(tsv, output) : importFreeDict(freedict, output, further);
        std::fputs(counts.summary(output).toLocal8Bit().constData(), stdout);
        for (const QString& warning : counts.warnings)
            std::fprintf(stderr, "dict-import: warning: %s\n", warning.toLocal8Bit().constData());
        for (const QString& problem : counts.problems)
            std::fprintf(stderr, "dict-import: %s\n", problem.toLocal8Bit().constData());
        return counts.problems.isEmpty() ? 0 : 3;
    } catch (const ImportError& e) {
        std::fprintf(stderr, "dict-import: %s\n", e.what());
    } catch (const VException& e) {
        std::fprintf(stderr, "dict-import: database error: %s\n", e.what());
    }
    return 1;
}
