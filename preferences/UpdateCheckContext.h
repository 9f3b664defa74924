// What the update checks take from the application object: its store, its
// edition's identity, its update timer, the clock and the results window.
// The application fills it at start-up; tests fill their own.
#pragma once

#include "preferences/CheckUnderWay.h"

#include <QString>
#include <functional>

class Cron;
class QPixmap;
class TolvekPrefs;

struct UpdateCheckContext
{
    TolvekPrefs* prefs = nullptr;  // `App.prefs`
    Cron* CheckTimer = nullptr;    // `App.CheckTimer`
    QString ApplicationName;       // of `App.AppType`
    QString versionCheckingTag;
    QString version;
    // The current moment in the store's Date seconds; empty = the system clock.
    std::function<double()> now;
    // Shows the update results window and returns once it has closed; empty =
    // the real VersionCheckResultsWD.
    std::function<void(const QString& url, const QString& title, const QString& text)> showResults;
    // The project's pictures by accessor name ("Icona_Italiano", "AppIconMask",
    // "UpdateIcon1", "UpdateIcon2"): the same object at every call, or null.
    std::function<QPixmap*(const QString& name)> picture;

    static UpdateCheckContext& current();

    double Now() const;
    // Stores the current moment under "LastUpdateCheck".
    void StampLastUpdateCheck() const;
    // `unasked`: for the daily check, whose window must not take keys typed
    // for another one; it does not wait for the window to close. closed is
    // called once the window has gone.
    void ShowResults(const QString& url, const QString& title, const QString& text, bool unasked = false,
                     const std::function<void()>& closed = {}) const;
    // A menu or background check's newer version: stamp, show the results
    // window, and only once it has closed end the check.
    void AnnounceUpdate(const QString& url, const QString& title, const QString& text, CheckUnderWay check,
                        bool unasked = false) const;
    QPixmap* Picture(const QString& name) const { return picture ? picture(name) : nullptr; }
};
