// Reading a style scrap back into runs, for the result field, the history and
// the start-up snapshot. A scrap from a file is outside input: it is checked
// before use, and a bad one means "show the text unstyled".
#pragma once

#include "lookup/CStyleRun.h"

class StyleMetrics;

#include <QByteArray>
#include <QString>
#include <QList>
#include <optional>

namespace StyleScrap {

// The runs of scrap over a text of textBytes bytes. The scrap stores starts
// only: each run reaches to the next start, the last to the end of the text.
// nullopt unless the length is 2 + 20n for the stored count n and the starts
// rise and lie inside the text. An empty scrap is valid and has no runs.
std::optional<QList<CStyleRun>> decode(const QByteArray& scrap, qsizetype textBytes);

// The same runs in another font and size (every run of a result shares the
// result font), with that font's line height and ascent; empty when scrap
// does not fit the text or has no runs.
QByteArray restyled(const QByteArray& scrap, qsizetype textBytes, const QString& font, qint32 size,
                    const StyleMetrics& metrics);

}
