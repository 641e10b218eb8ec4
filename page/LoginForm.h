#pragma once
// The page's login form: server address, port, user, password and language.
// The address, port, user and language of the last login are remembered in a
// settings file; the password never is.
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

    // Fills the fields; an empty value keeps what the field holds.
    void Fill(const QString& server, const QString& port, const QString& user, const QString& language);
    void SetPassword(const QString& password);
    void ClearPassword();
    QString Language() const;
    void ShowMessage(const QString& text, bool failure);
    QString Message() const;
    // While a login runs the form takes no second one.
    void SetBusy(bool busy);
    bool IsBusy() const { return m_busy; }
    // Checks the fields and asks for the login (loginRequested); false with
    // the reason shown in the form.
    bool Submit();
    // Puts the cursor in the first empty field (the password when the rest is remembered).
    void FocusFirstEmpty();
    // Keeps the address, port, user and language for the next start.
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
    bool m_busy = false;
};
