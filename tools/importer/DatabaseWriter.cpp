// DatabaseWriter: one transaction for the whole import; rename(2) replaces
// the old database atomically.
#include "tools/importer/DatabaseWriter.h"
#include "tools/importer/ImportError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

DatabaseWriter::DatabaseWriter(const QString& outputPath)
    : outputPath_(outputPath)
    , workPath_(outputPath + QStringLiteral(".importing"))
{
    const QFileInfo output(outputPath_);
    if (!QDir().mkpath(output.absolutePath()))
        throw ImportError(QStringLiteral("Cannot create the folder of %1").arg(outputPath_));
    QFile::remove(workPath_); // left over from an interrupted run
    db_.Create(workPath_);
    db_.BeginTransaction();
}

DatabaseWriter::~DatabaseWriter()
{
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
    db_.dic->add(entry.headword, entry.translation, entry.keys, book);
}

void DatabaseWriter::finish()
{
    db_.Commit();
    db_.Close();
    if (std::rename(QFile::encodeName(workPath_).constData(), QFile::encodeName(outputPath_).constData()) != 0)
        throw ImportError(QStringLiteral("Cannot move the new database to %1").arg(outputPath_));
    finished_ = true;
}
