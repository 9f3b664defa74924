// Select_Clicked_Word: the main window's read-only, styled result field. It
// keeps its own copy of the text and runs, so Text, the selection and the
// colour at the caret come from the model, not from the widget's document.
#pragma once

#include "mainwindow/ResultFieldArea.h"
#include "mainwindow/ResultFieldDocument.h"
#include "mainwindow/ResultFieldModel.h"
#include "ui/SelectAllEditField.h"

#include <QScopedValueRollback>
#include <functional>
#include <limits>

class QKeyEvent;

class Select_Clicked_Word : public SelectAllEditField
{
    Q_OBJECT
public:
    explicit Select_Clicked_Word(QWidget* parent = nullptr);

    // Text (UTF-8, CR line breaks) and its style scrap in one call; a scrap
    // that does not fit the text shows the text unstyled.
    void SetTextAndStyle(const QByteArray& text, const QByteArray& scrap);
    // The same with the model and document made ahead (on the look-up's
    // worker) from the same text and scrap; one made with another look than
    // the field's now is not used.
    void SetTextAndStyle(const QByteArray& text, const QByteArray& scrap,
                         std::unique_ptr<ResultFieldDocument::Prepared> prepared);
    // What a document made ahead for this field takes over.
    DocumentLook look() const;

    // Text sizes of the result are the old screen's points, 72 to the inch:
    // one point is one pixel, so the result keeps its designed measure
    // (a separator line fits the field's width) on any screen.
    void setTextFont(const QFont& font) override;
    // A new font and the text restyled for it in one step, so the text is
    // laid out once, in the new font: setTextFont first would lay the text
    // on view out again in it, only for that document to be replaced.
    void SetTextFontAndStyle(const QFont& font, const QByteArray& text, const QByteArray& scrap);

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
    // The place at the top of the view, kept across a change of the text's
    // size (a resize keeps it by itself).
    ResultFieldArea::Place placeAtTop() const;
    void showAtTop(const ResultFieldArea::Place& place);

    // Selection changes made by code (a result shown, a find) are not the
    // user's: they are ignored while the returned guard lives.
    [[nodiscard]] QScopedValueRollback<bool> ignoreSelectionChanges()
    {
        return QScopedValueRollback<bool>(avoidClickWord, true);
    }
    // A look-up replacing the result: its clicks and selection changes are
    // ignored from its start to its end.
    void setBeingReplaced(bool replacing) { avoidClickWord = replacing; }
    bool ignoresSelectionChanges() const { return avoidClickWord; }
    // A double-click waiting for its selection change, to look the word up.
    bool doubleClickPending() const { return doppioclick; }
    void forgetDoubleClick() { doppioclick = false; }
    // Milliseconds on the click clock; far in the past before the first click.
    qint64 mLastClickTicks = std::numeric_limits<qint64>::min() / 2;
    qint32 startLetter = 0;

    // The clock of mouse-downs, in milliseconds, and the double-click
    // interval; tests put their own in place.
    std::function<qint64()> Ticks;
    std::function<int()> doubleClickInterval;

    // The field's own events. A mouse-down within the double-click interval
    // of the last one makes a double-click; any other forgets one pending.
    bool Event_MouseDown(int x, int y);
    // Only a caret the mouse moved is a click: in a link it opens the link,
    // after a double-click it looks the word up. A caret the keys moved
    // (Return opens a link by itself) or the program moved acts on nothing.
    void Event_SelChange();

    // What a click in a link does; the numbers are those the old program used.
    enum class LinkKind { None = 0, EditLink = 1, WebTextSearch = 2, WebImageSearch = 3 };
    // Word boundaries around the caret, then the action of the click: the
    // link's kind, or, not a link, the selected word is looked up.
    void selectWord(bool isLink, LinkKind linkKind);
    static bool isNotAletter(const QString& character);
    // Whether the characters on both sides of caret p have the edit-link
    // (Verify) or the web-search colour (Verify2); on success the caret
    // stays one place right of p.
    bool Verify(int p);
    bool Verify2(int p);

    // The link texts of a shown result, in text order: each web-search text
    // ("Google", "Images", either side of " | ") and each edit link, with
    // the kind a click in it has (selectWord's linkKind).
    struct Link {
        int start = 0;
        int length = 0;
        LinkKind kind = LinkKind::None;
        bool operator==(const Link&) const = default;
    };
    static QList<Link> linksIn(const ResultFieldModel& model);
    // Keyboard: selects the next (or previous) link from the selection;
    // false when there is none that way, so Tab goes on out of the field.
    bool selectNextLink(bool forward);
    // Whether the selection is one whole link (the keyboard is on the links).
    bool selectedLink() const;
    // Return on a selected link opens it as a click in it would; false when
    // the selection is no link.
    bool openSelectedLink();

    // Colours the link texts are written in.
    static const QColor kEditLinkColour;
    static const QColor kWebSearchColour;

signals:
    // A double-click asks to look up this word.
    void WordClicked(const QString& word);
    // A click in the web-search texts of entry n (counted from 1).
    void WebSearchClicked(int entry, bool images);
    // A click in the edit link of entry n.
    void EditLinkClicked(int entry);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QTextEdit* makeTextArea() override;

private:
    // The keys of the links: the field is one Tab stop; Return goes onto the
    // links (the first from the caret) and opens the one selected, Tab and
    // Shift+Tab walk them, Escape leaves them, Ctrl+Tab leaves the field.
    // True: the key is taken.
    bool linkKey(const QKeyEvent* key);
    static QFont fieldFont(const QFont& font);
    void render();
    void showDocument(ResultFieldDocument::DocumentPtr document);
    bool linkAt(int p, const QColor& colour);

    bool m_inSelChange = false;   // the handler's own caret moves raise no second run
    bool avoidClickWord = false;   // while true, selection changes are ignored
    bool doppioclick = false;

    ResultFieldModel m_model;
};
