// QueryBenchmark: median of wall-clock times, each repetition a fresh
// SqlSelect on the same connection, as one look-up after another would be.
#include "bench/QueryBenchmark.h"
#include "lookup/LookupQuery.h"
#include "platform/VDatabase.h"

#include <QElapsedTimer>
#include <algorithm>
#include <vector>

namespace {

QString kindName(int kindIndex)
{
    switch (kindIndex) {
    case LookupQuery::Equal: return QStringLiteral("equal");
    case LookupQuery::Contain: return QStringLiteral("contain");
    default: return QStringLiteral("begin with");
    }
}

QueryTiming timeQuery(VDatabase& db, const QString& sql, int repetitions)
{
    std::vector<double> times;
    QueryTiming timing;
    for (int i = 0; i < std::max(1, repetitions); ++i) {
        QElapsedTimer timer;
        timer.start();
        auto cursor = db.SqlSelect(sql, 1, 2, 1);
        timing.rows = cursor->RecordCount();
        cursor->FirstRecord();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    const size_t n = times.size();
    timing.medianMs = n % 2 ? times[n / 2] : (times[n / 2 - 1] + times[n / 2]) / 2;
    return timing;
}

} // namespace

QString lookupSql(const QString& word, int kindIndex)
{
    const QString folded = LookupQuery::fold(LookupQuery::escapeString(word.trimmed()));
    return LookupQuery::sqlText(folded, kindIndex, {});
}

QueryTiming timeLookup(VDatabase& db, const QString& word, int kindIndex, int repetitions)
{
    QueryTiming timing = timeQuery(db, lookupSql(word, kindIndex), repetitions);
    timing.kind = kindName(kindIndex);
    timing.word = word;
    return timing;
}

QueryTiming timeScan(VDatabase& db, int repetitions)
{
    QueryTiming timing = timeQuery(
        db, QStringLiteral("SELECT d.original FROM [Dictionary] d, [books] b WHERE d.myBook=b.RecID AND d.searchIn=''"),
        repetitions);
    timing.kind = QStringLiteral("scan (no REGEX)");
    return timing;
}
