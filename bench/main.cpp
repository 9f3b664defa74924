// dict-bench: times the look-up's queries ("begin with", "equal", "contain")
// on a dictionary database; one line per query: kind, word, rows, median ms
// through the candidate indexes and by the plain scan, their ratio, and
// whether both gave the same rows; then the whole look-up (query, rendering,
// scrap) for the same words, and putting each "begin with" result into the
// result field.
//   dict-bench                       default words on the built database
//   dict-bench <db> [word...]        given words (or one per line on stdin)
//   dict-bench --generate <db> [--entries N] [--from <db>]
//                                    make a large database, then the default words
// --repetitions N sets the repetitions per query.
#include "bench/FieldBenchmark.h"
#include "bench/LookupBenchmark.h"
#include "bench/QueryBenchmark.h"
#include "bench/TimedApplication.h"
#include "bench/WindowBenchmark.h"
#include "lookup/EIdb.h"
#include "platform/database/VException.h"
#include "platform/database/VIndexWriter.h"
#include "platform/database/Valentina.h"
#include "tools/importer/GeneratedDictionary.h"
#include "tools/importer/ImportError.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>
#include <unistd.h>

namespace {

// One letter, a short prefix, a common word, an accented word, a rare word, a word that
// matches nothing.
const QStringList kDefaultWords = { QStringLiteral("a"), QStringLiteral("ca"), QStringLiteral("casa"), QString::fromUtf8("más"),
                                    QStringLiteral("zucchini"), QStringLiteral("xyzzy") };

// The result field's step must leave room in a 16.7 ms frame for the rest.
constexpr double kFieldGoalMs = 8;
// Return to the painted result: one 60 Hz frame.
constexpr double kFrameGoalMs = 16;
// The window idle again this soon after the result is painted.
constexpr double kAfterPaintGoalMs = 1;
// Every result stays in the history for the run.
constexpr int kHistoryLookups = 200;
constexpr double kHistoryEntryGoalKb = 20;

QString builtDatabase()
{
    const QString dir = qEnvironmentVariableIsSet("DICT_RESOURCES_DIR")
        ? qEnvironmentVariable("DICT_RESOURCES_DIR")
        : QStringLiteral(DICT_BUILD_RESOURCES_DIR);
    return QDir(dir).filePath(QStringLiteral("database_01.vdb"));
}

void print(const QueryTiming& t)
{
    std::printf("%-12s %-20s %8d %11.3f %9.3f %7.1f %s\n", qPrintable(t.kind), t.word.toUtf8().constData(), t.rows,
                t.indexedMs, t.scanMs, t.indexedMs > 0 ? t.scanMs / t.indexedMs : 0.0, t.same ? "same" : "DIFFERENT");
}

int usage()
{
    std::fputs("usage: dict-bench [--repetitions N] [<database> [word...]]\n"
               "       dict-bench [--repetitions N] --generate <database> [--entries N] [--from <database>]\n",
               stderr);
    return 2;
}

void run(const QString& path, const QStringList& words, int repetitions)
{
    EIdb db;
    db.Open(path);
    std::printf("# %s, %d repetitions per query; RssAnon %ld kB\n", qPrintable(path), repetitions, anonymousMemoryKb());
    std::printf("%-12s %-20s %8s %11s %9s %7s %s\n", "kind", "word", "rows", "indexed ms", "scan ms", "ratio", "rows");
    for (const QString& word : words)
        for (SearchKind kind : kSearchKinds)
            print(timeLookup(db, word, kind, repetitions));
    std::printf("# RssAnon after the queries: %ld kB\n", anonymousMemoryKb());

    std::printf("# whole look-up: query, rendering of up to 120 entries, style scrap\n");
    std::printf("%-16s %-20s %8s %10s %6s %10s\n", "kind", "word", "found", "text bytes", "runs", "median ms");
    for (const QString& word : words)
        for (SearchKind kind : kSearchKinds) {
            const LookupTiming t = timeWholeLookup(db, word, kind, repetitions);
            std::printf("%-16s %-20s %8d %10d %6d %10.3f\n", qPrintable(t.kind), t.word.toUtf8().constData(), t.found,
                        t.textBytes, t.runs, t.medianMs);
        }

    std::printf("# the \"begin with\" result put into the result field (text and style scrap), medians in ms:\n"
                "# set alone, set and first paint (goal %.0f ms, within one 60 Hz frame), the layout left after it\n",
                kFieldGoalMs);
    std::printf("%-20s %8s %6s %8s %10s %5s %10s\n", "word", "shown", "runs", "set", "painted", "goal", "rest");
    QStringList finding;
    for (const QString& word : words) {
        const FieldTiming t = timeApplyToField(db, word, repetitions);
        std::printf("%-20s %8d %6d %8.3f %10.3f %5.0f %10.3f\n", t.word.toUtf8().constData(), t.displayed, t.runs,
                    t.setMs, t.paintedMs, kFieldGoalMs, t.laidOutMs);
        if (t.displayed > 0)
            finding << word;
    }

    WindowBenchmark window(path);
    std::printf("# in the main window, \"begin with\": Return until the result is painted, the window's thread's\n"
                "# time spent after that paint (100 ms), and of that the longest single event, median ms\n");
    std::printf("%-20s %10s %5s %10s %5s %10s %5s\n", "word", "painted", "goal", "after", "goal", "longest", "goal");
    for (const QString& word : words) {
        const WindowTiming t = window.returnToPainted(word, repetitions);
        std::printf("%-20s %10.3f %5.0f %10.3f %5.1f %10.3f %5.1f\n", t.word.toUtf8().constData(), t.returnToPaintedMs,
                    kFrameGoalMs, t.busyAfterPaintMs, kAfterPaintGoalMs, t.longestAfterPaintMs, kAfterPaintGoalMs);
    }
    if (!finding.isEmpty()) {
        const HistoryGrowth g = window.historyGrowth(finding, kHistoryLookups);
        std::printf("# memory each result kept in the history adds: %d look-ups, RssAnon %ld -> %ld kB, "
                    "%.1f kB per entry (goal %.0f)\n",
                    g.lookups, g.kbBefore, g.kbAfter, g.kbPerEntry(), kHistoryEntryGoalKb);
    }
}

} // namespace

