// PreferencesWD: the preferences window. A toolbar of three pages (General:
// the result font and size; Speech: voice and rate; Updates: automatic
// checking and Check Now) over a page panel, and Restore, Cancel and OK.
// The pages show and edit; only OK stores and applies.
#pragma once

#include "preferences/PreferencesLog.h"
#include "platform/window/Canvas.h"
#include "platform/window/ControlsOff.h"
#include "platform/window/Window.h"
#include "preferences/PreferencesContext.h"
#include "ui/AccKeyActionStaticText.h"

#include <QLabel>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QSlider;
class QToolBar;
class ChasingArrows;
class PagePanel;
class SpeechChannelMBS;
class VersionCheckClass;

class PreferencesWD : public Window
{
    Q_OBJECT
public:
    const QLoggingCategory& LogCategory() const override { return lcPreferences(); }
    // Pages of `Panel`.
    enum Page { General = 0, Speech = 1, Updates = 2 };

    // Control arrays: each member knows its index.
    class text : public QLabel
    {
    public:
        int Index() const { return property("Index").toInt(); }
    };
    // The preview's sunken box: fill, then a dark top-left and a light
    // bottom-right border.
    class PreviewRECT : public Canvas
    {
    public:
        PreviewRECT();
        int Index() const { return property("Index").toInt(); }
        QColor FillColor = Qt::white;
        QColor TopLeftColor = Qt::black;
        QColor BottomRightColor = Qt::black;
        int BorderWidth = 1;
    };
    class PreviewTEXT : public QLabel
    {
    public:
        int Index() const { return property("Index").toInt(); }
    };
    class AccKeyTEXT : public AccKeyActionStaticText
    {
    public:
        int Index() const { return property("Index").toInt(); }
    };

    // The open preferences window, or a new one.
    static PreferencesWD* Instance() { return Window::Instance<PreferencesWD>(); }
    // Whether a preferences window is open now (none is made to find out).
    static bool IsOpenNow();

    // What windows built from now on take from the application.
    static void SetRunContext(const PreferencesContext& context);
    static const PreferencesContext& RunContext();

    PreferencesWD();
    ~PreferencesWD() override;

    PreferencesContext context;

    // The Try button's channel: the last Try's, none after a failed one.
    std::shared_ptr<SpeechChannelMBS> TestVoice;

    // Shows the window modally; the page is the stored one, whatever `panel`.
    void showWithPanel(int panel);
    // Shows the window on `page` as its toolbar button would, the button
    // pushed and the keys on the page's first control.
    void ShowPage(Page page);

    // Handlers, bound by name to their controls.
    void PrefToolbar_Open();
    void PrefToolbar_Action(const QString& itemName);
    void Panel_Open();
    void Panel_Change();
    void FontsPOPUP_Change();
    void SizePOPUP_Change();
    void PreviewRECT_Open();
    void SpeechSpeedNOTCH_Paint(QPainter& g);
    void TryBTN_Action();
    void CheckBTN_Action();
    void UpdateCheck_CallError(int code);
    void UpdateCheck_CallUpdateAvailable();
    void RestoreButton_Open();
    void RestoreButton_Action();
    void CancelBTN_Action();
    void SaveBTN_Action();

    void LoadInitialSpeechPref();
    void UpdateTextPreview();
    void RefreshControls();

    // Controls.
    QToolBar* PrefToolbar() const { return m_PrefToolbar; }
    PagePanel* Panel() const { return m_Panel; }
    VersionCheckClass* UpdateCheck() const { return m_UpdateCheck; }

protected:
    void Layout() override;
    void _CreateControls0() override;
    void AddMenuHandlers() override {}
    void Event_Open() override;
    void Event_Activate() override;
    void Event_Close() override;

private:
    void SetupBindings();
    // The General page's fonts and sizes, the first time the page is on view.
    void fillGeneralPage();
    // The font row to select for `wanted`: it, else the family the result is
    // drawn in for it, else "Baskerville", else the system's default family
    // (-1 only while the list is empty). A row standing in for a family that
    // is not installed is remembered, so OK on it keeps that family's name.
    int fontRowFor(const QString& wanted);
    // The page controls of the Updates page while the page's own check runs.
    void setChecking(bool checking);
    // The selected row of the voice list, -1 when none is.
    int selectedVoiceRow() const;
    void storeVoice();
    void storeFont();

    VersionCheckClass* m_UpdateCheck = nullptr;
    QToolBar* m_PrefToolbar = nullptr;
    PagePanel* m_Panel = nullptr;
    QComboBox* m_FontsPOPUP = nullptr;
    // The row shown for a stored family that is not installed, and that family.
    QString m_fontStandIn, m_fontStoodFor;
    QComboBox* m_SizePOPUP = nullptr;
    PreviewTEXT* m_PreviewTEXT = nullptr;
    QListWidget* m_SpeechVoicesLIST = nullptr;
    QSlider* m_SpeechSpeedSLIDE = nullptr;
    QCheckBox* m_AllowCHK = nullptr;
    QLabel* m_LastCheckTEXT = nullptr;
    ChasingArrows* m_ChasingArrows1 = nullptr;
    QPushButton* m_CheckBTN = nullptr;
    QPushButton* m_RestoreButton = nullptr;
    QPushButton* m_CancelBTN = nullptr;
    QPushButton* m_SaveBTN = nullptr;
    QPushButton* m_TryBTN = nullptr;
    bool m_checking = false;
    ControlsOff m_checkingOff;   // the controls a running check turns off
};
