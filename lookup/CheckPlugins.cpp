// The post-start-up refresh of the dictionary chooser.
#include "lookup/CheckPlugins.h"

#include "lookup/LookupLog.h"
#include "platform/core/GuardedCall.h"

#include <QTimer>

CheckPlugins::CheckPlugins(std::function<void()> refreshChooser, QObject* parent)
    : QObject(parent), m_refreshChooser(std::move(refreshChooser))
{
}

void CheckPlugins::Run()
{
    QTimer::singleShot(0, this, &CheckPlugins::Event_Run);
}

void CheckPlugins::Event_Run()
{
    // A database failure leaves the chooser with its fixed rows only.
    if (m_refreshChooser)
        GuardedCall(lcLookup(), QStringLiteral("CheckPlugins"), m_refreshChooser);
    emit finished();
}
