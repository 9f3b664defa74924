// The post-start-up refresh of the dictionary chooser.
#include "lookup/CheckPlugins.h"

#include <QTimer>
#include <cstdio>
#include <exception>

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
    try {
        if (m_refreshChooser)
            m_refreshChooser();
    } catch (const std::exception& e) {
        // A database failure leaves the chooser with its fixed rows only.
        std::fprintf(stderr, "CheckPlugins: %s\n", e.what());
    }
    emit finished();
}
