// ExampleWD: the small floating window beside the new-entry window that shows
// how an entry of the chosen dictionary should look.
#pragma once

#include "suggest/SuggestLog.h"
#include "platform/window/Window.h"
#include "suggest/EntrySamples.h"

class QLabel;
class QPainter;

class ExampleWD : public Window
{
    Q_OBJECT
public:
    const QLoggingCategory& LogCategory() const override { return lcSuggest(); }
    using Sample = EntrySamples::Sample;

    // The open example window, or a new one, opened and shown.
    static ExampleWD* Instance();
    // The open one only; null when none is open (`Globals.ExampleVisible` false).
    static ExampleWD* OpenInstance();

    // The built-in sample of a dictionary of this edition, chosen by its
    // name; empty for a dictionary without one.
    static Sample SampleFor(const QString& dictionary);
    // Shows the sample of `dictionary`, under labels that read its way.
    void ShowSample(const QString& dictionary);

    // Beside the open new-entry window, its frame 4 pixels right of that
    // window's frame (else left of it, else below it), kept inside the screen
    // and off the control that has the keys; unless the window has a place
    // of its own.
    void Dock();
    // Where the example cannot help covering the control of the new-entry
    // window that has the keys, that window stays in front of it.
    void KeepKeysInView();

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
    // The new-entry window's frame is left whole by this one's.
    bool LeavesEntryWhole() const;
    bool m_docked = false;
};
