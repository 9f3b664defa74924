// DialogKeys: which button a Return or an Escape reaching the window presses.
#include "platform/window/DialogKeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace {

bool Pressable(const QAbstractButton* button)
{
    return button && button->isVisible() && button->isEnabled();
}

// A push or tool button with the focus: a check box or a radio button
// leaves Return to the default button, as in a dialog.
QAbstractButton* FocusedButton(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    if (auto* push = qobject_cast<QPushButton*>(focus))
        return push;
    return qobject_cast<QToolButton*>(focus);
}

QPushButton* DesignButton(QWidget* content, const char* role)
{
    const auto buttons = content->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->property(role).toBool() && Pressable(button))
            return button;
    }
    return nullptr;
}

} // namespace

namespace DialogKeys {

bool Press(QWidget* window, QWidget* content, const QKeyEvent* event)
{
    // The keypad's Enter comes with the keypad modifier.
    if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool escape = event->key() == Qt::Key_Escape;
    if (!enter && !escape)
        return false;
    if (enter) {
        // A focused button that is not the default leaves Return to its
        // window; it is still the one the user means.
        if (QAbstractButton* focused = FocusedButton(window)) {
            if (Pressable(focused))
                focused->click();
            return true;
        }
    }
    QPushButton* button = DesignButton(content, enter ? "defaultButton" : "cancelButton");
    if (!button)
        return false;
    button->click();
    return true;
}

} // namespace DialogKeys
