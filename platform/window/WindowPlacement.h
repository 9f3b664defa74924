// WindowPlacement: where a window stands and how big it is. It holds the
// window's design values (sizes grow with GrowControl), places the window
// as it opens, waits for the frame the window manager adds, keeps the
// window inside its screen (a fixed window larger than the screen shows its
// content in a scroll area) and moves the controls anchored to the edges.
#pragma once

#include "platform/window/DesignValues.h"

#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <vector>

class QScrollArea;
class QWidget;
class Window;

class WindowPlacement
{
public:
    explicit WindowPlacement(Window* window);

    const WindowDesign& Design() const { return m_design; }
    // The design values, then the size they give.
    void SetDesign(const WindowDesign& design);
    // The fixed size of content, menu bar and shown toolbars.
    void ApplySize();
    // A toolbar that counts in the window's design height.
    void AddToolbar(QWidget* toolbar);
    // After the Open events: toolbars got their buttons in them.
    void Opened();

    // A control that follows the right or bottom edge.
    void Anchor(QWidget* control, const ControlDesign& design);
    // The content changed size: the anchored controls follow.
    void Reanchor();
    void GrowControl(QWidget* control, int extra);

    // Where the window opens, before its first showing.
    void Place();
    // Shown after being hidden: fitted to its screen, the frame awaited.
    void Mapping();
    // After show(): asks for the frame while the window manager maps it.
    void Shown();
    // A move or resize of the window while the frame is awaited.
    void Moved();

    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    void FitToScreen();
    void PlaceBeside(Window* other, const QWidget* keepClear, int gap);
    QScrollArea* ScrollArea() const;
    QMargins FrameMargins() const;
    // The available area of screen `index`; 0 is the main screen.
    static QRect ScreenAvailable(int index);

private:
    struct Anchored
    {
        QPointer<QWidget> control;
        ControlDesign design;
    };

    QSize DesignSize() const;
    void FitContentToScreen(const QRect& available);
    void SettleFrame();
    void WatchForFrame();

    Window* m_window;
    WindowDesign m_design;
    bool m_designApplied = false;
    std::vector<Anchored> m_anchored;
    QList<QPointer<QWidget>> m_toolbars;
    bool m_awaitingFrame = false;     // shown, not yet framed by the window manager
    QPointer<QScrollArea> m_scroll;   // made the first time the content does not fit
    bool m_scrolling = false;         // the window is smaller than its design size
};
