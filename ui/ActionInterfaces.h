// The framework's action-binding interfaces: a source that notifies receivers
// of an action, a receiver, and a binding that joins two objects.
#pragma once

class QObject;

class actionNotificationReceiver
{
public:
    virtual ~actionNotificationReceiver() = default;
    virtual void PerformAction() = 0;
};

class actionSource
{
public:
    virtual ~actionSource() = default;
    virtual void addActionNotificationReceiver(actionNotificationReceiver* receiver) = 0;
    virtual void removeActionNotificationReceiver(actionNotificationReceiver* receiver) = 0;
};

class bindingInterface
{
public:
    virtual ~bindingInterface() = default;
    virtual void bind(QObject* source, QObject* target) = 0;
};
