// LabelForFocusObjBind: focus moves to the bound control on the label's key.
#include "ui/LabelForFocusObjBind.h"

#include <stdexcept>

void LabelForFocusObjBind::bind(QObject* source, QObject* target)
{
    // actionSource is not a QObject, so dynamic_cast is used for it and qobject_cast for the
    // control.
    auto* src = dynamic_cast<actionSource*>(source);
    if (!src)
        throw std::invalid_argument("LabelForFocusObjBind.bind: source is not an actionSource");
    auto* control = qobject_cast<QWidget*>(target);
    if (!control)
        throw std::invalid_argument("LabelForFocusObjBind.bind: target is not a control");
    src->addActionNotificationReceiver(this);
    d = control;
    setParent(source);
}

void LabelForFocusObjBind::PerformAction()
{
    // d is a QPointer and turns null when the control is destroyed; the exception then leaves
    // through the label's notifying loop.
    if (!d)
        throw std::logic_error("LabelForFocusObjBind.PerformAction: no bound control");
    d->setFocus(Qt::ShortcutFocusReason);
}
