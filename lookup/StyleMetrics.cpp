// Font measurements for the style scrap.
#include "lookup/StyleMetrics.h"

#include <QFont>
#include <QFontMetrics>

namespace {
QFont fontFor(const QString& name, int size)
{
    QFont f(name);
    // Measured as the result field shows it: a missing family as a book face.
    f.setStyleHint(QFont::Serif);
    if (size > 0)
        f.setPointSize(size);
    return f;
}
}

int QtStyleMetrics::lineHeight(const QString& font, int size) const
{
    return QFontMetrics(fontFor(font, size)).height();
}

int QtStyleMetrics::ascent(const QString& font, int size) const
{
    return QFontMetrics(fontFor(font, size)).ascent();
}

FixedStyleMetrics FixedStyleMetrics::measured(const QString& font, int size)
{
    QtStyleMetrics qt;
    return FixedStyleMetrics(qt.lineHeight(font, size), qt.ascent(font, size));
}
