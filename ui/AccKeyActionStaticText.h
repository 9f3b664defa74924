// AccKeyActionStaticText: a label whose accelerator key ("&" in its text)
// becomes an action for the receivers bound to it.
#pragma once

#include "ui/ActionInterfaces.h"

#include <QLabel>
#include <QList>

class AccKeyActionStaticText : public QLabel, public actionSource
{
    Q_OBJECT
public:
    explicit AccKeyActionStaticText(QWidget* parent = nullptr);
    explicit AccKeyActionStaticText(const QString& text, QWidget* parent = nullptr);

    void addActionNotificationReceiver(actionNotificationReceiver* receiver) override;
    void removeActionNotificationReceiver(actionNotificationReceiver* receiver) override;

    // The accelerator key was pressed: every receiver acts, in binding order.
    void Event_AcceleratorKey();

signals:
    void AcceleretorKey();

protected:
    bool event(QEvent* e) override;

private:
    QList<actionNotificationReceiver*> r;
};
