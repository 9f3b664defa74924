// Localized text constants: one function per visible text, looked up by key
// "Locales.<name>" in the interface language, English when no translation exists.
#pragma once

#include <QString>

namespace Locales {

// The interface language's text for key in a translation context, english
// where no translator knows the key: every localized text goes through it.
QString translated(const char* context, const char* key, const char16_t* english);

// Menu bar and Window menu
QString kMENUApple();
QString kMENUfile();
QString kMENUFileCheckUpdates();
QString kMENUFileClose();
QString kMENUFileQuit();
QString kMENUEdit();
QString kMENUEditUndo();
QString kMENUEditCut();
QString kMENUEditCopy();
QString kMENUEditPaste();
QString kMENUEditClear();
QString kMENUEditSelectAll();
QString kMENUEditSpeak();
QString kMENUEditFind();
QString kMENUEditFindAgain();
QString kMENUEditPreferences();
QString kMENUEditFindClipboard();
QString kMENUHelpManual2();
QString kMENUFileVisitUs();
QString klabelmenuwindow0();
QString klabelmenuwindow2();
QString klabelmenuwindowIconize();
QString klabelmenuwindow1();
QString klabelmenuwindow3();

// Main window and result text
QString kMainWDFindWordsThatLABEL();
QString kMainWDkindOfSearchPOP1();
QString kMainWDkindOfSearchPOP2();
QString kMainWDkindOfSearchPOP3();
QString kMainWDChooseDictFileLABEL();
QString kMainWDchooseDictFilePOP1();
QString kMainWDchooseDictFilePOP4();
QString kMainWDchooseDictFilePOP2();
QString kMainWDchooseDictFilePOP3();
QString kMainWDFindBTN();
QString kMainWDFoundLABEL();
QString kMainWDFoundTooManyLABEL();
QString kMainWDBackRecent();
QString kMainWDForwardRecent();
QString kMainWDSpeakHELPTAG();
// The dimmed Speak button's tooltip: why it is dimmed.
QString kMainWDSpeakUnavailableHELPTAG();
QString kMainWDFindClipboardHELPTAG();
QString kMainWDCollapseHELPTAG();
QString kMainWDIconizeTAG();
QString kMainWindowSpeakErrorTEXT();
QString kMainWindowSpeakErrorExplanation();
QString kGoogleSearch();
QString kGoogleImagesSearch();
// An address no program could be started for; "%u" is the address.
QString kAddressNotOpenedMessage();
QString kAddressNotOpenedExplanation();

// Find window and dictionary selection window
QString FindWDTITLE();
QString FindWDFindBUTTON();
QString FindWDCancelBUTTON();
QString kSelectDictionariesWDTITLE();
QString kSelectDictionariesWDSelectAllLABEL();
QString kSelectDictionariesWDDeselectAllLABEL();
QString kSelectDictionariesWDOkLABEL();
QString kSelectDictionariesWDCancelLABEL();

// About and Credits windows
QString kAboutBoxWDTITLE();
QString kAboutBoxWDDefaultBUTTON();
QString kAboutBoxWDcreditsBTN();
QString kAboutBoxWDCopryrightTEXT();
QString OurSiteURL();
QString kCreditsWDtitle();
QString kCreditsWDokBTN();
QString kCreditsWDcreditsTEXT();
QString kCreditsWDdataTEXT();
QString kAboutBoxWDdataTEXT();
QString kCreditsWDcreditsTEXTJE();

// Preferences window
QString kPreferencesWDTitle();
QString kPrefWDTextOptionsGRP();
QString kPrefWDSpeechGRP();
QString kPrefWDVersionGRP();
QString kPrefWDShowTextAsTEXT();
QString kPrefWDShowTextSizeTEXT();
QString kPrefWDVoiceLABEL();
QString kPrefWDSpeedLABEL();
QString kPrefWDTryBTN();
QString kPrefWDAllowCHK();
QString kPrefWDDescriptTEXT();
QString kPrefWDCheckBTN();
QString kPrefWDStatusTEXT();
QString kPrefWDLastCheckTEXT();
QString kPrefWDLastCheckPrefixTEXT();
QString kPrefWDNeverUpdatedTEXT();
QString kVersChecResWDrestoreBTN();
QString kPrefWDSaveBTN();
QString kPrefWDCancelBTN();

// Update checking
QString kPrefWDErrMsg1TEXT();
QString kPrefWDErrMsg2TEXT();
QString kPrefWDErrMsg3TEXT();
QString kPrefWDErrMsg4TEXT();
QString kPrefWDErrMsg5TEXT();
QString kPrefWDErrMsg6TEXT();
QString kPrefWDErrMsg7TEXT();
QString kPrefWDErrMsg8TEXT();
QString kMENUFileCheckUpdatesErrorTEXT2();
QString kMENUFileCheckUpdatesNoUpdatesTEXT();
QString kMENUFileCheckUpdatesErrorTEXT();
QString kMessageAlertSendEmail();
QString kExplanationAlertSendEmail();
// The suggestion mailbox look-up's other failures (the connection was made, or refused as untrusted).
QString kRecipientNotTrustedMessage();
QString kRecipientNotTrustedExplanation();
QString kRecipientNoMailboxMessage();
QString kRecipientNoMailboxExplanation();
QString kRecipientBadMailboxMessage();
QString kRecipientBadMailboxExplanation();
QString kRecipientTimedOutMessage();
QString kRecipientTimedOutExplanation();
QString kRecipientDroppedMessage();
QString kRecipientDroppedExplanation();
QString kVersChecResWDTitle();
QString kVersChecResWDokBTN();
QString kVersChecResWDcancBTN();
QString kVersChecResWDdisableBTN();

// Entry-suggestion windows
QString kNewModifyEntryWDTitle();
QString kModifyEntryWDTitle();
QString kNewModifyEntryWDLabel1();
QString kNewModifyEntryWDWordLabel1();
QString kNewModifyEntryWDTranslateLabel1();
QString kNewModifyEntryWDTranslateLabel1bis();
QString kNewModifyEntryWDTranslateLabel1tris();
QString kNewModifyEntryWDWordLabelSpanish();
QString kNewModifyEntryWDTranslateLabelEnglish();
QString kNewModifyEntryWDKeysLabel();
QString kNewModifyEntryWDKeysInfo();
QString kNewModifyEntryWDAbbreviations();
QString kNewModifyEntryWDSubmitButton();
QString kNewModifyEntryWDCancelButton();
QString kNewModifyEntryWDButton1();
QString kNewModifyEntryWDButton2();
QString kNewEntryWDexampleBTNCaption();
QString kNewEntryWDAlertMessage();
QString kconstantAmericanSlang();
QString kconstantInternet();
QString kconstantIngleseCommerciale();
QString kUnfoundTITLE();
QString kUnfoundedWordsClearListBTN();
QString kBuildDBWDRecordLABEL();
QString kSuggestionNotSentMessage();
QString kSuggestionNotSentExplanation();
// Closing or quitting with a suggestion typed and not sent.
QString kDiscardSuggestionMessage();
QString kDiscardSuggestionExplanation();
// %1 the mail command; %2 its time limit in seconds.
QString kMailProgramMissingExplanation();
QString kMailProgramTimedOutExplanation();
QString kSuggestionNotSentAtQuitExplanation();
// %1 the program's name.
QString kRunningCopyNoAnswerMessage();
QString kClipboardNoAnswerMessage();
QString kClipboardNoAnswerExplanation();
QString kRunningCopyNoAnswerExplanation();
QString kModifyEntryLinkLABEL();
QString kModifyEntryLinkTEXT();

// Language names and application name
QString kLangItalian();
QString kLangEnglish();
QString kLangSpanish();
QString kLangGerman();
QString kLangJapanese();
QString kNameDictionary();
QString kNameDictionaryJE();
QString kLangCurrent();
QString kLangCurrent2();

// Start-up and file errors
QString kSorryValentinaWasNotInitializedTEXT();
QString kSorryValentinaWasNotInitializedTEXT2();
QString kSorryValentinaWasNotInitializedBTN();
QString kSorryNoAvailableDictsQuitBTN();
QString kErrorPref();
// The settings were saved; only their backup copy (named in the explanation) was not.
QString kPrefsBackupNotMadeTEXT();
// The links panel's files could not be made (the reason in the explanation).
QString kLinksNotMadeTEXT();

} // namespace Locales
