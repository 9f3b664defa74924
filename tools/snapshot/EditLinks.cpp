// Edit links in a rendered result: text inserted after each web-search run,
// every later run moved by what was inserted before it.
#include "tools/snapshot/EditLinks.h"

namespace {

const QColor kWebGrey(146, 146, 147);

} // namespace

namespace EditLinks {

void add(LookupResult& result, const QColor& tagColor, const QString& tag, const QString& linkText)
{
    const QByteArray tagBytes = "   [" + tag.toUtf8() + "] ";
    const QByteArray linkBytes = linkText.toUtf8();
    QByteArray text;
    CStyleData runs;
    qint32 copied = 0;   // bytes of the old text already in `text`
    for (const CStyleRun& old : std::as_const(result.runs.StyleRun)) {
        CStyleRun moved = old;
        moved.Start = old.Start - copied + qint32(text.size());
        runs.append(moved);
        if (old.TextColor != kWebGrey)
            continue;
        text += result.text.mid(copied, old.end() - copied);
        copied = old.end();

        CStyleRun tagRun = old;
        tagRun.Start = qint32(text.size());
        tagRun.Length = qint32(tagBytes.size());
        tagRun.TextColor = tagColor;
        tagRun.Italic = true;
        text += tagBytes;
        runs.append(tagRun);

        CStyleRun link = old;
        link.Start = qint32(text.size());
        link.Length = qint32(linkBytes.size());
        link.TextColor = kEditLinkColor;
        text += linkBytes;
        runs.append(link);
    }
    text += result.text.mid(copied);
    result.text = text;
    result.runs = runs;
}

} // namespace EditLinks
