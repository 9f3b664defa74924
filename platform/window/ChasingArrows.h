// ChasingArrows: the framework's small busy indicator, a ring of arcs that
// turns while the control is visible. Given the keys (work that turned the
// other controls off rests them here), it shows them and does nothing with them.
#pragma once

#include <QTimer>
#include <QWidget>

class ChasingArrows : public QWidget
{
    Q_OBJECT
public:
    explicit ChasingArrows(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {16, 16}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer m_timer;
    int m_step = 0;
};
