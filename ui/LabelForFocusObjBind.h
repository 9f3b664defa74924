// LabelForFocusObjBind: binds a label's accelerator key to a control, which
// then takes the keyboard focus when the key is pressed.
#pragma once

#include "ui/ActionInterfaces.h"

#include <QPointer>
#include <QWidget>

// Once bound, the binding belongs to its label (a child object of it), so it
// lives exactly as long as the label that notifies it.
class LabelForFocusObjBind : public QObject, public bindingInterface, public actionNotificationReceiver
{
public:
    // source must be an actionSource (a label), target a control.
    void bind(QObject* source, QObject* target) override;
    void PerformAction() override;

private:
    QPointer<QWidget> d;
};
