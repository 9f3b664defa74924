// The style runs of a result text, collected in text order while the text is
// built, normalised by deOverlap and serialised as a style scrap.
#pragma once

#include "lookup/CStyleRun.h"

#include <QByteArray>
#include <QList>

class StyleMetrics;

class CStyleData
{
public:
    CStyleData() = default;
    explicit CStyleData(const QString& ignored);

    qint32 Count() const { return qint32(StyleRun.size()); }
    void append(const CStyleRun& r);
    void insertMany(qint32 index, const CStyleData& other);
    void deOverlap();

    // The style scrap: big-endian count, then 20 bytes per run; empty when
    // there is no run. Line height, ascent and font IDs come from metrics.
    QByteArray BinaryData(const StyleMetrics& metrics) const;
    QByteArray BinaryData() const;

    QList<CStyleRun> StyleRun;
};
