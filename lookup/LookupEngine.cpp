// Query and rendering of one look-up.
#include "lookup/LookupEngine.h"

#include "lookup/EIdb.h"
#include "lookup/LookupQuery.h"
#include "lookup/LookupSelect.h"
#include "lookup/ResultRenderer.h"
#include "platform/database/VException.h"

LookupEngine::LookupEngine(QString databasePath)
    : m_path(std::move(databasePath))
{
}

LookupEngine::~LookupEngine() = default;

LookupResult LookupEngine::run(const LookupRequest& request)
{
    try {
        if (!m_db) {
            auto db = std::make_unique<EIdb>();
            db->Open(m_path);
            m_db = std::move(db);
        }
    } catch (const VException& e) {
        LookupResult failed;
        failed.outcome = LookupResult::Failed;
        failed.failure = e.Message();
        return failed;
    }
    return run(*m_db, request);
}

LookupResult LookupEngine::run(VDatabase& db, const LookupRequest& request, LookupSelect::Path path)
{
    const QString folded = LookupQuery::fold(LookupQuery::escapeString(request.typedText.trimmed()));
    try {
        std::unique_ptr<VCursor> cursor = LookupSelect::rows(db, folded, request.kind, request.dictionaryIds,
                                                             ResultRenderer::kDisplayLimit, path);
        const qint32 found = cursor->RecordCount();
        std::vector<ResultRow> rows;
        if (found > 0 && cursor->FirstRecord()) {
            do {
                rows.push_back(ResultRow{cursor->VarCharField(1).GetString(), qint32(cursor->ULongField(2).Value()),
                                         cursor->VarCharField(3).GetString(), cursor->VarCharField(4).GetString(),
                                         cursor->VarCharField(5).GetString()});
            } while (rows.size() < size_t(ResultRenderer::kDisplayLimit) && cursor->NextRecord());
        }
        return ResultRenderer::render(request, folded, rows, found);
    } catch (const VException& e) {
        LookupResult failed;
        failed.outcome = LookupResult::Failed;
        failed.failure = e.Message();
        return failed;
    }
}
