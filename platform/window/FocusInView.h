// Keeps the control the keyboard is on in view in a window whose content
// scrolls (a fixed-size window larger than its screen): a focus given by
// code, by a click or by the window's opening is shown as Tab's is.
#pragma once

class QScrollArea;

namespace FocusInView {

// From now on, each time the focus moves to a control inside `area`, and
// each time the area changes size, the area scrolls to show that control.
void follow(QScrollArea* area);

} // namespace FocusInView
