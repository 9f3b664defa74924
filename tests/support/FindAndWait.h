// "Type a word, press Find, wait for the result": how most main-window tests
// start a look-up, in one place.
#pragma once

#include "mainwindow/MainWindow.h"
#include "tests/support/MainWindowProbe.h"
#include "ui/SelectAllEditField.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// How Find is pressed: the window's handler, a click on the button, or
// Return in the search field (the last two type the word key by key).
enum class FindBy { Handler, Click, Return };

// Puts word into the search field, presses Find and waits for the look-up's
// final steps; false when they did not come within ten seconds.
inline bool FindAndWait(MainWindow* window, const QString& word, FindBy by = FindBy::Handler)
{
    QSignalSpy done(window, &MainWindow::lookUpFinished);
    if (by == FindBy::Handler) {
        window->FindWordFLD()->setText(word);
        window->FindBTN_Action();
    } else {
        QLineEdit* field = window->FindWordFLD()->lineEditor();
        field->clear();
        QTest::keyClicks(field, word);
        if (by == FindBy::Return)
            QTest::keyClick(field, Qt::Key_Return);
        else
            QTest::mouseClick(probe(window).FindBTN(), Qt::LeftButton);
    }
    return done.wait(10000);
}
