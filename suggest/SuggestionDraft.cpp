// SuggestionDrafts: the drafts file, written whole through AtomicFile so a
// kill during the quit leaves the old file or the new one.
#include "suggest/SuggestionDraft.h"

#include "platform/core/AtomicFile.h"
#include "platform/core/RuntimeException.h"
#include "suggest/SuggestLog.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace SuggestionDrafts {

namespace {

// Each field under its own name, in one table for both directions.
struct Field
{
    const char* name;
    QString SuggestionDraft::*member;
};
const Field kFields[] = {
    {"word", &SuggestionDraft::word},         {"translation", &SuggestionDraft::translation},
    {"keys", &SuggestionDraft::keys},         {"dictionary", &SuggestionDraft::dictionary},
    {"oldWord", &SuggestionDraft::oldWord},   {"oldTranslation", &SuggestionDraft::oldTranslation},
    {"oldKeys", &SuggestionDraft::oldKeys},
};

QMap<QString, SuggestionDraft> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A draft is a few lines of text; anything huge is not ours.
    return decode(file.read(1 << 20));
}

} // namespace

QByteArray encode(const QMap<QString, SuggestionDraft>& drafts)
{
    QJsonObject all;
    for (auto it = drafts.cbegin(); it != drafts.cend(); ++it) {
        QJsonObject one;
        for (const Field& f : kFields) {
            if (!(it.value().*f.member).isEmpty())
                one.insert(QLatin1String(f.name), it.value().*f.member);
        }
        all.insert(it.key(), one);
    }
    return QJsonDocument(all).toJson();
}

QMap<QString, SuggestionDraft> decode(const QByteArray& bytes)
{
    QMap<QString, SuggestionDraft> drafts;
    const QJsonObject all = QJsonDocument::fromJson(bytes).object();
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        if (!it.value().isObject())
            continue;
        const QJsonObject one = it.value().toObject();
        SuggestionDraft draft;
        for (const Field& f : kFields)
            draft.*f.member = one.value(QLatin1String(f.name)).toString();
        drafts.insert(it.key(), draft);
    }
    return drafts;
}

void keep(const QString& path, const QMap<QString, SuggestionDraft>& drafts)
{
    if (drafts.isEmpty())
        return;
    QMap<QString, SuggestionDraft> all = read(path);
    all.insert(drafts);
    AtomicFile::write(path, encode(all));
}

std::optional<SuggestionDraft> take(const QString& path, const QString& kind)
{
    QMap<QString, SuggestionDraft> all = read(path);
    if (!all.contains(kind))
        return std::nullopt;
    const SuggestionDraft draft = all.take(kind);
    try {
        if (all.isEmpty())
            QFile::remove(path);
        else
            AtomicFile::write(path, encode(all));
    } catch (const IOException& e) {
        // The window shows the draft now; the file's copy comes back once more at worst.
        qCWarning(lcSuggest).noquote() << "the drafts file could not be rewritten:" << e.Message();
    }
    return draft;
}

} // namespace SuggestionDrafts
