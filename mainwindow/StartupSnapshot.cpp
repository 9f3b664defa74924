// Start-up snapshot reading rules: the user's file when there is one, else the
// default; a damaged part stops the reading there and keeps what came before,
// but a result refused whole gives way to the default.
#include "mainwindow/StartupSnapshot.h"

#include <QFileInfo>

namespace {

// The "MainFLD" part of a snapshot. Returns false where reading stopped
// short of a history entry (the caller may then treat it as a failure).
bool planMainFLD(const StartupSnapshotRead& read, SnapshotLoadPlan& plan)
{
    if (!read.hasMainFLD || !read.textAndStyleRead)
        return false;
    plan.showText = true;
    plan.text = read.text;
    plan.scrap = read.scrap;
    plan.replaceRecords = true;
    plan.records = StartupSnapshot::recordsFromLines(read.records.value_or(QStringList()));
    if (!read.records)
        return false;
    plan.resetScroll = true;
    if (read.records->isEmpty())
        return false;
    plan.setWord = true;
    plan.word = read.records->last();
    return true;
}

} // namespace

CollectionRef StartupSnapshot::recordsFromLines(const QStringList& lines)
{
    static const char* const kKeys[] = {"W", "T", "K", "D"};
    auto records = std::make_shared<Collection>();
    for (int i = 0; i < lines.size(); ++i)
        records->Add(lines[i], QLatin1String(kKeys[i % 4]));
    return records;
}

SnapshotLoadPlan StartupSnapshot::planLoad(const QString& userFile, const QString& defaultFile)
{
    SnapshotLoadPlan plan;
    const bool userHasOne = QFileInfo::exists(userFile);
    std::optional<StartupSnapshotRead> read;
    if (userHasOne)
        read = StartupSnapshotFile::read(userFile);
    // A result the reader refuses is lost either way; the default at least
    // shows a result, as when the user has none.
    const bool refused = read && read->found != StartupSnapshotRead::Found::Unreadable && read->refused;
    if (userHasOne && !refused) {
        plan.found = std::pair<qint32, qint32>(0, 0);
        if (!read)
            return plan;
        if (read->found == StartupSnapshotRead::Found::Read)
            plan.found = std::pair<qint32, qint32>(read->foundDisplayed, read->foundReally);
        if (read->found == StartupSnapshotRead::Found::Unreadable)
            return plan;
        planMainFLD(*read, plan);
        return plan;
    }

    // No snapshot of the user's, or a refused one: the default one, with its
    // own counts, those of the look-up it holds; any shortfall in it leaves
    // the counts at 0, 0.
    read = StartupSnapshotFile::read(defaultFile);
    const bool whole = read && planMainFLD(*read, plan);
    if (whole && read->found == StartupSnapshotRead::Found::Read)
        plan.found = std::pair<qint32, qint32>(read->foundDisplayed, read->foundReally);
    else
        plan.found = std::pair<qint32, qint32>(0, 0);
    return plan;
}
