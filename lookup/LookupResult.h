// What one look-up hands back to the GUI thread, applied there in one call.
#pragma once

#include "lookup/CStyleData.h"
#include "platform/core/Collection.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>
#include <memory>

struct LookupResult {
    enum Outcome { Found, NotFound, Failed };
    Outcome outcome = NotFound;
    QString failure;                // the engine's message when Failed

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

    // What the window made ready for showing this result while still on the
    // worker (the result field's finished document); its own type, opaque
    // here. Empty when nothing was made: the window then builds it itself.
    std::shared_ptr<void> prepared;
};

Q_DECLARE_METATYPE(LookupResult)
