// ImportEntry: one dictionary entry as the importer writes it with
// DicTable::add.
#pragma once

#include <QList>
#include <QString>
#include <optional>

// The stored fields' lengths, in characters.
inline constexpr int kHeadwordMax = 100;
inline constexpr int kTranslationMax = 400;
inline constexpr int kKeysMax = 255;

struct ImportEntry
{
    QString headword;    // at most kHeadwordMax characters
    QString translation; // whole senses joined by "; ", at most kTranslationMax
    QString keys;        // further search keys, blank-separated, at most kKeysMax
};

// Whether a text fits a field of `max` characters.
inline bool fitsField(const QString& text, int max)
{
    return text.toUcs4().size() <= max;
}

// The keys with `key` added, or none when they would grow past their field.
// The trailing blank lets "equal" find the key at the end of searchIn.
inline std::optional<QString> keysWith(const QString& keys, const QString& key)
{
    const QString longer = (keys.isEmpty() ? key : keys + u' ' + key) + u' ';
    if (!fitsField(longer, kKeysMax))
        return std::nullopt;
    return longer;
}
