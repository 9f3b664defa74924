// Menu handlers bound by item name on the application object, a window or a
// control, and each owner's part of the menu-enabling pass.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace MenuHandlers {

// A handler returns true when it handled the command (the search stops there).
using Handler = std::function<bool()>;

// Binds `itemName` on `owner`; the application's handlers use the
// QCoreApplication instance as owner. A later binding of the same name replaces it.
void Add(QObject* owner, const QString& itemName, Handler handler);
// Unbinds `itemName` on `owner`; an owner that outlives what its handlers
// capture (the application object) removes them itself.
void Remove(QObject* owner, const QString& itemName);
// The owner's handler of `itemName`, or an empty function.
Handler Find(const QObject* owner, const QString& itemName);

// The owner's EnableMenuItems event (a control's or the application's).
void SetEnabler(QObject* owner, std::function<void()> enableMenuItems);
std::function<void()> FindEnabler(const QObject* owner);

} // namespace MenuHandlers
