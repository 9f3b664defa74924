// What one look-up hands back to the GUI thread, applied there in one call.
#pragma once

#include "lookup/CStyleData.h"
#include "platform/core/Collection.h"
#include "platform/core/Outcome.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

enum class LookupError
{
    None,      // found: the fields below hold what to show
    NotFound,  // nothing to show; a new result starts so
    Failed,    // errorText is the engine's message
};

struct LookupResult : Outcome<LookupError> {
    LookupResult() : Outcome(LookupError::NotFound) {}

    // The two arguments of setFound: (displayed, 0) when everything found is
    // shown, (120, found) when more was found.
    qint32 displayed = 0;
    qint32 found = 0;

    QByteArray text;                // UTF-8, CR line breaks, ends with CR
    CStyleData runs;                // contiguous, after deOverlap
    QByteArray scrap;               // runs.BinaryData

    // The result record collection: "W", "T", "K", "D" per entry shown,
    // then "ParolaRicercata" with the search field's text. A new object per
    // look-up, as the history keeps it by reference.
    CollectionRef records;
};

Q_DECLARE_METATYPE(LookupResult)
