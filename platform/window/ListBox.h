// ListBox: the framework's one-column list box with a check-box column: rows
// of text, a check mark per row, and a CellClick hook that may take the click
// from the list (then the list neither ticks nor selects anything itself).
#pragma once

#include <QListWidget>
#include <functional>

class QPainter;

class ListBox : public QListWidget
{
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent = nullptr);

    int DefaultRowHeight = 0;   // 0: the style's own
    void AddRow(const QString& text);
    void DeleteAllRows() { clear(); }
    int ListCount() const { return count(); }
    // The row's text as added, also when it is not drawn.
    QString Cell(int row) const;

    // Column 0 as check boxes: every row added afterwards shows one.
    void SetCheckBoxColumn(bool on) { m_checkBoxes = on; }
    // A plain cell: no check box, and a row the keys and clicks do not select
    // (a separator); its text stays (CellTextPaint may leave it undrawn).
    void SetPlainBlankCell(int row);
    bool CellCheck(int row) const;
    void SetCellCheck(int row, bool checked);

    // Raised on a press in a row (row, column, x, y in the list, modifiers),
    // and on Space in the current row as a press at its left edge; true
    // claims the click (or the key).
    std::function<bool(int row, int column, int x, int y, Qt::KeyboardModifiers modifiers)> CellClick;
    // Raised before a cell's text is drawn (graphics, row, column, and the
    // cell's x and y in the list); true: the list does not draw the text.
    std::function<bool(QPainter& g, int row, int column, int x, int y)> CellTextPaint;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_checkBoxes = false;
    bool m_claimed = false;   // the press was taken: its release is too
};
