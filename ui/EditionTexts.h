// The localized edition constants: the edition code and the English name of
// the interface language (which names the link files' language folder).
#pragma once

#include <QString>

namespace EditionTexts {

// Looked up in the translation context "Globals", English-edition defaults.
QString kAppType2();      // "es902"
QString kLangVersion();   // "English"

} // namespace EditionTexts
