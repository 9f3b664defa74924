// AboutBox: the About window: the edition's picture with a hidden link to the
// maker's site over it, the version line, the maker's notice, Credits and OK.
#pragma once

#include "app/AppLog.h"
#include "platform/window/Window.h"

class QPixmap;

class AboutBox : public Window
{
    Q_OBJECT
public:
    const QLoggingCategory& LogCategory() const override { return lcApp(); }
    // The open About window, or a new one.
    static AboutBox* Instance() { return Window::Instance<AboutBox>(); }

    // The maker's one-line notice under the picture (a fixed text, not localized).
    static QString NoticeText();

protected:
    // Where the variants of the window differ.
    struct Variant
    {
        int height;
        const QPixmap* canvasPicture;
        bool canvasOpens;
        int buttonsLeft;   // OKBTN; CreditsBTN sits 111 to its left
        int buttonsTop;
        int noticeTop;
    };

    void Layout() override;
    void _CreateControls0() override;
    void AddMenuHandlers() override {}
    void Event_Open() override;

    void Canvas1_Open(QObject* canvas);
    void OKBTN_Action(QObject* button);
    void CreditsBTN_Action(QObject* button);
    void text_Open(QObject* label);
    bool UrlTolvek_MouseDown(QObject* link);
    void UrlTolvek_MouseEnter(QObject* link);
    void UrlTolvek_MouseExit(QObject* link);

    virtual Variant Design() const;
    // Controls the variant adds after UrlTolvek: this edition's notice of
    // the sources of its dictionaries.
    virtual void CreateExtraControls();
};
