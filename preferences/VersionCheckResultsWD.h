// VersionCheckResultsWD: announces a newer version with its title and text,
// the product picture and a two-picture animation (a new picture every
// 2500 ms). Download opens the download page (offered only for an http or
// https address), Later closes, Disable Checking opens the Preferences
// window's Updates page (where automatic checks are turned off) and closes.
// Server texts are shown as plain text, never as rich text, and cut to a
// length that lays out at once (a hostile reply may hold a 1 MiB line).
#pragma once

#include "preferences/PreferencesLog.h"
#include "platform/window/Window.h"

#include <functional>

class VersionCheckResultsWD : public Window
{
    Q_OBJECT
public:
    const QLoggingCategory& LogCategory() const override { return lcPreferences(); }
    // Builds, fills and shows the window modally; returns when it has closed,
    // after calling closed. Opened `unasked` (by the daily check), it shows
    // without taking the focus, is not modal and has no default button: the
    // keys typed meanwhile were meant for another window, and none reaches
    // its controls until the user turns to it. Run then returns at once,
    // and closed is called when the window has gone.
    static void Run(const QString& url, const QString& title, const QString& text, bool unasked = false,
                    const std::function<void()>& closed = {});
    // Longer titles and texts are cut there, with an ellipsis.
    static constexpr qsizetype kMaxTitleChars = 200;
    static constexpr qsizetype kMaxTextChars = 10000;

    // Fills a built window: the heading, the text with every line break made
    // one LF, both cut to their cap, and the address Download opens.
    void Fill(const QString& url, const QString& title, const QString& text);

    // Every CR LF, LF CR and lone CR becomes one LF.
    static QString LineBreaksToLF(const QString& text);
    // text itself when it has at most maxChars characters; else its first
    // ones (never half a surrogate pair) and an ellipsis, maxChars in all.
    static QString Shortened(const QString& text, qsizetype maxChars);

    QString updateURL;

protected:
    void Layout() override;
    void _CreateControls0() override;
    void AddMenuHandlers() override {}

private:
    void VersChecResWDdisableBTN_Action(QObject* button);
    void VersChecResWDdisableBTN_Open(QObject* button);
    void VersChecResWDcancBTN_Action(QObject* button);
    void VersChecResWDokBTN_Action(QObject* button);
    void Canvas1_Open(QObject* canvas);
    void Timer1_Action();
};
