// FocusCues: a proxy over the style in use and the repaint a frame needs
// when its control gains or loses the keys.
#include "platform/window/FocusCues.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOption>

namespace {

// The scroll area whose frame shows the keys of `w` (the area itself or its viewport).
QAbstractScrollArea* FramedArea(QWidget* w)
{
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        return area;
    return w ? qobject_cast<QAbstractScrollArea*>(w->parentWidget()) : nullptr;
}

bool ShowsKeys(const QAbstractScrollArea* area)
{
    return area->hasFocus() || (area->viewport() && area->viewport()->hasFocus());
}

class FocusCueStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (element == CE_ShapedFrame) {
            QProxyStyle::drawControl(element, option, painter, widget);
            auto* area = qobject_cast<const QAbstractScrollArea*>(widget);
            if (area && area->frameShape() != QFrame::NoFrame && ShowsKeys(area)) {
                painter->save();
                painter->setPen(QPen(option->palette.color(QPalette::Highlight), 2));
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(QRectF(option->rect).adjusted(1, 1, -1, -1));
                painter->restore();
            }
            return;
        }
        if (element == CE_PushButton) {
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            if (button && (button->state & State_HasFocus)) {
                // The panel as without the keys: the outline stays the default button's mark.
                QStyleOptionButton plain(*button);
                plain.state &= ~State_HasFocus;
                QProxyStyle::drawControl(element, &plain, painter, widget);
                painter->save();
                QPen dashed(option->palette.color(QPalette::ButtonText), 1, Qt::DashLine);
                painter->setPen(dashed);
                painter->setBrush(Qt::NoBrush);
                painter->drawRect(option->rect.adjusted(2, 2, -3, -3));
                painter->restore();
                return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

class FrameRepaint : public QObject
{
public:
    explicit FrameRepaint(QObject* parent) : QObject(parent)
    {
        connect(qApp, &QApplication::focusChanged, this, [](QWidget* old, QWidget* now) {
            for (QWidget* w : {old, now}) {
                if (QAbstractScrollArea* area = FramedArea(w))
                    area->update();
            }
        });
    }
};

} // namespace

namespace FocusCues {

void Install()
{
    if (!qApp || dynamic_cast<const FocusCueStyle*>(QApplication::style()))
        return;
    // The style in use itself, however it was made (by name, by the
    // platform's theme, in code), goes under the cues; the proxy takes it over.
    QApplication::setStyle(new FocusCueStyle(QApplication::style()));
    static QPointer<QObject> repaint;
    if (!repaint)
        repaint = new FrameRepaint(qApp);
}

} // namespace FocusCues
