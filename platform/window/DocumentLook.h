// DocumentLook: what a text document's lines depend on besides its text and
// formats: the page's width, the margin, the default font and text option.
// A document made ahead for a text area is usable there only when its look
// is the area's whole look; anything less would be laid out again there.
#pragma once

#include <QFont>
#include <QTextOption>

class QTextDocument;

struct DocumentLook
{
    qreal width = -1;   // the page's; below 0: lines do not wrap
    qreal margin = 4;   // Qt's default document margin
    QFont font;
    QTextOption option;   // QTextDocument::useDesignMetrics is kept here too

    // Every part, the text option's tabs, flags and design metrics too.
    bool operator==(const DocumentLook& other) const;
    // Gives `document` this look.
    void applyTo(QTextDocument& document) const;
};

// The look `document` has now.
DocumentLook lookOf(const QTextDocument& document);
