// Style scrap decoder.
#include "lookup/StyleScrap.h"

#include "lookup/CStyleData.h"
#include "lookup/MStyledText.h"

#include <QtEndian>

namespace {
// Scrap numbers are big-endian; get16 reads a signed 16-bit value and get32 a signed 32-bit one.
qint16 get16(const char* p) { return qFromBigEndian<qint16>(p); }
qint32 get32(const char* p) { return qFromBigEndian<qint32>(p); }
// A colour component is the high byte of its 16-bit field: 0xFF00 gives 255, 0x80FF gives 128.
int component(const char* p) { return quint16(get16(p)) >> 8; }
}

std::optional<QList<CStyleRun>> StyleScrap::decode(const QByteArray& scrap, qsizetype textBytes)
{
    QList<CStyleRun> runs;
    if (scrap.isEmpty())
        return runs;
    if (scrap.size() < 2)
        return std::nullopt;
    const qint16 n = get16(scrap.constData());
    // A count below 1, or any size other than 2 + 20n, fails; for n = 2 the scrap must be exactly
    // 42 bytes.
    if (n < 1 || scrap.size() != 2 + 20 * qsizetype(n))
        return std::nullopt;

    qint32 previous = -1;
    for (qint16 k = 0; k < n; ++k) {
        const char* e = scrap.constData() + 2 + 20 * k;
        const qint32 start = get32(e);
        // Equal starts pass here, and the zero-length runs they make are dropped below.
        if (start < 0 || start >= textBytes || start < previous)
            return std::nullopt;
        previous = start;
        CStyleRun r(start, 0);
        r.TextFont = MStyledText::FontFamilyName(get16(e + 8));
        r.Bold = (e[10] & 1) != 0;
        r.Italic = (e[10] & 2) != 0;
        r.TextSize = get16(e + 12);
        r.TextColor = QColor(component(e + 14), component(e + 16), component(e + 18));
        runs.append(r);
    }
    // Each run reaches to the next start, the last to textBytes: starts 0 and 5 over 12 bytes give
    // lengths 5 and 7.
    for (qsizetype k = 0; k < runs.size(); ++k)
        runs[k].Length = qint32((k + 1 < runs.size() ? runs.at(k + 1).Start : textBytes) - runs.at(k).Start);
    runs.removeIf([](const CStyleRun& r) { return r.Length == 0; });
    return runs;
}

QByteArray StyleScrap::restyled(const QByteArray& scrap, qsizetype textBytes, const QString& font, qint32 size,
                                const StyleMetrics& metrics)
{
    // A scrap that does not decode gives an empty array, so the text shows unstyled.
    const auto runs = decode(scrap, textBytes);
    if (!runs)
        return QByteArray();
    CStyleData data;
    for (CStyleRun run : *runs) {
        run.TextFont = font;
        run.TextSize = size;
        data.append(run);
    }
    return data.BinaryData(metrics);
}
