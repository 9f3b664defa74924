// LinkFolders: the names of the links tree and the choice of language folder.
#include "links/LinkFolders.h"

#include <QDir>

namespace LinkFolders {

QString linksFolderName()
{
    return QStringLiteral("Links");
}

const QStringList& languageFolderNames()
{
    static const QStringList names = {QStringLiteral("English"), QStringLiteral("French"),
                                      QStringLiteral("German"),  QStringLiteral("Italian"),
                                      QStringLiteral("Japanese"), QStringLiteral("Spanish")};
    return names;
}

QString linkFileName(int index)
{
    return QStringLiteral("%1.txt").arg(index, 2, 10, QLatin1Char('0'));
}

FolderItem languageFolder(const FolderItem& links, const QString& language)
{
    const FolderItem english = links.Child(QStringLiteral("English"));
    // The name comes from the translations: only a known folder name may
    // become part of a path.
    if (!languageFolderNames().contains(language))
        return english;
    const FolderItem own = links.Child(language);
    if (!own.Directory())
        return english;
    const QDir dir(own.AbsolutePath());
    const bool holdsAnItem =
        !dir.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).isEmpty();
    return holdsAnItem ? own : english;
}

} // namespace LinkFolders
