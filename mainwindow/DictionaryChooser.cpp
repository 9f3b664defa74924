// DictionaryChooser: rows, shown row and picked row of the dictionary chooser.
#include "mainwindow/DictionaryChooser.h"

#include "ui/Locales.h"

namespace DictionaryChooser {

QList<Row> rows(const QStringList& names, const QList<qint32>& ids)
{
    // The four fixed rows come first, so kAllRow (0) and kSomeRow (2) land on the two captions and
    // dictionaries start at row 4.
    QList<Row> result = {{false, Locales::kMainWDchooseDictFilePOP1(), std::nullopt},
                         {true, {}, std::nullopt},
                         {false, Locales::kMainWDchooseDictFilePOP4(), std::nullopt},
                         {true, {}, std::nullopt}};
    for (qsizetype i = 0; i < names.size(); ++i) {
        // ids.value(i) gives 0 when ids is shorter than names.
        if (names.at(i) == QLatin1String("-"))
            result.append({true, {}, std::nullopt});
        else
            result.append({false, names.at(i), ids.value(i)});
    }
    return result;
}

int rowFor(const QList<std::optional<qint32>>& tags, const QList<qint32>& selected, int current)
{
    if (selected.isEmpty())
        return kAllRow;
    if (selected.size() > 1)
        return kSomeRow;
    // Fixed rows and separators carry no tag, so no ID ever matches them.
    for (qsizetype row = 0; row < tags.size(); ++row) {
        if (tags.at(row) == selected.first())
            return int(row);
    }
    return current < 0 ? kAllRow : current;
}

QList<qint32> stillListed(const QList<qint32>& selected, const QList<qint32>& listedIds)
{
    QList<qint32> kept;
    for (qint32 id : selected) {
        // Negative IDs are dropped even when listed; the rest keep their order and duplicates.
        if (listedIds.contains(id) && id >= 0)
            kept.append(id);
    }
    return kept;
}

Pick picked(int row, std::optional<qint32> tag)
{
    if (row == kAllRow)
        return {Pick::All, 0};
    if (row == kSomeRow)
        return {Pick::Sheet, 0};
    // An untagged row that is neither fixed row, such as a separator, means Nothing.
    if (tag)
        return {Pick::One, *tag};
    return {};
}

} // namespace DictionaryChooser
