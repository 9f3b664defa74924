// PagePanel: the framework's page panel. Its pages lie on top of each other
// and `Value` (from 0) names the one on view; a change of value raises Change.
#pragma once

#include <QStackedWidget>

class PagePanel : public QStackedWidget
{
    Q_OBJECT
public:
    explicit PagePanel(QWidget* parent = nullptr);

    // Sets the number of pages; the panel starts with none.
    void SetPanelCount(int count);
    int PanelCount() const { return count(); }

    // The page on view; -1 while the panel has no pages.
    int Value() const { return currentIndex(); }
    // A value outside the pages leaves the page on view as it is.
    void SetValue(int value);

    // Moves a control onto a page, keeping its place within the panel.
    void Append(QWidget* control, int page);

signals:
    // The value changed, by code or by the user.
    void Change();
};
