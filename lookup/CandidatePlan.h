// CandidatePlan: which candidate index answers a look-up's query, from the
// folded word and the kind: one- and two-atom words from the precomputed
// answers, "begin with" and "equal" from the word starts, "contain" from the
// trigram index; anything else scans.
#pragma once

#include "platform/database/VIndexHint.h"

namespace CandidatePlan {

VIndexHint plan(const QString& folded, int listIndex, const QList<qint32>& dictionaryIds);

} // namespace CandidatePlan
