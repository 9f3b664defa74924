// CandidatePlan: which candidate index answers a look-up's query, from the
// folded word and the kind: one- and two-atom words from the precomputed
// answers, "begin with" and "equal" from the word starts, "contain" from the
// trigram index; anything else, and a kind the plan does not know, scans.
#pragma once

#include "platform/database/SearchKind.h"
#include "platform/database/VIndexHint.h"

namespace CandidatePlan {

VIndexHint plan(const QString& folded, SearchKind kind, const QList<qint32>& dictionaryIds);

} // namespace CandidatePlan
