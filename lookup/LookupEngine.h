// The worker half of a look-up: the query on the dictionary database and the
// rendering of what it found, with no window involved.
#pragma once

#include "lookup/LookupRequest.h"
#include "lookup/LookupResult.h"
#include "lookup/LookupSelect.h"

#include <QString>
#include <memory>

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
    LookupResult run(const LookupRequest& request);

    // Query and rendering on db. An engine failure comes back as Failed.
    // The scan path is for comparisons: the indexed one gives the same result.
    static LookupResult run(VDatabase& db, const LookupRequest& request,
                            LookupSelect::Path path = LookupSelect::Path::Indexed);

private:
    QString m_path;
    std::unique_ptr<EIdb> m_db;
};
