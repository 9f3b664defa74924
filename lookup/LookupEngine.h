// The worker half of a look-up: the query on the dictionary database and the
// rendering of what it found, with no window involved.
#pragma once

#include "lookup/LookupRequest.h"
#include "lookup/LookupResult.h"
#include "lookup/LookupSelect.h"
#include "lookup/ResultRenderer.h"

#include <QString>
#include <memory>
#include <functional>
#include <vector>

class EIdb;
class VDatabase;

class LookupEngine
{
public:
    explicit LookupEngine(QString databasePath);
    ~LookupEngine();
    LookupEngine(const LookupEngine&) = delete;
    LookupEngine& operator=(const LookupEngine&) = delete;

    // On this engine's own read-only connection, opened on first use on the
    // calling thread.
    // cancelled is asked now and then while the query runs; once it answers
    // true the look-up stops and comes back Failed.
    LookupResult run(const LookupRequest& request, const std::function<bool()>& cancelled = {});

    // Query and rendering on db. An engine failure comes back as Failed.
    // The scan path is for comparisons: the indexed one gives the same result.
    static LookupResult run(VDatabase& db, const LookupRequest& request,
                            LookupSelect::Path path = LookupSelect::Path::Indexed);

private:
    // The query alone: the rows a look-up shows (at most the display limit)
    // and how many it found. Throws VException.
    struct Rows {
        std::vector<ResultRow> rows;
        qint32 found = 0;
    };
    static Rows query(VDatabase& db, const QString& folded, const LookupRequest& request, LookupSelect::Path path);

    QString m_path;
    std::unique_ptr<EIdb> m_db;
};
