// LookupBenchmark: median of wall-clock times of LookupEngine::run on one
// connection, with the result font measured once, as the GUI thread does.
#include "bench/LookupBenchmark.h"
#include "bench/Median.h"
#include "bench/QueryBenchmark.h"
#include "lookup/LookupEngine.h"
#include "lookup/LookupQuery.h"

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

LookupTiming timeWholeLookup(VDatabase& db, const QString& word, SearchKind kind, int repetitions)
{
    LookupRequest request;
    request.typedText = word;
    request.kind = LookupQuery::rowOfKind(kind);
    request.fontName = QStringLiteral("Baskerville");
    request.fontSize = 16;
    request.lineHeight = 19;
    request.ascent = 15;

    LookupTiming timing;
    timing.word = word;
    timing.kind = kindName(kind);
    std::vector<double> times;
    // There is at least one run even when repetitions is zero or negative.
    for (int i = 0; i < std::max(1, repetitions); ++i) {
        QElapsedTimer timer;
        // Only LookupEngine::run is timed, and the request is built once before the loop.
        timer.start();
        const LookupResult result = LookupEngine::run(db, request);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        // These fields keep the last run's values, and a failed result counts as 0 found.
        timing.found = result.ok() ? std::max(result.displayed, result.found) : 0;
        timing.textBytes = int(result.text.size());
        timing.runs = result.runs.Count();
    }
    // The median is taken over all runs, so a single slow run does not set the figure.
    timing.medianMs = median(times);
    return timing;
}
