#include "LoginForm.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "LoginSettings.h"

namespace {

// The console's dark theme, so that the page is one look from the login on.
const char* const kStyle = "LoginForm { background: #161b22; }"
                           "QLabel { color: #d8dde6; background: transparent; }"
                           "QLineEdit, QComboBox { color: #d8dde6; background: #1f252e; border: 1px solid #3c4656;"
                           " border-radius: 2px; padding: 3px 4px; }"
                           "QLineEdit:focus, QComboBox:focus { border-color: #3b82c4; }"
                           "QComboBox QAbstractItemView { color: #d8dde6; background: #1f252e;"
                           " selection-background-color: #3b82c4; }"
                           "QPushButton#login { color: white; background: #2f7dd1; border: none; border-radius: 3px;"
                           " padding: 6px 12px; }"
                           "QPushButton#login:hover { background: #3b8be0; }"
                           "QPushButton#login:pressed { background: #2566ad; }"
                           "QPushButton#login:disabled { color: #8a94a3; background: #2d3643; }";

} // namespace

LoginForm::LoginForm(const QString& settingsFile, QWidget* parent) : QWidget(parent), m_settingsFile(settingsFile)
{
    setObjectName(QStringLiteral("LoginForm"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(kStyle));
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("title"));
    QFont big = m_title->font();
    big.setPointSize(big.pointSize() + 6);
    big.setBold(true);
    m_title->setFont(big);
    m_server = new QLineEdit(this);
    m_server->setObjectName(QStringLiteral("server"));
    m_server->setMaxLength(255);
    m_port = new QLineEdit(this);
    m_port->setObjectName(QStringLiteral("port"));
    m_port->setMaxLength(5);
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("user"));
    m_user->setMaxLength(63);
    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("password"));
    m_password->setEchoMode(QLineEdit::Password);
    m_password->setMaxLength(63);
    m_language = new QComboBox(this);
    m_language->setObjectName(QStringLiteral("language"));
    m_language->addItem(QStringLiteral("English"), QStringLiteral("en"));
    m_language->addItem(QString::fromUtf8("中文"), QStringLiteral("zh"));
    m_login = new QPushButton(this);
    m_login->setObjectName(QStringLiteral("login"));
    m_login->setDefault(true);
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setWordWrap(true);
    m_message->setMinimumHeight(40);
    m_warning = new QLabel(this);
    m_warning->setObjectName(QStringLiteral("warning"));
    m_warning->setWordWrap(true);
    m_warning->setStyleSheet(QStringLiteral("color: #f0a030;"));
    m_warning->hide();

    m_serverLabel = new QLabel(this);
    m_portLabel = new QLabel(this);
    m_userLabel = new QLabel(this);
    m_passwordLabel = new QLabel(this);
    m_languageLabel = new QLabel(this);
    auto* fields = new QFormLayout();
    fields->addRow(m_serverLabel, m_server);
    fields->addRow(m_portLabel, m_port);
    fields->addRow(m_userLabel, m_user);
    fields->addRow(m_passwordLabel, m_password);
    fields->addRow(m_languageLabel, m_language);

    auto* box = new QWidget(this);
    m_box = box;
    box->setObjectName(QStringLiteral("loginBox"));
    box->setFixedWidth(420);
    auto* inner = new QVBoxLayout(box);
    inner->addWidget(m_title);
    inner->addSpacing(12);
    inner->addLayout(fields);
    inner->addWidget(m_login);
    inner->addWidget(m_message);
    inner->addWidget(m_warning);
    auto* outer = new QVBoxLayout(this);
    outer->addStretch(1);
    outer->addWidget(box, 0, Qt::AlignHCenter);
    outer->addStretch(2);

    // Return in any field logs in, as the button does.
    for (QLineEdit* edit : {m_server, m_port, m_user, m_password})
        connect(edit, &QLineEdit::returnPressed, this, &LoginForm::Submit);
    connect(m_login, &QPushButton::clicked, this, &LoginForm::Submit);
    connect(m_language, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this] { emit languageChanged(Language()); });

    Load();
    retranslate();
    FocusFirstEmpty();
}

