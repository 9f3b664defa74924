// Design-time values of a window and of the controls on it, kept as C++
// tables in each window's source; applied in one call to a fresh object.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <climits>
#include <optional>

class QWidget;

// `Index` of a control that is not a member of a control array.
inline constexpr int kNoIndex = INT_MIN;

// The defaults stand once, here: a window's Layout gives only what differs,
// by designated initializers (`ApplyDesign({.width = 300, .height = 79, ...})`).
struct WindowDesign
{
    int width = 300;
    int height = 300;
    int placement = 0;   // 0 default, 1 over the front window, 2 main screen, 3 front window's screen, 4 staggered
    int frame = 0;       // 0 document, 1 movable modal, 2 modal dialog, 3 floating, 4 plain box, 7 global floating
    QString title;       // absent when the title comes from code (Layout sets it first)
    bool hasBackColor = false;
    QColor backColor = Qt::white;
    bool visible = true;
    bool closeButton = true;
    bool resizeable = true;
    bool maximizeButton = true;
    bool minimizeButton = true;
    bool zoomIcon = true;
    bool menuBarVisible = true;
    bool fullScreen = false;
    bool liveResize = true;
    int minWidth = 64;
    int minHeight = 64;
    int maxWidth = 32000;
    int maxHeight = 32000;
};

// Common design values of a visual control, given by designated initializers
// with only what differs from these defaults. Positions are in window
// coordinates (below the menu bar) even for a control inside another one.
// Values of one kind only (a popup's rows, a slider's range, an edit field's
// flags) are set in the window's _CreateControls0 right after creation.
struct ControlDesign
{
    QString name;
    int index = kNoIndex;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    QString initialParent;          // the enclosing control's name, "" for the window
    std::optional<QString> text;    // `Caption` or `Text`; CR breaks lines
    QString textFont;               // "System", "SmallSystem", a family, or "" for the default
    int textSize = 0;               // 0: the font's own size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<QColor> textColor;
    int textAlign = 0;              // 0 left, 1 centre, 2 right
    bool multiLine = false;
    bool isDefault = false;         // push button `Default`
    bool isCancel = false;          // push button `Cancel`
    bool acceptFocus = true;        // false: no focus from a click (a button or list is still reached by Tab)
    bool visible = true;
    bool enabled = true;
    bool lockLeft = false;
    bool lockTop = false;
    bool lockRight = false;
    bool lockBottom = false;
    QString helpTag;
};

// The framework's font names: "System" and "SmallSystem" are the desktop's
// general and small fonts; any other name is a family (falls back when absent).
// A size above 0 is in design points, shown one to a pixel.
QFont DesignFont(const QString& textFont, int textSize, bool bold = false, bool italic = false,
                 bool underline = false);

// Applies the values that every kind of control shares, then those of the
// kinds it knows (labels, buttons, text fields). `origin` is the window
// position of the control's parent, so design positions stay window positions.
void ApplyControlDesign(QWidget* control, const ControlDesign& design, const QPoint& origin);
