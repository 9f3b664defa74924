// QuitReport: plain UTF-8 lines, written whole through AtomicFile.
#include "app/QuitReport.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/RuntimeException.h"

#include <QDir>
#include <QFile>

namespace QuitReport {

namespace {

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A few lines of our own; anything longer is cut, never read whole.
    return QString::fromUtf8(file.read(64 * 1024)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

bool keep(const QStringList& folders, const QStringList& lines)
{
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(kFileName);
        try {
            AtomicFile::write(path, (readLines(path) + lines).join(QLatin1Char('\n')).toUtf8() + '\n');
            return true;
        } catch (const IOException&) {
            // The next folder may take it.
        }
    }
    return false;
}

QStringList take(const QStringList& folders)
{
    QStringList lines;
    for (const QString& folder : folders) {
        if (folder.isEmpty())
            continue;
        const QString path = QDir(folder).filePath(kFileName);
        lines += readLines(path);
        QFile::remove(path);
    }
    return lines;
}

} // namespace QuitReport
