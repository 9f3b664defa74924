// AccKeyActionStaticText: accelerator key of a label turned into an action.
#include "ui/AccKeyActionStaticText.h"

#include <QEvent>

AccKeyActionStaticText::AccKeyActionStaticText(QWidget* parent)
    : AccKeyActionStaticText(QString(), parent)
{
}

AccKeyActionStaticText::AccKeyActionStaticText(const QString& text, QWidget* parent)
    : QLabel(text, parent)
{
    // A label grabs its mnemonic only while it has a buddy; being its own
    // buddy lets the key reach event() below instead of moving the focus.
    setBuddy(this);
}

void AccKeyActionStaticText::addActionNotificationReceiver(actionNotificationReceiver* receiver)
{
    r.append(receiver);
}

void AccKeyActionStaticText::removeActionNotificationReceiver(actionNotificationReceiver* receiver)
{
    r.removeOne(receiver);
}

void AccKeyActionStaticText::Event_AcceleratorKey()
{
    // The list is read afresh on every pass: a receiver may unbind itself.
    for (qsizetype i = 0; i < r.size(); ++i)
        r.at(i)->PerformAction();
    emit AcceleretorKey();
}

bool AccKeyActionStaticText::event(QEvent* e)
{
    if (e->type() == QEvent::Shortcut) {
        Event_AcceleratorKey();
        return true;
    }
    return QLabel::event(e);
}
