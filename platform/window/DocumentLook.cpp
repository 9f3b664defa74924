// Document look: QTextOption has no comparison of its own.
#include "platform/window/DocumentLook.h"

#include <QTextDocument>

namespace {

// Every property QTextOption exposes is compared one by one.
bool sameOption(const QTextOption& a, const QTextOption& b)
{
    return a.wrapMode() == b.wrapMode() && a.alignment() == b.alignment() && a.flags() == b.flags()
        && a.tabStopDistance() == b.tabStopDistance() && a.textDirection() == b.textDirection()
        && a.tabs() == b.tabs() && a.useDesignMetrics() == b.useDesignMetrics();
}

} // namespace

bool DocumentLook::operator==(const DocumentLook& other) const
{
    // The qreal fields are compared exactly; a look read back by lookOf has the same values
    // applyTo set.
    return width == other.width && margin == other.margin && font == other.font && sameOption(option, other.option);
}

void DocumentLook::applyTo(QTextDocument& document) const
{
    document.setDefaultFont(font);
    document.setDefaultTextOption(option);
    document.setDocumentMargin(margin);
    // A height of -1 lets the document grow with its text; a width below 0 turns wrapping off.
    document.setPageSize(QSizeF(width, -1));
}

DocumentLook lookOf(const QTextDocument& document)
{
    DocumentLook look;
    // The page width is read as it is, so a document never given a page size yields that size's
    // width.
    look.width = document.pageSize().width();
    look.margin = document.documentMargin();
    look.font = document.defaultFont();
    look.option = document.defaultTextOption();
    return look;
}
