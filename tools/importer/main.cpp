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
// learner meets them; a line of it that gave nothing is warned of too.
// --frequency names the folder of the everyday word-frequency lists
// (english and spanish, .json or .txt) that order translations the sources agree on
// equally. --explain WORD prints, for each of the word's rows, every
// translation's sources, votes, frequency and place, and every line of the
// lists that touched it; without --output nothing is written. Status 3: the
// database was written, but a further dictionary could not be read (the
// message says which and why).
#include "platform/database/VException.h"
#include "tools/importer/DictionaryImporter.h"
#include "tools/importer/ImportError.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <optional>

namespace {

int usage()
{
    std::fputs("usage: dict-import (--freedict <dictd folder> [--apertium <apertium-eng-spa folder>]"
               " [--spelling <hunspell folder>] [--reviewed <list> [--installed <versions>]]"
               " [--supplementary <list>] [--frequency <folder>] [--explain <word>] | --tsv <file>)"
               " --output <database>\n"
               "  --explain <word> alone needs no --output\n"
               "  TSV lines: headword<TAB>translation<TAB>keys<TAB>book\n", stderr);
    return 2;
}

struct Options
{
    QString freedict;
    QString tsv;
    QString apertium;
    QString output;
    QString spelling;
    QString reviewed;
    QString installed;
    QString supplementary;
    QString frequency;
    QString explain;
};

// None when the arguments make no import.
std::optional<Options> parseOptions(const QStringList& args)
{
    Options options;
    const std::pair<const char*, QString*> named[] = {
        { "--freedict", &options.freedict }, { "--apertium", &options.apertium },
        { "--tsv", &options.tsv },           { "--spelling", &options.spelling },
        { "--reviewed", &options.reviewed }, { "--supplementary", &options.supplementary },
        { "--installed", &options.installed }, { "--output", &options.output },
        { "--frequency", &options.frequency }, { "--explain", &options.explain },
    };
    if (args.size() % 2 != 0)
        return std::nullopt;
    for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
        const auto option = std::find_if(std::begin(named), std::end(named),
                                          [&](const auto& o) { return args[i] == QLatin1String(o.first); });
        if (option == std::end(named))
            return std::nullopt;
        *option->second = args[i + 1];
    }
    if ((options.output.isEmpty() && options.explain.isEmpty()) || options.freedict.isEmpty() == options.tsv.isEmpty()
        || (!options.apertium.isEmpty() && options.freedict.isEmpty())
        || (!options.explain.isEmpty() && options.freedict.isEmpty()))
        return std::nullopt;
    return options;
}

FurtherDictionaries furtherDictionaries(const Options& options)
{
    FurtherDictionaries further;
    further.reader = QCoreApplication::applicationDirPath() + QStringLiteral("/dict-apertium-words");
    further.reviewedRows = options.reviewed;
    further.supplementaryRows = options.supplementary;
    further.wordFrequency = options.frequency;
    further.installedVersions = options.installed;
    further.explain = options.explain;
    const QString& apertium = options.apertium;
    if (!apertium.isEmpty()) {
        // eng-spa's generator makes Spanish words, spa-eng's English ones.
        const QString english = apertium + QStringLiteral("/spa-eng.autogen.bin");
        const QString spanish = apertium + QStringLiteral("/eng-spa.autogen.bin");
        further.apertium = {
            { Language::English, apertium + QStringLiteral("/eng-spa.autobil.bin"), { english, spanish } },
            { Language::Spanish, apertium + QStringLiteral("/spa-eng.autobil.bin"), { spanish, english } },
        };
        further.spanishAnalyser = apertium + QStringLiteral("/spa-eng.automorf.bin");
        further.englishAnalyser = apertium + QStringLiteral("/eng-spa.automorf.bin");
    }
    const QString& spelling = options.spelling;
    if (!spelling.isEmpty()) {
        // FreeDict's English is mostly British ("omelette", "gaol").
        further.spanishSpelling = { spelling + QStringLiteral("/es_ES") };
        further.englishSpelling = { spelling + QStringLiteral("/en_GB"), spelling + QStringLiteral("/en_US") };
        further.britishSpelling = spelling + QStringLiteral("/en_GB");
        further.americanSpelling = spelling + QStringLiteral("/en_US");
    }
    return further;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const std::optional<Options> options = parseOptions(app.arguments().mid(1));
    if (!options)
        return usage();
    const QString& output = options->output;
    try {
        const ImportCounts counts = options->freedict.isEmpty()
            ? importTsv(options->tsv, output)
            : importFreeDict(options->freedict, output, furtherDictionaries(*options));
        if (!output.isEmpty())
            std::fputs(counts.summary(output).toLocal8Bit().constData(), stdout);
        for (const QString& line : counts.explained)
            std::printf("%s\n", line.toLocal8Bit().constData());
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
