// FieldBenchmark: median wall-clock time of Select_Clicked_Word.SetTextAndStyle
// for a real result, with the text laid out; needs a QApplication (offscreen
// is enough).
#include "bench/FieldBenchmark.h"
#include "lookup/LookupEngine.h"
#include "mainwindow/Select_Clicked_Word.h"

#include <QElapsedTimer>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <vector>

FieldTiming timeApplyToField(VDatabase& db, const QString& word, int repetitions)
{
    LookupRequest request;
    request.typedText = word;
    request.fontName = QStringLiteral("Baskerville");
    request.fontSize = 16;
    request.lineHeight = 19;
    request.ascent = 15;
    const LookupResult result = LookupEngine::run(db, request);

    FieldTiming timing;
    timing.word = word;
    timing.displayed = result.displayed;
    timing.runs = result.runs.Count();
    Select_Clicked_Word field;
    field.resize(681, 265);
    field.show();
    std::vector<double> times;
    for (int i = 0; i < std::max(1, repetitions); ++i) {
        QElapsedTimer timer;
        timer.start();
        field.SetTextAndStyle(result.text, result.scrap);
        field.textEditor()->document()->size();   // the whole layout, as the first paint needs it
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    timing.medianMs = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    return timing;
}
