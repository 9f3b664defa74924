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

LookupResult LookupEngine::run(const LookupRequest& request, const std::function<bool()>& cancelled)
{
    try {
        // The connection opens on first use, on the calling thread. m_db is set only after Open
        // succeeds, so a failed open leaves it null and the next run tries again.
        if (!m_db) {
            auto db = std::make_unique<EIdb>();
            db->Open(m_path);
            m_db = std::move(db);
        }
    } catch (const VException& e) {
        LookupResult failed;
        failed.setError(LookupError::Failed, e.Message());
        return failed;
    }
    // This guard clears the cancel check on every way out, including an exception. Without it the
    // database would keep calling the caller's cancelled after this call had returned.
    struct CancelCheckScope {
        VDatabase& db;
        ~CancelCheckScope() { db.SetCancelCheck(nullptr); }
    } scope{*m_db};
    m_db->SetCancelCheck(cancelled);
    return run(*m_db, request);
}

LookupEngine::Rows LookupEngine::query(VDatabase& db, const QString& folded, const LookupRequest& request,
                                       LookupSelect::Path path)
{
    std::unique_ptr<VCursor> cursor =
        LookupSelect::rows(db, folded, LookupQuery::kindOfRow(request.kind), request.dictionaryIds, ResultRenderer::kDisplayLimit, path);
    Rows out;
    // found is the full count, which may exceed what is shown. Only rows are capped at
    // kDisplayLimit, so the renderer can report both numbers.
    out.found = cursor->RecordCount();
    if (out.found > 0 && cursor->FirstRecord()) {
        do {
            out.rows.push_back(ResultRow{cursor->VarCharField(1).GetString(), qint32(cursor->ULongField(2).Value()),
                                         cursor->VarCharField(3).GetString(), cursor->VarCharField(4).GetString(),
                                         cursor->VarCharField(5).GetString()});
        } while (out.rows.size() < size_t(ResultRenderer::kDisplayLimit) && cursor->NextRecord());
    }
    return out;
}

LookupResult LookupEngine::run(VDatabase& db, const LookupRequest& request, LookupSelect::Path path)
{
    // The trimmed text is escaped and then folded. The same folded string goes to both the query
    // and the renderer.
    const QString folded = LookupQuery::fold(LookupQuery::escapeString(request.typedText.trimmed()));
    try {
        const Rows found = query(db, folded, request, path);
        return ResultRenderer::render(request, folded, found.rows, found.found);
    } catch (const VException& e) {
        LookupResult failed;
        failed.setError(LookupError::Failed, e.Message());
        return failed;
    }
}
