// The mini window: picture with its mask as the window's shape, size of the
// picture, stored or default place; a click restores the main window.
#include "mainwindow/IconizeWindow.h"

#include "platform/window/PictureMask.h"
#include "prefs/PrefKeys.h"
#include "prefs/TolvekPrefs.h"
#include "ui/ProjectResources.h"

#include <QKeyEvent>

IconizeWindow* IconizeWindow::Instance()
{
    return Window::Instance<IconizeWindow>();
}

// A stored top of 0 or less counts as none, whatever the stored left; a 212 by 156 window in a
// 1920 by 1080 area at 0,0 opens at 1703, 774.
QPoint IconizeWindow::openingPlace(int storedTop, int storedLeft, const QSize& size, const QRect& available)
{
    if (storedTop > 0)
        return QPoint(storedLeft, storedTop);
    return QPoint(available.left() + available.width() - size.width() - 5,
                  available.top() + available.height() - size.height() - 150);
}

QPixmap* IconizeWindow::EditionPicture(const QString& editionCode)
{
    return ProjectResources::EditionPicture(editionCode);
}

void IconizeWindow::Layout()
{
    ApplyDesign({.width = 212, .height = 156, .frame = 7, .resizeable = false, .maximizeButton = false,
                 .minimizeButton = false, .liveResize = false});
}

void IconizeWindow::Event_Open()
{
    // Only a non-null picture resizes the window; otherwise the design's 212 by 156 stays.
    QPixmap* picture = EditionPicture(QStringLiteral(DICT_EDITION));
    DrawMaskInto(picture, ProjectResources::AppIconMask());
    SetBackdrop(picture);
    if (picture && !picture->isNull()) {
        SetHeight(picture->height());
        SetWidth(picture->width());
    }
    // Without prefs both values are 0, so the default place is used.
    const int top = prefs ? prefs->getIntValue(PrefKeys::ICONtop) : 0;
    const int left = prefs ? prefs->getIntValue(PrefKeys::ICONleft) : 0;
    // Width and Height are read after the picture resized the window, so the default place fits
    // the picture.
    const QPoint place = openingPlace(top, left, QSize(Width(), Height()), ScreenAvailable(0));
    SetTop(place.y());
    SetLeft(place.x());
}

bool IconizeWindow::Event_MouseDown(int, int)
{
    restore();
    return false;
}

void IconizeWindow::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    // Only unmodified keys restore; the keypad flag is masked out so keypad Enter counts, and
    // other keys go on to Window.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        restore();
        return;
    }
    Window::keyPressEvent(event);
}

void IconizeWindow::restore()
{
    emit RestoreRequested();
    Close();
}

void IconizeWindow::Event_Close()
{
    if (!prefs)
        return;
    // The place at closing is stored, so a moved mini window reopens there unless its top is 0 or
    // less.
    prefs->setValue(PrefKeys::ICONtop, PrefValue(qint32(Top())));
    prefs->setValue(PrefKeys::ICONleft, PrefValue(qint32(Left())));
}
