#pragma once
// The operator's window, standing where the platform's web page stands: the
// login form until the console is ready, then the menu of modules beside the
// control; it answers the control's events as the page does.
#include <QString>
#include <QTranslator>
#include <QVariantList>
#include <QWidget>
#include <functional>

class LoginForm;
class PageMenu;
class QLabel;
class QStackedWidget;
class QTimer;

class PageWindow : public QWidget {
    Q_OBJECT
public:
    // call: a method of the control with its arguments (as the page's script
    // calls it); canShow: whether UiMainCall(type) has a module in this build.
    using CallFn = std::function<int(const QString& method, const QVariantList& args)>;
    using CanShowFn = std::function<bool(int callType)>;
    PageWindow(CallFn call, CanShowFn canShow, const QString& settingsFile, QWidget* parent = nullptr);
    ~PageWindow() override;

    // Puts the control beside the menu; the window hands it back at its end.
    void SetControl(QWidget* control);
    // Folder of the language folders (Language_zh, Language_en) with the page's texts.
    void SetTranslationFolder(const QString& folder);
    LoginForm* Form() const { return m_form; }
    PageMenu* Menu() const { return m_menu; }
    bool IsConsoleShown() const;
    QString Notice() const;
    // The connection state shown above the console ("Central server lost,
    // reconnecting..."), empty while connected.
    QString ConnectionState() const;

    // An event of the control; the page answers it once the event has returned.
    void OnPageEvent(const QString& name, const QVariantList& args);
    // A text of the control's progress window; failure: the login failed.
    // flag: 0 a step, 1 a failure, 2 a warning that holds for the login.
    void OnProgress(const QString& text, int flag);
    // Fills the form and presses Login.
    void LoginWith(const QString& server, int port, const QString& user, const QString& password,
                   const QString& language);
    // The control showed the module of callType (UiMainCall from a line or a
    // script): its menu entry becomes the marked one.
    void NoteModuleShown(int callType);
    // Clicks the menu entry of that English text; false with the reason.
    bool ClickMenu(const QString& english, QString* error);
    // Saves the window as shown (PNG); false with the reason.
    bool SaveScreenshot(const QString& path, QString* error);

signals:
    // The operator closed the window: the page, and with it the session, ends.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Moves the control's progress window clear of the login form's fields and status line.
    void placeProgress(QWidget* panel) const;
    void handleEvent(const QString& name, const QVariantList& args);
    void handleProgress(const QString& text, int flag);
    // A status text of the login component while the console is shown.
    void handleConsoleProgress(const QString& text);
    void loadTranslation(const QString& language);
    void login(const QString& server, int port, const QString& user, const QString& password, const QString& language);
    void showModule(int callType);
    void showConsole();
    void showLoginForm(const QString& message, bool failure);
    void logout();
    void showNotice(const QString& text);
    void showConnectionLost(bool lost);

    // switchMenu value of the control when the central server is lost.
    static const int kCmsLost = -2;

    CallFn m_call;
    CanShowFn m_canShow;
    QStackedWidget* m_pages;
    LoginForm* m_form;
    QWidget* m_console;
    PageMenu* m_menu;
    QWidget* m_controlArea;
    QWidget* m_control = nullptr;
    QLabel* m_notice;
    QLabel* m_connection;
    QTimer* m_noticeTimer;
    bool m_loggingIn = false;
    bool m_soundWithCount = false; // an EnbaleAlarmSound since the last UpdateAlarmCount
    QString m_translationFolder;
    QTranslator m_translator;
};