void LoginForm::Load()
{
    QString damaged;
    const LoginSettings last = LoginSettings::Read(m_settingsFile, &damaged);
    m_server->clear();
    m_port->clear();
    m_user->clear();
    m_language->setCurrentIndex(0);
    Fill(last.server, last.port, last.user, last.language);
    ShowWarning(damaged);
}

void LoginForm::Fill(const QString& server, const QString& port, const QString& user, const QString& language)
{
    if (!server.isEmpty())
        m_server->setText(server.left(255));
    if (!port.isEmpty())
        m_port->setText(port.left(5));
    if (!user.isEmpty())
        m_user->setText(user.left(63));
    const int index = m_language->findData(language);
    if (index >= 0)
        m_language->setCurrentIndex(index);
}

void LoginForm::SetPassword(const QString& password)
{
    m_password->setText(password);
}

void LoginForm::ClearPassword()
{
    m_password->clear();
}

QString LoginForm::Language() const
{
    return m_language->currentData().toString();
}

void LoginForm::ShowMessage(const QString& text, bool failure)
{
    m_message->setStyleSheet(failure ? QStringLiteral("color: #ff6b6b; font-weight: bold;") : QString());
    m_message->setText(text);
}

QString LoginForm::Message() const
{
    return m_message->text();
}

void LoginForm::ShowWarning(const QString& text)
{
    m_warning->setText(text);
    m_warning->setVisible(!text.isEmpty());
}

QString LoginForm::Warning() const
{
    return m_warning->text();
}

void LoginForm::SetBusy(bool busy)
{
    m_busy = busy;
    m_login->setEnabled(!busy);
}

bool LoginForm::Submit()
{
    if (m_busy)
        return false;
    const QString server = m_server->text().trimmed();
    if (server.isEmpty()) {
        ShowMessage(tr("Enter the server's address."), true);
        m_server->setFocus();
        return false;
    }
    bool ok = false;
    const int port = m_port->text().trimmed().toInt(&ok);
    if (!ok || port < 1 || port > 65535) {
        ShowMessage(tr("The port takes a number from 1 to 65535."), true);
        m_port->setFocus();
        return false;
    }
    if (m_user->text().trimmed().isEmpty()) {
        ShowMessage(tr("Enter the user name."), true);
        m_user->setFocus();
        return false;
    }
    ShowWarning(QString());
    ShowMessage(tr("Logging in..."), false);
    m_submittedServer = server;
    m_submittedPort = QString::number(port);
    m_submittedUser = m_user->text().trimmed();
    m_submittedLanguage = Language();
    emit loginRequested(server, port, m_user->text().trimmed(), m_password->text(), Language());
    return true;
}

void LoginForm::FocusFirstEmpty()
{
    for (QLineEdit* edit : {m_server, m_port, m_user, m_password}) {
        if (edit->text().isEmpty()) {
            edit->setFocus();
            return;
        }
    }
    m_password->setFocus();
}

QRect LoginForm::FieldsArea() const
{
    return QRect(m_box->mapToGlobal(QPoint(0, 0)), m_box->size());
}

void LoginForm::Remember() const
{
    if (m_submittedServer.isEmpty())
        return;
    LoginSettings{m_submittedServer, m_submittedPort, m_submittedUser, m_submittedLanguage}.Write(m_settingsFile);
}

void LoginForm::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void LoginForm::retranslate()
{
    m_title->setText(tr("Tolva operator console"));
    m_serverLabel->setText(tr("Server"));
    m_portLabel->setText(tr("Port"));
    m_userLabel->setText(tr("User"));
    m_passwordLabel->setText(tr("Password"));
    m_languageLabel->setText(tr("Language"));
    m_login->setText(tr("Log in"));
}
