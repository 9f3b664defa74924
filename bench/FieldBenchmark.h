// FieldBenchmark: times putting one look-up's result into the result field
// (text and style scrap in one call) and painting the field's first frame,
// as the window does after a look-up.
#pragma once

#include <QString>

class VDatabase;

struct FieldTiming
{
    QString word;
    int displayed = 0;     // entries shown
    int runs = 0;          // style runs
    double setMs = 0;      // median: SetTextAndStyle alone
    double paintedMs = 0;  // median: SetTextAndStyle and the first paint
    double laidOutMs = 0;  // median: the rest of the layout, after that frame
};

// "begin with" look-up of word, then SetTextAndStyle of its result, repeated.
FieldTiming timeApplyToField(VDatabase& db, const QString& word, int repetitions);
