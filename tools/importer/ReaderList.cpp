// ReaderList: the lines of a reader's list, checked before their list sees them.
#include "tools/importer/ReaderList.h"

#include "tools/importer/ImportError.h"

#include <QFile>
#include <QFileInfo>

// Every physical line is counted, notes included, so each "file:line" matches the file. The
// `fields` in the line handed to `take` refers to a local list, so `take` must copy whatever it
// keeps before returning.
void readReaderList(const QString& path, const QStringList& wanted,
                    const std::function<void(const ReaderListLine&)>& take,
                    const std::function<void(const QString&)>& note)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ImportError(QStringLiteral("cannot read %1: %2").arg(path, file.errorString()));
    const QString name = QFileInfo(path).fileName();
    int lineNumber = 0;
    while (!file.atEnd()) {
        ++lineNumber;
        // Trimming drops the newline and the outer whitespace, so a line of only spaces counts as
        // a note and an empty last field vanishes.
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) {
            if (note)
                note(line);
            continue;
        }
        const QStringList fields = line.split(u'\t');
        // Extra fields beyond the wanted ones are allowed. With four wanted names, "b\th\t\twrong"
        // fails at its empty third field.
        bool whole = fields.size() >= wanted.size();
        for (qsizetype i = 0; whole && i < wanted.size(); ++i)
            whole = !fields[i].trimmed().isEmpty();
        if (!whole)
            throw ImportError(QStringLiteral("%1:%2: want %3 and %4")
                                  .arg(path).arg(lineNumber)
                                  .arg(wanted.mid(0, wanted.size() - 1).join(QStringLiteral(", ")), wanted.last()));
        const Book* book = bookNamed(fields[0]);
        if (!book)
            throw ImportError(QStringLiteral("%1:%2: no book is called \"%3\"").arg(path).arg(lineNumber).arg(fields[0]));
        take({ *book, fields, QStringLiteral("%1:%2").arg(name).arg(lineNumber) });
    }
}
