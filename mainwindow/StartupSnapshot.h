// The start-up snapshot's reading rules: which file stands in (the user's, or
// the default one in the resources), and what of it the window may show.
// Worked out without the window, which then applies the plan in order.
#pragma once

#include "mainwindow/StartupSnapshotFile.h"
#include "platform/core/Collection.h"

#include <QByteArray>
#include <QString>
#include <optional>
#include <utility>

struct SnapshotLoadPlan {
    // Counts for setFound, given before the result is shown; none: the label keeps its text.
    std::optional<std::pair<qint32, qint32>> found;

    bool showText = false;        // SetTextAndStyle with text and scrap
    QByteArray text;
    QByteArray scrap;

    bool replaceRecords = false;  // cParallela := records (a new collection)
    CollectionRef records;

    bool resetScroll = false;     // scroll to the top, empty selection

    bool setWord = false;         // search field := word, then text and scrap become a history entry
    QString word;
};

class StartupSnapshot {
public:
    // userFile: the snapshot in the data folder; defaultFile: the one in the resources.
    static SnapshotLoadPlan planLoad(const QString& userFile, const QString& defaultFile);

    // Record lines keyed in the cycle "W", "T", "K", "D"; readers go by position.
    static CollectionRef recordsFromLines(const QStringList& lines);
};
