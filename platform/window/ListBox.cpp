// ListBox: rows, check marks and the claimed click on a QListWidget.
#include "platform/window/ListBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr int kCellTextRole = Qt::UserRole + 1;

// Draws each row as the style does, without its text when the list's
// CellTextPaint takes the text over.
class CellTextDelegate : public QStyledItemDelegate
{
public:
    explicit CellTextDelegate(ListBox* list) : QStyledItemDelegate(list), m_list(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (m_list->CellTextPaint) {
            painter->save();
            const bool handled = m_list->CellTextPaint(*painter, index.row(), 0, opt.rect.x(), opt.rect.y());
            painter->restore();
            if (handled)
                opt.text.clear();
        }
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
    }

private:
    ListBox* m_list;
};

} // namespace

ListBox::ListBox(QWidget* parent)
    : QListWidget(parent)
{
    setItemDelegate(new CellTextDelegate(this));
}

void ListBox::AddRow(const QString& text)
{
    auto* item = new QListWidgetItem(text, this);
    item->setData(kCellTextRole, text);
    if (DefaultRowHeight > 0)
        item->setSizeHint(QSize(0, DefaultRowHeight));
    if (m_checkBoxes) {
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
}

QString ListBox::Cell(int row) const
{
    const QListWidgetItem* it = item(row);
    return it ? it->data(kCellTextRole).toString() : QString();
}

void ListBox::SetPlainBlankCell(int row)
{
    QListWidgetItem* it = item(row);
    if (!it)
        return;
    // Not enabled either: the arrow keys pass over a blank row as over a separator.
    it->setFlags(it->flags() & ~(Qt::ItemIsUserCheckable | Qt::ItemIsSelectable | Qt::ItemIsEnabled));
    it->setData(Qt::CheckStateRole, QVariant());
}

bool ListBox::CellCheck(int row) const
{
    const QListWidgetItem* it = item(row);
    return it && it->data(Qt::CheckStateRole).isValid() && it->checkState() == Qt::Checked;
}

void ListBox::SetCellCheck(int row, bool checked)
{
    QListWidgetItem* it = item(row);
    if (it && it->data(Qt::CheckStateRole).isValid())
        it->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const QModelIndex index = indexAt(p);
    m_claimed = index.isValid() && CellClick && CellClick(index.row(), 0, p.x(), p.y(), event->modifiers());
    if (m_claimed) {
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_claimed) {
        m_claimed = false;
        event->accept();
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A second press of a double click is one more click on the row.
    mousePressEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    // Space ticks as a click does, so the list's own rules (and its claim) hold for the keyboard too.
    const QModelIndex current = currentIndex();
    if (event->key() == Qt::Key_Space && current.isValid() && CellClick) {
        const QRect cell = visualRect(current);
        if (CellClick(current.row(), 0, cell.left(), cell.center().y(), event->modifiers())) {
            event->accept();
            return;
        }
    }
    QListWidget::keyPressEvent(event);
}
