// AfterFirstPaint: runs some work once, at the event loop's turn after a
// widget first paints, so work its paint does not need waits until the
// user sees something.
#pragma once

#include <functional>

class QWidget;

void AfterFirstPaint(QWidget* widget, std::function<void()> work);
