// A document's look is compared whole: a look that differs in any one part
// a line depends on is another look, so a document made at it is laid out
// again; one read back from a document it was given is the same look.
#include "platform/window/DocumentLook.h"

#include <QTextDocument>
#include <functional>
#include <gtest/gtest.h>

namespace {

DocumentLook resultLook()
{
    DocumentLook look;
    look.width = 640;
    look.margin = 4;
    look.font = QFont(QStringLiteral("DejaVu Serif"));
    look.font.setPixelSize(16);
    look.option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    look.option.setTabStopDistance(80);
    return look;
}

TEST(DocumentLook, DiffersInEveryPartALineDependsOn)
{
    const DocumentLook look = resultLook();
    const struct
    {
        const char* name;
        std::function<void(DocumentLook&)> change;
    } parts[] = {
        {"width", [](DocumentLook& l) { l.width -= 40; }},
        {"no wrapping width", [](DocumentLook& l) { l.width = -1; }},
        {"margin", [](DocumentLook& l) { l.margin += 2; }},
        {"font size", [](DocumentLook& l) { l.font.setPixelSize(l.font.pixelSize() + 7); }},
        {"font family", [](DocumentLook& l) { l.font.setFamily(QStringLiteral("DejaVu Sans")); }},
        {"bold font", [](DocumentLook& l) { l.font.setBold(true); }},
        {"wrap", [](DocumentLook& l) { l.option.setWrapMode(QTextOption::NoWrap); }},
        {"alignment", [](DocumentLook& l) { l.option.setAlignment(Qt::AlignRight); }},
        {"flags", [](DocumentLook& l) { l.option.setFlags(QTextOption::ShowTabsAndSpaces); }},
        {"tab stop", [](DocumentLook& l) { l.option.setTabStopDistance(l.option.tabStopDistance() + 9); }},
        {"tabs", [](DocumentLook& l) { l.option.setTabs({QTextOption::Tab(30, QTextOption::LeftTab)}); }},
        {"direction", [](DocumentLook& l) { l.option.setTextDirection(Qt::RightToLeft); }},
        {"design metrics", [](DocumentLook& l) { l.option.setUseDesignMetrics(true); }},
    };
    EXPECT_TRUE(look == resultLook());
    for (const auto& part : parts) {
        SCOPED_TRACE(part.name);
        DocumentLook other = look;
        part.change(other);
        EXPECT_FALSE(other == look);
        EXPECT_FALSE(look == other);

        // Given to a document and read back, it is the same look, this part too.
        QTextDocument document;
        other.applyTo(document);
        EXPECT_TRUE(lookOf(document) == other);
        EXPECT_FALSE(lookOf(document) == look);
    }

    // The document's own switch is the same part.
    QTextDocument document;
    look.applyTo(document);
    document.setUseDesignMetrics(true);
    EXPECT_FALSE(lookOf(document) == look);
}

} // namespace
