// DisclosureTriangle: the framework's small triangle that opens and closes a
// part of a window; Value true means open (pointing down). Tab reaches it;
// Space, Return or Enter turns it.
#pragma once

#include <QAbstractButton>

class DisclosureTriangle : public QAbstractButton
{
    Q_OBJECT
public:
    explicit DisclosureTriangle(QWidget* parent = nullptr);

    bool Value() const { return isChecked(); }
    void setValue(bool open) { setChecked(open); }   // raises Action when it changes
    int Facing = 0;                                  // 0: closed points right

    QSize sizeHint() const override { return {12, 12}; }

signals:
    // The value changed, by a click or by code.
    void Action();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
