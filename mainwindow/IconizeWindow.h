// IconizeWindow: the mini window that stands in for the hidden main window,
// the edition's icon floating above every window. A click in it asks for the
// main window back and closes it; it remembers its place ("ICONtop",
// "ICONleft").
#pragma once

#include "mainwindow/MainWindowLog.h"
#include "platform/window/Window.h"

#include <QPoint>
#include <QRect>
#include <QSize>

class TolvekPrefs;

class IconizeWindow : public Window
{
    Q_OBJECT
public:
    const QLoggingCategory& LogCategory() const override { return lcMainWindow(); }
    // The open mini window, or a new one.
    static IconizeWindow* Instance();

    // Where a mini window of this size opens: the stored place when the
    // stored top is above 0, else 150 px above the bottom and 5 px in from
    // the right of the available area.
    static QPoint openingPlace(int storedTop, int storedLeft, const QSize& size, const QRect& available);

    // The edition's picture: Icona_Spagnolo for "es", Icona_Tedesco for "eg",
    // Icona_Italiano for "ei" and the Japanese edition.
    static QPixmap* EditionPicture(const QString& editionCode);

    // Where the place is read and stored; set before the first Show.
    TolvekPrefs* prefs = nullptr;

signals:
    // The user clicked the mini window, or pressed Return or Space in it:
    // the main window comes back.
    void RestoreRequested();

protected:
    void Layout() override;
    void Event_Open() override;
    bool Event_MouseDown(int x, int y) override;
    void Event_Close() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void restore();
};
