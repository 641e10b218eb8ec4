#pragma once
// The page's login form: server address, port, user, password and language.
// The address, port, user and language of the last login are remembered in a
// settings file; the password never is.
#include <QRect>
#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class LoginForm : public QWidget {
    Q_OBJECT
public:
    // settingsFile: where the last login's fields are kept (created when missing).
    explicit LoginForm(const QString& settingsFile, QWidget* parent = nullptr);

    // Fills the address, port, user and language with those of the settings
    // file (a field it leaves out is emptied, an unknown language is the
    // first) and warns of a damaged file.
    void Load();
    // Fills the fields; an empty value keeps what the field holds.
    void Fill(const QString& server, const QString& port, const QString& user, const QString& language);
    void SetPassword(const QString& password);
    void ClearPassword();
    QString Language() const;
    void ShowMessage(const QString& text, bool failure);
    QString Message() const;
    // A warning that stays until the next login is asked for.
    void ShowWarning(const QString& text);
    QString Warning() const;
    // While a login runs the form takes no second one.
    void SetBusy(bool busy);
    bool IsBusy() const { return m_busy; }
    // Checks the fields and asks for the login (loginRequested); false with
    // the reason shown in the form.
    bool Submit();
    // Puts the cursor in the first empty field (the password when the rest is remembered).
    void FocusFirstEmpty();
    // The fields, the button and the status line, in screen coordinates.
    QRect FieldsArea() const;
    // Keeps the address, port, user and language of the last Submit for the
    // next start (called once that login has succeeded).
    void Remember() const;

signals:
    void loginRequested(QString server, int port, QString user, QString password, QString language);
    void languageChanged(QString language);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    QString m_settingsFile;
    QLabel* m_title;
    QLabel* m_serverLabel;
    QLabel* m_portLabel;
    QLabel* m_userLabel;
    QLabel* m_passwordLabel;
    QLabel* m_languageLabel;
    QLineEdit* m_server;
    QLineEdit* m_port;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QComboBox* m_language;
    QPushButton* m_login;
    QLabel* m_message;
    QLabel* m_warning;
    QWidget* m_box;
    bool m_busy = false;
    // What the last Submit asked for (the fields may change while it runs).
    QString m_submittedServer;
    QString m_submittedPort;
    QString m_submittedUser;
    QString m_submittedLanguage;
};
