// dict-snapshot: builds the default start-up snapshot shipped in the resources
// folder, by running the program's own look-up of --word on --database with
// the first-run result font, and writing the result as a snapshot to --output.
// --dictionaries limits the look-up to those books, as the chooser's ticked set does.
#include "lookup/LookupEngine.h"
#include "lookup/StyleMetrics.h"
#include "mainwindow/LookupCaptions.h"
#include "mainwindow/StartupSnapshotFile.h"
#include "tools/snapshot/EditLinks.h"
#include "ui/Locales.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>

namespace {

int usage()
{
    std::fputs("usage: dict-snapshot --database <database> --word <word> [--kind <0..3>] [--dictionaries <id,...>]"
               " --output <file>\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts are measured for the style scrap; no window is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString database;
    QString output;
    LookupRequest request;
    const QStringList args = app.arguments().mid(1);
    if (args.size() % 2 != 0)
        return usage();
    for (qsizetype i = 0; i + 1 < args.size(); i += 2) {
        const QString& option = args[i];
        if (option == u"--database")
            database = args[i + 1];
        else if (option == u"--word")
            request.typedText = args[i + 1];
        else if (option == u"--kind")
            request.kind = args[i + 1].toInt();
        else if (option == u"--dictionaries") {
            for (const QString& id : args[i + 1].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                bool ok = false;
                request.dictionaryIds.append(id.toInt(&ok));
                if (!ok)
                    return usage();
            }
        } else if (option == u"--output")
            output = args[i + 1];
        else
            return usage();
    }
    if (database.isEmpty() || output.isEmpty() || request.typedText.trimmed().isEmpty())
        return usage();

    // The first run's result font and the program's colours and captions.
    request.setResultLook(QStringLiteral("Baskerville"), 16);
    SetResultCaptions(request);

    LookupEngine engine(database);
    LookupResult result = engine.run(request);
    if (result.error() == LookupError::Failed) {
        std::fprintf(stderr, "dict-snapshot: %s\n", qPrintable(result.errorText()));
        return 1;
    }
    if (!result.ok()) {
        std::fprintf(stderr, "dict-snapshot: \"%s\" finds nothing\n", qPrintable(request.typedText));
        return 1;
    }

    // A first start can reach the suggestion windows from the result.
    EditLinks::add(result, request.green, Locales::kModifyEntryLinkLABEL(), Locales::kModifyEntryLinkTEXT());
    result.scrap = result.runs.BinaryData(FixedStyleMetrics(request.lineHeight, request.ascent));

    StartupSnapshotData data;
    data.foundDisplayed = result.displayed;
    data.foundReally = result.found;
    data.text = result.text;
    data.scrap = result.scrap;
    for (int i = 1; result.records && i <= result.records->Count(); ++i)
        data.records.append(result.records->Item(i));
    if (!StartupSnapshotFile::write(output, data)) {
        std::fprintf(stderr, "dict-snapshot: cannot write %s\n", qPrintable(output));
        return 1;
    }
    std::printf("%s: \"%s\", %d shown, %d found\n", qPrintable(output), qPrintable(request.typedText),
                int(data.foundDisplayed), int(data.foundReally));
    return 0;
}
