// CheckPlugins: the refresh of the main window's dictionary chooser after
// start-up. It fills a widget, so it runs on the GUI thread, queued to run
// once the start-up has returned to the event loop.
#pragma once

#include <QObject>
#include <functional>

class CheckPlugins : public QObject
{
    Q_OBJECT
public:
    // refreshChooser refills the main window's dictionary chooser.
    explicit CheckPlugins(std::function<void()> refreshChooser, QObject* parent = nullptr);

    // Queues Event_Run and returns at once.
    void Run();
    void Event_Run();
    void showNoDictsNote() {}

signals:
    void finished();

private:
    std::function<void()> m_refreshChooser;
};
