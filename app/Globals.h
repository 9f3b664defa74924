// Globals: the application-wide variables set by the start-up, and the names
// of the shared helpers, which live in the folder of their concern (matches
// next to RegEx, text and popups in ui/, numbers in platform/core/Val.h).
// Folders below app/ call those directly and get the variables they need
// through their window's context; only app/ uses this header.
#pragma once

#include "platform/core/FindAllMatches.h"
#include "platform/core/Val.h"
#include "platform/speech/VoiceIndex.h"
#include "prefs/PrefStringArray.h"
#include "prefs/PrefsIntArray.h"
#include "ui/EditionTexts.h"
#include "ui/FormatString.h"
#include "ui/SortedPopup.h"

#include <QColor>
#include <QString>
#include <memory>

class CheckPlugins;

namespace Globals {

// Selected dictionaries' record IDs (empty = all) and the words not found;
// on a later run these are the very objects the preferences store holds.
// The main window reads the selection through MainWindowContext::seldict2.
extern std::shared_ptr<PrefsIntArray> seldict2;
extern std::shared_ptr<PrefStringArray> unfoundWord;
extern QString kStartupFileNAME;
// Keeps the post-start-up refresh alive; its owner creates it.
extern std::shared_ptr<CheckPlugins> tCheckplugins;
// The result colours; the main window gets them in its context.
extern QColor colBlue;
extern QColor colGreen;
// ExampleVisible (the example window is shown) is ExampleWD::OpenInstance()
// != nullptr: the suggestion windows alone set and read it.
// valueAbbrevation (links panel open) belongs to the main window, whose links
// panel writes it and whose closing stores it: MainWindowContext::valueAbbrevation.

using EditionTexts::kAppType2;
using EditionTexts::kLangVersion;

void setBaseColors();

using ::FormatString;
using ::FindAllMatches;
using ::getVoiceIndex;
using SortedPopup::SortedInsert;
using SortedPopup::SearchWithListSorted;
using SortedPopup::Search;
using ::CInt;

} // namespace Globals
