// DictionaryChooser: the rules of the "In:" popup as plain functions: its rows
// from the database's list of dictionaries, the row that stands for the
// selected dictionaries, and what a picked row makes of them.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace DictionaryChooser {

inline constexpr int kAllRow = 0;
inline constexpr int kSomeRow = 2;

struct Row
{
    bool separator = false;
    QString text;
    std::optional<qint32> tag;   // the dictionary's record ID, on dictionary rows only
};

// "all the dictionaries", separator, "some dictionaries", separator, then the
// list in its order, "-" becoming a separator.
QList<Row> rows(const QStringList& names, const QList<qint32>& ids);

// The row to show for `selected`, given each row's tag: row 0 for none, row 2
// for a set, the dictionary's row for one; an ID no row has keeps `current`
// (row 0 when no row is shown).
int rowFor(const QList<std::optional<qint32>>& tags, const QList<qint32>& selected, int current);

// `selected` without the IDs the list no longer holds, so a dictionary gone
// from the database cannot restrict every look-up to nothing.
QList<qint32> stillListed(const QList<qint32>& selected, const QList<qint32>& listedIds);

// What a picked row means: every dictionary, the selection sheet, or one.
struct Pick
{
    enum Kind { All, Sheet, One, Nothing } kind = Nothing;
    qint32 id = 0;
};
Pick picked(int row, std::optional<qint32> tag);

} // namespace DictionaryChooser
