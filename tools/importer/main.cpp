// dict-import: builds the dictionary database from FreeDict dictd files
// (--freedict <folder>) or a tab-separated fixture (--tsv <file>) into
// --output <file>, and prints how many entries went into each dictionary.
#include "platform/database/VException.h"
#include "tools/importer/DictionaryImporter.h"
#include "tools/importer/ImportError.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: dict-import (--freedict <dictd folder> | --tsv <file>) --output <database>\n"
               "  TSV lines: headword<TAB>translation<TAB>keys<TAB>book\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString freedict;
    QString tsv;
    QString output;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
        const QString& option = args[i];
        if (option == u"--freedict")
            freedict = args[i + 1];
        else if (option == u"--tsv")
            tsv = args[i + 1];
        else if (option == u"--output")
            output = args[i + 1];
        else
            return usage();
    }
    if (args.size() % 2 != 0)
        return usage();
    if (output.isEmpty() || freedict.isEmpty() == tsv.isEmpty())
        return usage();

    try {
        const ImportCounts counts = freedict.isEmpty() ? importTsv(tsv, output) : importFreeDict(freedict, output);
        std::fputs(counts.summary(output).toLocal8Bit().constData(), stdout);
        return 0;
    } catch (const ImportError& e) {
        std::fprintf(stderr, "dict-import: %s\n", e.what());
    } catch (const VException& e) {
        std::fprintf(stderr, "dict-import: database error: %s\n", e.what());
    }
    return 1;
}
