// LinkLabel: the class of the main window's label array `AbbreviationsTEXT`.
// Member 0 is the window's found-count label; members 1 to 12 are the link
// labels of the links panel, each showing the caption of its link file; a
// link label the keyboard is on shows the focus ring around its caption.
#pragma once

#include <QLabel>
#include <QString>

class LinkLabel : public QLabel
{
public:
    using QLabel::QLabel;

    // The member number, set before the design values.
    int Index() const { return property("Index").toInt(); }
    // A link label's whole text (caption, CR, CR, address); it shows the caption only.
    QString Text() const { return m_text; }
    void SetText(const QString& text);
    // Its help tag, shown as plain text.
    QString HelpTag() const { return m_helpTag; }
    void SetHelpTag(const QString& tag);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
    QString m_helpTag;
};
