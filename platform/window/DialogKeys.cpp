// DialogKeys: which button a Return or an Escape reaching the window presses.
#include "platform/window/DialogKeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

namespace {

// Shown with its window (the window itself may not show yet) and enabled.
bool Pressable(const QAbstractButton* button)
{
    return button && button->isVisibleTo(button->window()) && button->isEnabled();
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

// The control that takes the keys when the window becomes active.
QWidget* OpeningFocus(QWidget* window)
{
    if (QWidget* focus = window->focusWidget())
        return focus;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(window))
            return w;
    }
    return nullptr;
}

} // namespace

namespace DialogKeys {

void FocusDefaultFirst(QWidget* window, QWidget* content)
{
    QPushButton* byDefault = DesignButton(content, "defaultButton");
    if (!byDefault || byDefault->focusPolicy() == Qt::NoFocus)
        return;
    QWidget* first = OpeningFocus(window);
    if (first != byDefault && qobject_cast<QPushButton*>(first))
        byDefault->setFocus(Qt::OtherFocusReason);
}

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
