// A read-only text viewer's keys go on from what is on screen: after the
// wheel or the scroll bar moved the view away from the caret, Page Up/Down,
// Home/End and the arrows move from the lines shown, never back towards the
// caret left where it was clicked. A viewer with no caret scrolls as a page.
#include "mainwindow/Select_Clicked_Word.h"
#include "ui/SelectAllEditField.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

QString manyLines()
{
    QString text;
    for (int i = 0; i < 300; ++i)
        text += QStringLiteral("entry %1 with a few words\r").arg(i, 3, 10, QLatin1Char('0'));
    return text;
}

// A viewer on screen with the keys, showing the top of its text, the caret at its start.
struct Viewer
{
    std::unique_ptr<QWidget> widget;
    QAbstractScrollArea* area = nullptr;
};

Viewer resultField()
{
    auto field = std::make_unique<Select_Clicked_Word>();
    field->setReadOnly(true);
    field->setText(manyLines());
    Viewer v;
    v.area = field->textEditor();
    v.widget = std::move(field);
    return v;
}

Viewer readOnlyTextArea()
{
    auto field = std::make_unique<SelectAllEditField>();
    field->setMultiLine(true);
    field->setReadOnly(true);
    field->setText(manyLines());
    Viewer v;
    v.area = field->textEditor();
    v.widget = std::move(field);
    return v;
}

Viewer readOnlyPlainTextArea()
{
    auto area = std::make_unique<QPlainTextEdit>();
    area->setReadOnly(true);
    area->setPlainText(manyLines().replace(u'\r', u'\n'));
    Viewer v;
    v.area = area.get();
    v.widget = std::move(area);
    return v;
}

void wheelDown(QAbstractScrollArea* area, int notches)
{
    QWidget* viewport = area->viewport();
    const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
    for (int i = 0; i < notches; ++i) {
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }
}

void dragTheBar(QAbstractScrollArea* area, int pages)
{
    for (int i = 0; i < pages; ++i)
        area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

TEST(ViewerKeys, KeysAfterTheWheelOrTheScrollBarGoOnFromWhatIsOnScreen)
{
    const struct
    {
        const char* name;
        std::function<Viewer()> make;
    } viewers[] = {
        {"result field", resultField},
        {"read-only text area", readOnlyTextArea},
        {"read-only plain text area", readOnlyPlainTextArea},
    };
    const struct
    {
        const char* name;
        std::function<void(QAbstractScrollArea*)> scroll;
    } scrolls[] = {
        {"wheel", [](QAbstractScrollArea* a) { wheelDown(a, 20); }},
        {"scroll bar", [](QAbstractScrollArea* a) { dragTheBar(a, 4); }},
    };
    const struct
    {
        const char* name;
        Qt::Key key;
        int pages;   // how far the view moves: a page down, up, or at most a line
    } keys[] = {
        {"Page Down", Qt::Key_PageDown, 1}, {"Page Up", Qt::Key_PageUp, -1}, {"Down", Qt::Key_Down, 0},
        {"Up", Qt::Key_Up, 0},              {"Right", Qt::Key_Right, 0},     {"Left", Qt::Key_Left, 0},
        {"End", Qt::Key_End, 0},            {"Home", Qt::Key_Home, 0},
    };
    for (const auto& v : viewers) {
        for (const auto& s : scrolls) {
            for (const auto& k : keys) {
                SCOPED_TRACE(std::string(v.name) + ", " + s.name + ", " + k.name);
                Viewer viewer = v.make();
                viewer.widget->resize(400, 300);
                viewer.widget->show();
                QApplication::setActiveWindow(viewer.widget.get());
                ASSERT_TRUE(QTest::qWaitForWindowActive(viewer.widget.get()));
                viewer.area->setFocus(Qt::MouseFocusReason);
                QScrollBar* bar = viewer.area->verticalScrollBar();
                ASSERT_EQ(bar->value(), 0);

                s.scroll(viewer.area);
                const int shown = bar->value();
                const int page = bar->pageStep();
                ASSERT_GT(shown, 2 * page) << "the view left the caret behind";

                QTest::keyClick(viewer.area, k.key);
                // A plain text area's bar counts lines, a text area's pixels;
                // a caret moved up out of view shows the line above it too.
                const auto* caretArea = qobject_cast<QTextEdit*>(viewer.area);
                const int lines = caretArea ? 2 * caretArea->cursorRect().height() + 2 : 1;
                int expected = shown + k.pages * page;
                // With no caret, Home and End are the text's top and end, as in a browser.
                if (!caretArea && (k.key == Qt::Key_Home || k.key == Qt::Key_End))
                    expected = k.key == Qt::Key_Home ? 0 : bar->maximum();
                EXPECT_NEAR(bar->value(), expected, lines) << "scrolled from " << shown;
                if (caretArea) {
                    const QRect caret = caretArea->cursorRect();
                    EXPECT_TRUE(caret.top() >= 0 && caret.bottom() < caretArea->viewport()->height())
                        << "the caret is out of view";
                }
            }
        }
    }
}

} // namespace
