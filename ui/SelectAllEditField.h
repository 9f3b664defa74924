// SelectAllEditField: the edit field whose Select All is its own, so every
// select-all (menu, shortcut or code) also offers the selection to the clipboard.
#pragma once

#include <QPair>
#include <QWidget>

class QLineEdit;
class QMenu;
class QTextEdit;

// One field for both shapes the program uses: a one-line entry (search and
// find fields) or a multi-line text area (the result field). The shape is a
// design value chosen before the field's first event.
class SelectAllEditField : public QWidget
{
    Q_OBJECT
public:
    explicit SelectAllEditField(QWidget* parent = nullptr);
    ~SelectAllEditField() override;

    // Design values.
    void setMultiLine(bool multiLine);
    bool MultiLine() const { return m_area != nullptr; }
    bool UseFocusRing() const { return m_focusRing; }
    void setReadOnly(bool readOnly);
    void setBorder(bool border);
    void setUseFocusRing(bool ring);
    void setAcceptTabs(bool accept);
    // The most characters the one-line shape holds; a longer paste or text
    // is cut to it.
    void setLimitText(int characters);
    void setScrollBarVertical(bool on);
    void setScrollBarHorizontal(bool on);
    virtual void setTextFont(const QFont& font);
    void setTextColors(const QColor& text, const QColor& back);

    virtual QString Text() const;
    virtual void setText(const QString& text);
    int SelStart() const;
    int SelLength() const;
    QString SelText() const;
    void setSelStart(int start);   // collapses the selection, as the framework does
    void setSelLength(int length);

    // Takes the place of the framework's select-all.
    virtual void selectAll();
    // The field's menu enabling: Select All is offered while not all is selected.
    bool selectAllEnabled() const;
    void Event_EnableMenuItems();
    // Binds "EditSelectAll" on this field (the window life cycle calls it
    // while it builds the field).
    void AddMenuHandlers();
    // Handler of the menu item "EditSelectAll".
    bool _EditSelectAll_Action();

    // The editor's own right-click menu, its Select All routed through
    // selectAll(); pos is in the coordinates of the widget clicked.
    QMenu* createContextMenu(const QPoint& pos);

    QLineEdit* lineEditor() const { return m_line; }
    QTextEdit* textEditor() const { return m_area; }
    QWidget* editor() const;

signals:
    void GotFocus();
    void SelChange();
    void TextChange();
    void returnPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Lets a subclass give the multi-line shape its own text area.
    virtual QTextEdit* makeTextArea();

private:
    void adopt(QWidget* editor);
    void reportSelection();
    void keepFromSideways();

    QLineEdit* m_line = nullptr;
    QTextEdit* m_area = nullptr;
    bool m_focusRing = true;
    bool m_sideways = true;   // the text area may scroll sideways
    QPair<int, int> m_lastSelection{0, 0};
};
