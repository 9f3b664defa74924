// The keyboard's place shows on every control that takes it, and never
// looks like something else: a text area or a list (an empty one too) draws
// its frame in the highlight colour while it has the keys, and a push button
// with the keys shows a dashed rectangle inside, so a focused Cancel does
// not take on the default button's outline.
#pragma once

namespace FocusCues {

// Puts the cues over the application's style in use, unless they are on it already.
void Install();

} // namespace FocusCues
