// FieldBenchmark: times putting one look-up's result into the result field
// (text and style scrap in one call), as the window does after a look-up.
#pragma once

#include <QString>

class VDatabase;

struct FieldTiming
{
    QString word;
    int displayed = 0;   // entries shown
    int runs = 0;        // style runs
    double medianMs = 0;
};

// "begin with" look-up of word, then SetTextAndStyle of its result, repeated.
FieldTiming timeApplyToField(VDatabase& db, const QString& word, int repetitions);
