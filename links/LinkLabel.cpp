// LinkLabel: a link label's whole text and help tag beside what it shows.
#include "links/LinkLabel.h"

#include "links/LinkFile.h"

void LinkLabel::SetText(const QString& text)
{
    m_text = text;
    setTextFormat(Qt::PlainText);
    setText(LinkFile::captionOf(text));
}

void LinkLabel::SetHelpTag(const QString& tag)
{
    m_helpTag = tag;
    // Qt takes a tip that looks like markup for rich text; escaped, it shows as written.
    setToolTip(tag.isEmpty() ? QString() : QStringLiteral("<qt>%1</qt>").arg(tag.toHtmlEscaped()));
}
