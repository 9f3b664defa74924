// The framework's canvas: a control that shows its `Backdrop` picture at its
// top-left corner over its background.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>

class QPainter;

class Canvas : public QWidget
{
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    QPixmap Backdrop() const { return m_backdrop; }
    // A null picture leaves the canvas empty.
    void SetBackdrop(const QPixmap* picture);
    void SetEraseBackground(bool erase);
    // The canvas's Paint event: drawing of its own over the backdrop.
    void SetPaint(std::function<void(QPainter& g)> paint) { m_paint = std::move(paint); update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_backdrop;
    std::function<void(QPainter&)> m_paint;
};
