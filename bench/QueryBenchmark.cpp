// QueryBenchmark: median of wall-clock times, each repetition a fresh query
// on the same connection, as one look-up after another would be.
#include "bench/QueryBenchmark.h"
#include "bench/Median.h"
#include "lookup/LookupQuery.h"
#include "lookup/LookupSelect.h"
#include "platform/database/VDatabase.h"

#include <QElapsedTimer>
#include <QFile>
#include <vector>

namespace {

// Walks the cursor from its first record to its last and makes one string per row from fields 1
// and 3 joined by '|', so the two paths' rows can be compared in order.
QStringList rowsOf(VCursor& cursor)
{
    QStringList rows;
    for (bool on = cursor.FirstRecord(); on; on = cursor.NextRecord())
        rows << cursor.VarCharField(1).GetString() + '|' + cursor.VarCharField(3).GetString();
    return rows;
}

} // namespace

QString kindName(SearchKind kind)
{
    switch (kind) {
    case SearchKind::BeginWith: return QStringLiteral("begin with");
    case SearchKind::Equal: return QStringLiteral("equal");
    case SearchKind::Contain: return QStringLiteral("contain");
    }
    // A value outside the three kinds gives an empty name.
    return QString();
}

QueryTiming timeLookup(VDatabase& db, const QString& word, SearchKind kind, int repetitions)
{
    // Escaped and folded once, before any timer starts, so only the query is timed.
    const QString folded = LookupQuery::fold(LookupQuery::escapeString(word.trimmed()));
    QueryTiming timing;
    timing.kind = kindName(kind);
    timing.word = word;
    QStringList shown[2];
    int totals[2] = {};
    for (LookupSelect::Path path : { LookupSelect::Path::Indexed, LookupSelect::Path::Scan }) {
        // Slot 0 of shown and totals is the indexed path, slot 1 the scan.
        const int p = path == LookupSelect::Path::Indexed ? 0 : 1;
        std::vector<double> times;
        // At least one run even for 0 or negative repetitions, so median never gets an empty list.
        for (int i = 0; i < std::max(1, repetitions); ++i) {
            QElapsedTimer timer;
            timer.start();
            auto cursor = LookupSelect::rows(db, folded, kind, {}, 120, path);
            // The clock stops before the count and rows are read, so reading them is not timed.
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
            totals[p] = cursor->RecordCount();
            shown[p] = rowsOf(*cursor);
        }
        (p == 0 ? timing.indexedMs : timing.scanMs) = median(times);
    }
    timing.rows = totals[0];
    timing.same = totals[0] == totals[1] && shown[0] == shown[1];
    return timing;
}

long anonymousMemoryKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').first().toLong();
    return -1;
}
