// DatabaseWriter: one transaction for the whole import; rename(2) replaces
// the old database atomically.
#include "tools/importer/DatabaseWriter.h"
#include "platform/database/DictionaryCollation.h"
#include "tools/importer/ImportError.h"
#include "tools/importer/LookupIndexBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

DatabaseWriter::DatabaseWriter(const QString& outputPath)
    : outputPath_(outputPath)
    , workPath_(outputPath + QStringLiteral(".importing"))
{
    const QFileInfo output(outputPath_);
    // mkpath also creates any missing parent folders.
    if (!QDir().mkpath(output.absolutePath()))
        throw ImportError(QStringLiteral("Cannot create the folder of %1").arg(outputPath_));
    // Removed first so Create starts from an empty file.
    QFile::remove(workPath_); // left over from an interrupted run
    db_.Create(workPath_);
    // This transaction stays open for every addBook and addEntry until finish() commits it.
    db_.BeginTransaction();
}

DatabaseWriter::~DatabaseWriter()
{
    // Reached also when finish() threw, for instance at the rename: the work file is closed and
    // deleted, and the file at the output path stays as it was.
    if (!finished_) {
        db_.Close();
        QFile::remove(workPath_);
    }
}

qint32 DatabaseWriter::addBook(const QString& name, const QDateTime& modified)
{
    return db_.booksT->add(name, modified);
}

void DatabaseWriter::addEntry(const ImportEntry& entry, qint32 book)
{
    // Rows are only stored here with their book id; nothing reaches the table until finish() has
    // sorted them.
    pending_.push_back({ db_.dic->stored(entry.headword, entry.translation, entry.keys), book });
}

void DatabaseWriter::finish()
{
    // The look-up's ORDER BY d.myBook, d.original, with the row id last:
    // stored in that order, the row id alone gives the display order.
    std::vector<std::pair<QByteArray, size_t>> order;
    order.reserve(pending_.size());
    for (size_t i = 0; i < pending_.size(); ++i)
        order.push_back({ pending_[i].entry.original.toUtf8(), i });
    // Stable: rows equal by book and collation keep the order they were added in, so their row ids
    // follow that order.
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        const qint32 bookA = pending_[a.second].book;
        const qint32 bookB = pending_[b.second].book;
        if (bookA != bookB)
            return bookA < bookB;
        // The book id decides first: every row of book 1 comes before any of book 2, whatever
        // their headwords.
        return compareDictionaryOrder(a.first, b.first) < 0;
    });
    LookupIndexBuilder index(db_);
    for (const auto& [original, i] : order) {
        const Pending& p = pending_[i];
        index.addRow(db_.dic->add(p.entry, p.book), p.book, p.entry.searchIn);
    }
    // Cleared before the index is finished, so the held rows' memory is freed first.
    pending_.clear();
    index.finish();
    db_.Commit();
    db_.Close();
    // Renamed only after Close, so the file moved into place is complete; on POSIX rename(2)
    // replaces an existing output in one step.
    if (std::rename(QFile::encodeName(workPath_).constData(), QFile::encodeName(outputPath_).constData()) != 0)
        throw ImportError(QStringLiteral("Cannot move the new database to %1").arg(outputPath_));
    // Set only after the rename succeeded, so a failed move still lets the destructor delete the
    // work file.
    finished_ = true;
}
