// Result field layout: block formats only. A rule is one unbreakable line; an
// indented paragraph hangs from its indent (left margin there, its first line
// pulled back to the margin, so the blanks and tabs still lie as typed).
#include "mainwindow/ResultFieldLayout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <cmath>

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

qsizetype blanksAtStart(const QString& paragraph)
{
    qsizetype n = 0;
    while (n < paragraph.size() && isBlank(paragraph.at(n)))
        ++n;
    return n;
}

} // namespace

namespace ResultFieldLayout {

bool isRule(const QString& paragraph)
{
    const qsizetype start = blanksAtStart(paragraph);
    if (start == paragraph.size())
        return false;
    for (qsizetype i = start; i < paragraph.size(); ++i) {
        if (paragraph.at(i) != u'_')
            return false;
    }
    return true;
}

qreal textStart(const QString& paragraph, const QFontMetricsF& metrics, qreal tabStop)
{
    const qreal space = metrics.horizontalAdvance(u' ');
    qreal x = 0;
    const qsizetype blanks = blanksAtStart(paragraph);
    for (qsizetype i = 0; i < blanks; ++i)
        x = paragraph.at(i) == u'\t' && tabStop > 0 ? (std::floor(x / tabStop) + 1) * tabStop : x + space;
    return x;
}

void apply(QTextDocument& document)
{
    const QFont base = document.defaultFont();
    const qreal tabStop = document.defaultTextOption().tabStopDistance();
    // Most paragraphs share a few indents in one face: measure each once.
    QHash<QString, qreal> starts;
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString paragraph = block.text();
        QTextBlockFormat format = block.blockFormat();
        if (isRule(paragraph)) {
            format.setNonBreakableLines(true);
        } else if (blanksAtStart(paragraph) > 0) {
            const QFont font = block.begin().fragment().charFormat().font().resolve(base);
            const QString key = paragraph.left(blanksAtStart(paragraph)) + QLatin1Char('|') + font.key();
            auto start = starts.find(key);
            if (start == starts.end())
                start = starts.insert(key, textStart(paragraph, QFontMetricsF(font), tabStop));
            format.setLeftMargin(*start);
            format.setTextIndent(-*start);
        } else {
            continue;
        }
        cursor.setPosition(block.position());
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
}

} // namespace ResultFieldLayout
