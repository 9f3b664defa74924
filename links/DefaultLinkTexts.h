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

    // The texts by name, each as text() of its id: fetched once, then kept.
    // English-German, files of "English" and "German".
    QString EGaE() { return named("EGaE"); }
    QString EGbE() { return named("EGbE"); }
    QString EGdE() { return named("EGdE"); }
    QString EGeE() { return named("EGeE"); }
    QString EGgE() { return named("EGgE"); }
    QString EGhE() { return named("EGhE"); }
    QString EGlE() { return named("EGlE"); }
    QString EGmE() { return named("EGmE"); }
    // English-Spanish, "English".
    QString ESaE() { return named("ESaE"); }
    QString ESbE() { return named("ESbE"); }
    QString EScE() { return named("EScE"); }
    QString ESdE() { return named("ESdE"); }
    QString ESeE() { return named("ESeE"); }
    QString ESfE() { return named("ESfE"); }
    QString ESgE() { return named("ESgE"); }
    QString EShE() { return named("EShE"); }
    QString ESiE() { return named("ESiE"); }
    QString ESlE() { return named("ESlE"); }
    QString ESmE() { return named("ESmE"); }
    QString ESnE() { return named("ESnE"); }
    // English-Italian, "English".
    QString EIaE() { return named("EIaE"); }
    QString EIbE() { return named("EIbE"); }
    QString EIcE() { return named("EIcE"); }
    QString EIdE() { return named("EIdE"); }
    QString EIeE() { return named("EIeE"); }
    QString EIfE() { return named("EIfE"); }
    QString EIgE() { return named("EIgE"); }
    QString EIhE() { return named("EIhE"); }
    QString EIiE() { return named("EIiE"); }
    QString EIlE() { return named("EIlE"); }
    QString EImE() { return named("EImE"); }
    QString EInE() { return named("EInE"); }
    // English-Italian, "Italian".
    QString EIaI() { return named("EIaI"); }
    QString EIbI() { return named("EIbI"); }
    QString EIcI() { return named("EIcI"); }
    QString EIdI() { return named("EIdI"); }
    QString EIeI() { return named("EIeI"); }
    QString EIfI() { return named("EIfI"); }
    QString EIgI() { return named("EIgI"); }
    QString EIhI() { return named("EIhI"); }
    QString EIiI() { return named("EIiI"); }
    QString EIlI() { return named("EIlI"); }
    QString EImI() { return named("EImI"); }
    QString EInI() { return named("EInI"); }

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
    QString named(const char* name) { return text(idOf(QLatin1String(name))); }

    Fetch m_fetch;
    QHash<int, QString> m_loaded;
};
