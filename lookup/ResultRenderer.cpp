// Rendering of the rows a look-up found into text, style runs and records.
#include "lookup/ResultRenderer.h"

#include "lookup/LookupQuery.h"
#include "lookup/StyleMetrics.h"
#include "platform/core/FindAllMatches.h"

#include <algorithm>

namespace {

// Goes between entries: a CR, three spaces, 77 underscores, then an empty line.
const QByteArray kSeparator = "\r   " + QByteArray(77, '_') + "\r\r";
// "10\." still matches at "10.", because "1\." fails there: the byte after the 1 is '0'.
const QString kNumberPattern = QStringLiteral("1\\.|2\\.|3\\.|4\\.|5\\.|6\\.|7\\.|8\\.|9\\.|10\\.|11\\.|12\\.|13\\.|14\\.|15\\.");
const QColor kWebGrey(146, 146, 147);

// Byte offsets into the UTF-8 result text.
struct ByteMatch {
    qint32 start;
    qint32 length;
};

// Each match is taken whole, at subexpression 0, searching from the byte offset from onward.
QList<ByteMatch> findAll(RegEx& re, const QByteArray& text, qint32 from)
{
    QList<RegExMatch> matches;
    FindAllMatches(re, text, from, matches);
    QList<ByteMatch> out;
    out.reserve(matches.size());
    for (const RegExMatch& m : matches)
        out.append({m.SubExpressionStartB(0), qint32(m.SubExpressionString(0).size())});
    return out;
}

bool isAsciiLetter(const QByteArray& text, qint32 at)
{
    // Outside the text counts as no letter, so a match at either end is bounded. Non-ASCII letters
    // such as "é" also count as no letter.
    if (at < 0 || at >= text.size())
        return false;
    const char c = text.at(at);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// For example, "cafe" in "decafe" is highlighted only for Contain. In "cafes" it is highlighted
// for BeginWith but not for Equal.
bool highlightWanted(SearchKind kind, bool letterBefore, bool letterAfter)
{
    switch (kind) {
    case SearchKind::BeginWith:
        return !letterBefore;
    case SearchKind::Equal:
        return !letterBefore && !letterAfter;
    case SearchKind::Contain:
        return true;
    }
    return false;
}

// Collects the text and runs of one result. It holds the request by reference, so the request must
// outlive it.
class Builder
{
public:
    explicit Builder(const LookupRequest& request) : m_request(request) {}

    CStyleRun run(qint32 start, qint32 length) const
    {
        // Every run carries the request's font and size; callers then set bold, italic or colour.
        CStyleRun r(start, length);
        r.TextFont = m_request.fontName;
        r.TextSize = m_request.fontSize;
        return r;
    }

    // Appends s and returns where it starts.
    qint32 add(const QByteArray& s)
    {
        const qint32 at = qint32(text.size());
        text += s;
        return at;
    }

    QByteArray text;
    CStyleData runs;

private:
    const LookupRequest& m_request;
};

}

LookupResult ResultRenderer::render(const LookupRequest& request, const QString& folded,
                                    const std::vector<ResultRow>& rows, qint32 recordCount)
{
    LookupResult result;
    result.records = std::make_shared<Collection>();
    // The least of the three. For example, recordCount 300 with 120 rows shows 120, with displayed
    // 120 and found 300. recordCount 50 gives displayed 50 and found 0.
    const qint32 shown = std::min<qint32>({recordCount, kDisplayLimit, qint32(rows.size())});
    if (recordCount <= 0 || shown <= 0)
        return result; // NotFound, as a new result starts
    result.setError(LookupError::None);
    if (recordCount > kDisplayLimit) {
        result.displayed = kDisplayLimit;
        result.found = recordCount;
    } else {
        result.displayed = recordCount;
        result.found = 0;
    }

    // No case option: the framework's default, which ignores letter case.
    RegEx numbers;
    numbers.Options.TreatTargetAsOneLine = true;
    numbers.SearchPattern = kNumberPattern;
    RegEx highlight;
    highlight.Options.TreatTargetAsOneLine = true;
    // The folded word is the pattern, without the query's separator classes; highlightWanted
    // checks the neighbouring bytes instead.
    highlight.SearchPattern = folded;
    const SearchKind kind = LookupQuery::kindOfRow(request.kind);

    Builder b(request);
    // The text opens with a CR, so each entry's headline has a byte before it.
    b.add("\r");
    for (qint32 e = 0; e < shown; ++e) {
        const ResultRow& row = rows[size_t(e)];
        if (e > 0)
            b.add(kSeparator);

        const QByteArray headLine = "  " + row.original.toUtf8();
        const qint32 h = b.add(headLine);
        CStyleRun head = b.run(h, qint32(headLine.size()));
        head.Bold = true;
        b.runs.append(head);

        QString translation = row.translated;
        // Each "; "-separated sense goes on its own line, indented by a tab and four spaces. For
        // example, "a; b" gives "a\r\t    b".
        translation.replace(QStringLiteral("; "), QStringLiteral("\r\t    "));
        b.add("\r\t    " + translation.toUtf8());

        // Sense numbers and matches, in text order; a sense number before a
        // match that starts at the same byte, so the match is the later run.
        const QList<ByteMatch> senses = findAll(numbers, b.text, h - 1);
        // Both searches start one byte before the headline, at the CR before it, so the text of
        // earlier entries is not searched again.
        const QList<ByteMatch> hits = findAll(highlight, b.text, h - 1);
        struct Key {
            qint32 start;
            bool isHit;
            qsizetype index;
        };
        std::vector<Key> keys;
        for (qsizetype k = 0; k < senses.size(); ++k)
            keys.push_back({senses[k].start, false, k});
        for (qsizetype k = 0; k < hits.size(); ++k)
            keys.push_back({hits[k].start, true, k});
        std::stable_sort(keys.begin(), keys.end(), [](const Key& x, const Key& y) {
            // Equal starts put the sense number first, so it is appended before the highlight.
            return x.start != y.start ? x.start < y.start : (!x.isHit && y.isHit);
        });
        for (const Key& key : keys) {
            if (!key.isHit) {
                // Two bytes from the start: "1." whole, or the "12" of "12.".
                CStyleRun sense = b.run(key.start, 2);
                sense.Bold = true;
                b.runs.append(sense);
                continue;
            }
            const ByteMatch& m = hits[key.index];
            // The neighbours are the bytes just outside the match.
            const bool before = isAsciiLetter(b.text, m.start - 1);
            const bool after = isAsciiLetter(b.text, m.start + m.length);
            if (highlightWanted(kind, before, after)) {
                CStyleRun blue = b.run(m.start, m.length);
                blue.TextColor = request.blue;
                b.runs.append(blue);
            }
        }

        b.add("\r\t");
        QString name = row.bookName;
        // Only the display is translated; the "D" record below keeps the stored name.
        if (name == QLatin1String("Main Dictionary"))
            name = request.mainDictionaryCaption;
        else if (name == QLatin1String("Phrase Book"))
            name = request.phraseBookCaption;
        const QByteArray nameLine = "    [" + name.toUtf8() + "] ";
        CStyleRun dict = b.run(b.add(nameLine), qint32(nameLine.size()));
        dict.Italic = true;
        dict.TextColor = request.green;
        b.runs.append(dict);

        const QByteArray web = (request.googleSearch + " | " + request.imagesSearch).toUtf8();
        CStyleRun grey = b.run(b.add(web), qint32(web.size()));
        grey.TextColor = kWebGrey;
        b.runs.append(grey);

        // Four records per shown entry, in this order.
        result.records->Add(row.original, QStringLiteral("W"));
        result.records->Add(row.translated, QStringLiteral("T"));
        result.records->Add(row.searchAlt, QStringLiteral("K"));
        result.records->Add(row.bookName, QStringLiteral("D"));
    }
    // Runs once, after every entry is added; the text appended afterwards has no run.
    b.runs.deOverlap();
    b.add("\r");
    // The typed text, not the escaped or folded one.
    result.records->Add(request.typedText, QStringLiteral("ParolaRicercata"));

    result.text = b.text;
    result.runs = b.runs;
    // The line height and ascent are the ones setResultLook measured into the request.
    result.scrap = b.runs.BinaryData(FixedStyleMetrics(request.lineHeight, request.ascent));
    return result;
}
