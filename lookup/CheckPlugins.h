// CheckPlugins: the refresh of the main window's dictionary chooser after
// start-up. It fills a widget, so it runs on the GUI thread, queued to run
// once the start-up has returned to the event loop.
#pragma once

#include <QObject>

class LookupHost;

class CheckPlugins : public QObject
{
    Q_OBJECT
public:
    explicit CheckPlugins(LookupHost* mainWindow, QObject* parent = nullptr);

    // Queues Event_Run and returns at once.
    void Run();
    void Event_Run();
    void showNoDictsNote() {}

signals:
    void finished();

private:
    LookupHost* m_win;
};