int main(int argc, char** argv)
{
    // The result field is a widget; without a display it draws offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int repetitions = 0;
    QString generate;
    QString from = builtDatabase();
    int entries = 1000000;
    QStringList positional;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == u"--repetitions" && hasValue)
            repetitions = args[++i].toInt();
        else if (a == u"--generate" && hasValue)
            generate = args[++i];
        else if (a == u"--entries" && hasValue)
            entries = args[++i].toInt();
        else if (a == u"--from" && hasValue)
            from = args[++i];
        else if (a.startsWith(u"--"))
            return usage();
        else
            positional << a;
    }
    if (entries <= 0 || (!generate.isEmpty() && !positional.isEmpty()))
        return usage();

    Valentina::Init(10485760);
    try {
        if (!generate.isEmpty()) {
            QElapsedTimer timer;
            timer.start();
            generateDictionary(from, generate, entries);
            const double seconds = double(timer.elapsed()) / 1000;
            EIdb made;
            made.Open(generate);
            std::printf("# generated and imported %d entries from %s in %.1f s: file %.1f MB, indexes %.1f MB\n",
                        entries, qPrintable(from), seconds, double(QFileInfo(generate).size()) / 1e6,
                        double(VIndexWriter::indexBytes(made)) / 1e6);
            run(generate, kDefaultWords, repetitions > 0 ? repetitions : 5);
        } else {
            const bool pathGiven = !positional.isEmpty();
            const QString path = pathGiven ? positional.takeFirst() : builtDatabase();
            QStringList words = positional;
            if (pathGiven && words.isEmpty() && !isatty(STDIN_FILENO)) {
                QTextStream in(stdin);
                for (QString line; in.readLineInto(&line);)
                    if (!line.trimmed().isEmpty())
                        words << line.trimmed();
            }
            run(path, words.isEmpty() ? kDefaultWords : words, repetitions > 0 ? repetitions : 21);
        }
    } catch (const VException& e) {
        std::fprintf(stderr, "dict-bench: database error: %s\n", e.what());
        Valentina::ShutDown();
        return 1;
    } catch (const ImportError& e) {
        std::fprintf(stderr, "dict-bench: %s\n", e.what());
        Valentina::ShutDown();
        return 1;
    }
    Valentina::ShutDown();
    return 0;
}
