// VIndexHint: which of a dictionary database's candidate indexes can answer
// a look-up's query, and with which key. The look-up's planner makes it;
// VDatabase::SqlSelectIndexed reads the index and lets the query's own
// conditions decide wherever the index cannot.
#pragma once

#include "platform/database/SearchKind.h"

#include <QList>
#include <QString>
#include <QStringList>

struct VIndexHint
{
    enum class Source {
        None,            // no index serves the query: scan
        ShortAnswer,     // precomputed answers of one- and two-atom queries
        WordStartPrefix, // word starts beginning with key
        WordStart,       // word starts equal to key
        Trigram,         // folded texts holding key (three characters or more)
    };
    Source source = Source::None;
    QString key;           // folded as the index holds it
    SearchKind kind = SearchKind::BeginWith; // ShortAnswer, answerKey
    // A word of three to six atoms: the atoms, whose answer of this kind the
    // database may hold precomputed when the word is frequent; the source
    // answers otherwise.
    QString answerKey;
    bool equalOnly = false;// WordStart: only places "equal" accepts
    // True: for the rows the index covers, an index hit is a match. False:
    // the hits are candidates that the query's conditions test.
    bool exact = true;
    QList<qint32> books;   // the query's dictionaries; empty means all

    // WordStart when not exact (a key with separators inside): further
    // conditions every match meets, which narrow the candidates.
    QStringList alsoWords;  // word starts equal to these
    QString alsoWordPrefix; // a word start beginning with this
    QString alsoContains;   // the folded text holds this (three characters or more)
};
