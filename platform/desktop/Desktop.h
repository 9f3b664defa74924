// Desktop side effects (standard alert, beep, opening a URL) behind one
// replaceable object, so tests can record them instead of showing them.
#pragma once

#include <QString>
#include <QUrl>

class QWidget;

class Desktop {
public:
    enum class UrlSchemes { Web, WebOrMail };

    virtual ~Desktop() = default;

    // Modal alert with one default button; kind 0 stop, 1 note, 2 caution, 3 plain.
    // An empty caption gives the system's own "OK".
    static void alert(const QString& message, const QString& explanation, int kind,
                      const QString& buttonCaption);
    // The framework's message dialog: icon 0 note, 1 caution, 2 stop, 3 question;
    // one action button with the caption. Modal; which button closed it is not told.
    static void messageDialog(int icon, const QString& actionCaption, const QString& message,
                              const QString& explanation);
    // The question before text the user typed in `window` is thrown away:
    // "Discard" and "Cancel" as the desktop words them, Cancel the default
    // and Escape's. The question is a child of that window, shown over it.
    // True when the user chose Discard.
    static bool confirmDiscard(QWidget* window, const QString& message, const QString& explanation);
    static void beep();
    // Opens url in the web browser (or the mail program, when allowed) only when
    // it parses as one of the allowed schemes; false when refused or not opened.
    static bool openUrl(const QString& url, UrlSchemes allowed = UrlSchemes::Web);
    static bool isAllowedUrl(const QString& url, UrlSchemes allowed = UrlSchemes::Web);

    // The program's name, which every alert and message dialog carries in
    // its title, never the executable's. Empty gives the desktop's default.
    static void setAlertTitle(const QString& title);
    static QString alertTitle();
    // The title of an alert of `kind` (as alert()'s), of a message dialog
    // with `icon` (as messageDialog()'s) and of the discard question: what
    // the box is, then the program's name ("Error — English-Spanish Dictionary").
    static QString alertTitleFor(int kind);
    static QString dialogTitleFor(int icon);
    static QString discardTitle();

    // Puts desktop in place of the real one; nullptr brings the real one back.
    static void setForTesting(Desktop* desktop);
    static Desktop* current();

protected:
    virtual void showAlert(const QString& message, const QString& explanation, int kind,
                           const QString& buttonCaption) = 0;
    virtual void showMessageDialog(int icon, const QString& actionCaption, const QString& message,
                                   const QString& explanation) = 0;
    virtual bool askDiscard(QWidget* window, const QString& message, const QString& explanation) = 0;
    virtual void doBeep() = 0;
    virtual bool showUrl(const QUrl& url) = 0;
};
