// DefaultLinkTexts: the editions' default link texts ("TEXT" resources 169 to
// 220 of the application's resource file) and which of them each edition
// writes where. A text is fetched once and kept for the run.
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class DefaultLinkTexts
{
public:
    // Fetches the "TEXT" resource of an id from the application's resource file.
    using Fetch = std::function<QString(int id)>;

    explicit DefaultLinkTexts(Fetch fetch);

    // The text of the id, fetched on the first call; an empty text is kept as
    // well, so the resource file is asked at most once per id. A failing fetch
    // keeps nothing and passes its exception on.
    QString text(int id);

    // Resource id of a text by its name ("ESaE" ... "EInI"); 0 when unknown.
    static int idOf(const QString& name);

    // One default link file: language folder, file number (1 to 12), text id.
    struct File
    {
        QString folder;
        int number = 0;
        int id = 0;
    };
    // The files an edition writes, in writing order; none for an edition
    // without default links (the Japanese-English one).
    static QList<File> editionFiles(const QString& editionCode);

private:
    Fetch m_fetch;
    QHash<int, QString> m_loaded;
};
