// ExampleWD: the small floating window beside the new-entry window that shows
// how an entry of the chosen dictionary should look.
#pragma once

#include "suggest/SuggestLog.h"
#include "platform/window/Window.h"

class QLabel;
class QPainter;

class ExampleWD : public Window
{
    Q_OBJECT
public:
    const QLoggingCategory& LogCategory() const override { return lcSuggest(); }
    struct Sample
    {
        QString word;
        QString translation;   // one sense per line, CR between lines
        QString keys;
    };

    // The open example window, or a new one, opened and shown.
    static ExampleWD* Instance();
    // The open one only; null when none is open (`Globals.ExampleVisible` false).
    static ExampleWD* OpenInstance();

    // The built-in sample of a dictionary, chosen by its name; empty for a
    // dictionary without one.
    static Sample SampleFor(const QString& dictionary);

    // Beside the open new-entry window, its frame 4 pixels right of that
    // window's frame (else left of it), tops level, kept inside the screen
    // and off the Example button; unless the window has a place of its own.
    void Dock();

    QWidget* WordtoTranslate() const { return ControlAs<QWidget>(QStringLiteral("WordtoTranslate")); }
    QWidget* WordTranslate() const { return ControlAs<QWidget>(QStringLiteral("WordTranslate")); }
    QWidget* Keys() const { return ControlAs<QWidget>(QStringLiteral("Keys")); }

    // The panel under the fields: a grey frame and a white inside, with a
    // strip of the background left along its top and left edges.
    void Sfondo_Paint(QPainter& g);

protected:
    void Layout() override;
    void _CreateControls0() override;
    void Event_Open() override;
    void Event_Close() override;
    void WordTranslateLabel_Open(QLabel* label);

private:
    bool m_docked = false;
};
