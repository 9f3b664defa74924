// LinksPanel: the links panel under the main window's result: the twelve link
// labels, four columns of three, and the disclosure triangle that opens and
// closes them. It fills its labels from the link files, shows the link cursor
// over a label that leads somewhere, opens a label's address on a press, and
// when the triangle turns, shows or hides the rows and grows or shrinks the
// window by their height. The window places it and answers the few questions
// about its height that the triangle asks (HostWindow). By keys, the triangle
// is one Tab stop and the twelve links another, walked by the arrow keys.
#pragma once

#include "links/LinkLabel.h"
#include "platform/window/DesignValues.h"

#include <QList>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

class DisclosureTriangle;
class FolderItem;
class QKeyEvent;

class LinksPanel : public QWidget
{
    Q_OBJECT
public:
    // What the triangle's action asks of the window the panel lies in, in
    // this order: its minimum height for the panel's new state (which it
    // reads from the panel), its height, the new height, the state it stores
    // when it closes, and its check of the new height. Each does nothing until set.
    struct HostWindow
    {
        std::function<int()> height = [] { return 0; };
        std::function<void()> checkMinSize = [] {};
        std::function<void(int)> setHeight = [](int) {};
        std::function<void(bool open)> keepState = [](bool) {};
        std::function<void()> checkExpandCollapseStatus = [] {};
    };
    // The tops of the three rows, shared by the four columns.
    using RowTops = std::array<int, 3>;

    // Builds the labels and the triangle at their design places, open.
    explicit LinksPanel(QWidget* parent = nullptr);

    // The panel's own design: the box around the triangle and the labels,
    // in window coordinates, named "LinksPanel".
    static ControlDesign Design();

    void setHostWindow(HostWindow host) { m_host = std::move(host); }
    // Member 0 of the label array, the window's found-count label: it lies on
    // the window, follows the labels' rules and stays visible with the panel closed.
    void setFoundCountLabel(LinkLabel* label);

    // Member `index` of the label array (0 once given, 1 to 12); null outside.
    LinkLabel* label(int index) const;
    DisclosureTriangle* triangle() const { return m_triangle; }
    bool isOpen() const;
    // What opening or closing the panel adds to or takes from the window's
    // height: the heights of the first column's three labels (48 at design,
    // not the 66 the rows span).
    int rowsHeight() const;

    // Moves the triangle and, when given, the rows to these tops, in the
    // coordinates of the panel's parent; the panel takes the box around them.
    void place(int triangleTop, const std::optional<RowTops>& rowTops);

    // The steps of the labels' and the triangle's events. The panel reports
    // the events (signals below); the window's handlers, bound to them by
    // name, run these steps, and the window runs the Open handlers as it opens.
    // Member 0 turns grey; a link label shows its link file from the data
    // folder's "Links" tree (made once when missing); no data folder keeps
    // the design texts.
    void labelOpen(LinkLabel* label, const FolderItem& dataFolder);
    // Opens a live label's address; false: the press is not claimed.
    bool labelMouseDown(LinkLabel* label);
    void labelMouseEnter(LinkLabel* label);
    void labelMouseMove(LinkLabel* label);
    void labelMouseExit(LinkLabel* label);
    void triangleMouseEnter();
    void triangleMouseExit();
    void triangleOpen();
    void triangleAction();

signals:
    // The mouse on a label (any member, 0 included; x and y in the label)
    // and on the triangle, and the triangle's change of value.
    void LabelMouseDown(LinkLabel* label, int x, int y);
    void LabelMouseEnter(LinkLabel* label);
    void LabelMouseExit(LinkLabel* label);
    void LabelMouseMove(LinkLabel* label, int x, int y);
    void TriangleMouseEnter();
    void TriangleMouseExit();
    void TriangleAction();
    // A press on a link label, after LabelMouseDown. The labels lie on the
    // window's control strip, which sees the presses its controls pass on.
    void linkLabelPressed(LinkLabel* label, const QPoint& position, Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The keyboard on a link label: Return, Enter or Space opens it as a
    // press does; the arrows go to the next label across or down; Tab
    // leaves the twelve, which are one stop. True: the key is taken.
    bool labelKeyPress(LinkLabel* label, const QKeyEvent* key);
    // The control Tab (forward) or Shift+Tab reaches from a link label,
    // past the other link labels; null when there is none.
    QWidget* pastLinks(LinkLabel* from, bool forward) const;
    // Only the controls take the mouse and paint: between them the panel lets
    // the window's strip and the found-count label below it show through.
    void updateMask();

    QList<LinkLabel*> m_labels;   // by index, 0 to 12; 0 is not the panel's own
    DisclosureTriangle* m_triangle = nullptr;
    HostWindow m_host;
    bool m_linksChecked = false;   // the "Links" tree was made sure of in this opening
};
