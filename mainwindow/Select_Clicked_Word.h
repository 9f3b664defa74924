// Select_Clicked_Word: the main window's read-only, styled result field. It
// keeps its own copy of the text and runs, so Text, the selection and the
// colour at the caret come from the model, not from the widget's document.
#pragma once

#include "mainwindow/ResultFieldModel.h"
#include "ui/SelectAllEditField.h"

class Select_Clicked_Word : public SelectAllEditField
{
    Q_OBJECT
public:
    explicit Select_Clicked_Word(QWidget* parent = nullptr);

    // Text (UTF-8, CR line breaks) and its style scrap in one call; a scrap
    // that does not fit the text shows the text unstyled.
    void SetTextAndStyle(const QByteArray& text, const QByteArray& scrap);

    // Text sizes of the result are the old screen's points, 72 to the inch:
    // one point is one pixel, so the result keeps its designed measure
    // (a separator line fits the field's width) on any screen.
    void setTextFont(const QFont& font) override;

    QString Text() const override;
    void setText(const QString& text) override;   // plain, unstyled

    // The colour of the selected text, or for an empty selection the colour
    // of the character before the caret (8-bit components, as written).
    QColor SelTextColor() const;
    // The style of the character at a position (nullptr: unstyled).
    const ResultFieldModel::Run* styleAt(int position) const { return m_model.runAt(position); }
    const ResultFieldModel& model() const { return m_model; }

    // The first visible line; setting 0 shows the top of the text.
    int ScrollPosition() const;
    void setScrollPosition(int line);

    bool SelByKey = false;
    bool avoidClickWord = false;   // while true, selection changes are ignored
    bool doppioclick = false;
    qint32 mLastClickTicks = 0;
    qint32 startLetter = 0;

    // The field's own events; the click-to-look-up behaviour fills them.
    bool Event_KeyDown(const QString& key);
    bool Event_MouseDown(int x, int y);
    void Event_SelChange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();

    ResultFieldModel m_model;
};
