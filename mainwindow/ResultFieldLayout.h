// ResultFieldLayout: how the result's paragraphs lie in the field, at any
// text size and field width, with the text itself left as built. A line of
// underscores (the rule under each entry) never wraps: what is longer than
// the field is cut at its edge. A paragraph that starts with blanks (the
// head, translation and dictionary lines) wraps onto lines that start where
// its own text starts, not at the margin.
#pragma once

#include <QString>

class QFontMetricsF;
class QTextDocument;

namespace ResultFieldLayout {

// A paragraph of blanks then underscores only.
bool isRule(const QString& paragraph);

// Where the text after the leading blanks starts, in pixels from the margin:
// tabs go to the next stop of `tabStop` pixels, as the layout puts them.
qreal textStart(const QString& paragraph, const QFontMetricsF& metrics, qreal tabStop);

// Gives every paragraph of `document` its block format by the rules above;
// the characters stay as they are.
void apply(QTextDocument& document);

} // namespace ResultFieldLayout
