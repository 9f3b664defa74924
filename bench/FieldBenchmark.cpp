// FieldBenchmark: median wall-clock times of Select_Clicked_Word.SetTextAndStyle
// for a real result, of its first paint and of the layout left after it;
// needs a QApplication (offscreen is enough).
#include "bench/FieldBenchmark.h"
#include "bench/Median.h"
#include "lookup/LookupEngine.h"
#include "mainwindow/Select_Clicked_Word.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextDocument>
#include <QTextEdit>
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
    // Shown and exposed, so a repaint draws.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
    std::vector<double> set, painted, laidOut;
    for (int i = 0; i < std::max(1, repetitions); ++i) {
        QElapsedTimer timer;
        timer.start();
        field.SetTextAndStyle(result.text, result.scrap);
        set.push_back(double(timer.nsecsElapsed()) / 1e6);
        field.textEditor()->viewport()->repaint();   // the frame the user sees
        painted.push_back(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        field.textEditor()->document()->size();   // what the later layout steps do
        laidOut.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    timing.setMs = median(set);
    timing.paintedMs = median(painted);
    timing.laidOutMs = median(laidOut);
    return timing;
}
