#include "PageWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "LoginForm.h"
#include "PageMenu.h"
#include "PageMenuTable.h"

PageWindow::PageWindow(CallFn call, CanShowFn canShow, const QString& settingsFile, QWidget* parent)
    : QWidget(parent), m_call(std::move(call)), m_canShow(std::move(canShow))
{
    setObjectName(QStringLiteral("PageWindow"));
    setWindowTitle(tr("Tolva operator console"));
    m_pages = new QStackedWidget(this);
    m_form = new LoginForm(settingsFile, m_pages);
    m_console = new QWidget(m_pages);
    m_menu = new PageMenu(m_console);
    m_controlArea = new QWidget(m_console);
    m_controlArea->setObjectName(QStringLiteral("controlArea"));
    auto* area = new QVBoxLayout(m_controlArea);
    area->setContentsMargins(0, 0, 0, 0);
    auto* console = new QHBoxLayout(m_console);
    console->setContentsMargins(0, 0, 0, 0);
    console->setSpacing(0);
    console->addWidget(m_menu);
    console->addWidget(m_controlArea, 1);
    m_pages->addWidget(m_form);
    m_pages->addWidget(m_console);

    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setStyleSheet(QStringLiteral("background: #fff4c2; color: #333; padding: 4px 10px;"));
    m_notice->setWordWrap(true);
    m_notice->hide();
    m_noticeTimer = new QTimer(this);
    m_noticeTimer->setSingleShot(true);
    connect(m_noticeTimer, &QTimer::timeout, m_notice, &QLabel::hide);

    // Shown from the loss of the central server until the console is ready again.
    m_connection = new QLabel(this);
    m_connection->setObjectName(QStringLiteral("connectionState"));
    m_connection->setStyleSheet(
        QStringLiteral("background: #c62828; color: white; font-weight: bold; padding: 4px 10px;"));
    m_connection->hide();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_connection);
    layout->addWidget(m_pages, 1);
    layout->addWidget(m_notice);

    connect(m_form, &LoginForm::loginRequested, this, &PageWindow::login);
    connect(m_menu, &PageMenu::entryClicked, this, &PageWindow::showModule);
    connect(m_menu, &PageMenu::logoutClicked, this, [this] {
        logout();
        showLoginForm(QString(), false);
    });
    connect(m_menu, &PageMenu::soundClicked, this, [this] {
        m_call(QStringLiteral("CloseAlarmSound"), {});
        m_menu->ShowSound(false);
    });
    connect(m_form, &LoginForm::languageChanged, this, &PageWindow::loadTranslation);
    m_menu->Refresh(m_canShow);
    // The control's progress window is a window of its own, centred on the
    // screen where it would cover the form: it is placed when it shows.
    qApp->installEventFilter(this);
}

PageWindow::~PageWindow()
{
    qApp->removeEventFilter(this);
    // The control belongs to whoever created it, not to the window.
    if (m_control)
        m_control->setParent(nullptr);
}

bool PageWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->objectName() == QLatin1String("ProgressPanel") && isVisible() &&
            !IsConsoleShown())
            placeProgress(widget);
    }
    return QWidget::eventFilter(watched, event);
}

void PageWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void PageWindow::placeProgress(QWidget* panel) const
{
    const QRect form = m_form->FieldsArea();
    const QRect frame = panel->frameGeometry();
    const QRect screen = (panel->screen() ? panel->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    const int gap = 16;
    QPoint at(form.center().x() - frame.width() / 2, form.bottom() + 1 + gap);
    // Below the form when it fits on the screen, else above it, else beside it.
    if (at.y() + frame.height() > screen.bottom() + 1) {
        at.setY(form.top() - gap - frame.height());
        if (at.y() < screen.top()) {
            at = QPoint(form.right() + 1 + gap, form.top());
            if (at.x() + frame.width() > screen.right() + 1)
                at.setX(form.left() - gap - frame.width());
        }
    }
    at.setX(qBound(screen.left(), at.x(), qMax(screen.left(), screen.right() + 1 - frame.width())));
    at.setY(qBound(screen.top(), at.y(), qMax(screen.top(), screen.bottom() + 1 - frame.height())));
    panel->move(at); // a window's position is its frame's
}

void PageWindow::SetControl(QWidget* control)
{
    m_control = control;
    if (!control)
        return;
    m_controlArea->layout()->addWidget(control);
    control->show();
}

void PageWindow::SetTranslationFolder(const QString& folder)
{
    m_translationFolder = folder;
    loadTranslation(m_form->Language());
}

void PageWindow::loadTranslation(const QString& language)
{
    if (m_translationFolder.isEmpty())
        return;
    QCoreApplication::removeTranslator(&m_translator);
    const QString folder = m_translationFolder + QStringLiteral("/Language_") + language;
    if (m_translator.load(QStringLiteral("TolvaPage_") + language, folder))
        QCoreApplication::installTranslator(&m_translator);
    setWindowTitle(tr("Tolva operator console"));
}

bool PageWindow::IsConsoleShown() const
{
    return m_pages->currentWidget() == m_console;
}

QString PageWindow::Notice() const
{
    return m_notice->isHidden() ? QString() : m_notice->text();
}

void PageWindow::OnPageEvent(const QString& name, const QVariantList& args)
{
    // The control emits its events from inside its own work (the login's
    // completion, a deleted user): the page answers after it has returned.
    QMetaObject::invokeMethod(
        this, [this, name, args] { handleEvent(name, args); }, Qt::QueuedConnection);
}

void PageWindow::handleEvent(const QString& name, const QVariantList& args)
{
    const int value = args.isEmpty() ? 0 : args.first().toInt();
    if (name == QLatin1String("switchMenu") && value == kCmsLost) {
        if (IsConsoleShown())
            showConnectionLost(true);
        return;
    }
    if (name == QLatin1String("switchMenu")) {
        if (value == -1)
            showConnectionLost(false);
        int entry = MenuOfSwitch(value);
        if (entry == -2)
            return;
        // Ready again after an automatic re-login: the module shown before
        // comes back (its windows re-open their streams).
        if (value == -1 && IsConsoleShown() && m_menu->Marked() >= 0)
            entry = m_menu->Marked();
        if (value == -1) {
            if (m_loggingIn)
                m_form->Remember();
            showConsole();
        }
        if (IsConsoleShown())
            showModule(entry);
    } else if (name == QLatin1String("UpdateAlarmCount")) {
        // Every alarm handled and no new sound with the count: the sound is over.
        if (value <= 0 && m_menu->AlarmCount() > 0 && !m_soundWithCount)
            m_menu->ShowSound(false);
        m_soundWithCount = false;
        m_menu->SetAlarmCount(value);
    } else if (name == QLatin1String("EnbaleAlarmSound")) {
        m_soundWithCount = true;
        m_menu->ShowSound(true);
    } else if (name == QLatin1String("OnNotifyLogout")) {
        logout();
        showLoginForm(tr("Your user was deleted on the platform: you are logged out."), true);
    } else if (name == QLatin1String("UpLoadPicInfo")) {
        showNotice(args.isEmpty() ? QString() : args.first().toString());
    }
}

void PageWindow::OnProgress(const QString& text, int flag)
{
    QMetaObject::invokeMethod(
        this, [this, text, flag] { handleProgress(text, flag); }, Qt::QueuedConnection);
}

void PageWindow::handleProgress(const QString& text, int flag)
{
    if (text.isEmpty())
        return;
    if (!m_loggingIn) {
        handleConsoleProgress(text);
        return;
    }
    if (flag == 2) {
        m_form->ShowWarning(text);
        return;
    }
    const bool failure = flag == 1;
    m_form->ShowMessage(text, failure);
    if (failure) {
        // The login has ended: the hub is reset so that the next one starts afresh.
        m_loggingIn = false;
        m_call(QStringLiteral("Logout"), {0});
        m_form->SetBusy(false);
    }
}

void PageWindow::handleConsoleProgress(const QString& text)
{
    if (!IsConsoleShown())
        return;
    const QByteArray key = text.toUtf8();
    const QString shown = QCoreApplication::translate("WynData", key.constData());
    // After a loss the console logs in again by itself; a step that failed
    // again with the connection, a device information that cannot be loaded
    // or a run out of time ends that.
    if (text.endsWith(QLatin1String(" - Net Close")) || text == QLatin1String("Timeout") ||
        text.startsWith(QLatin1String("Init DeviceInfo Fail"))) {
        logout();
        showLoginForm(tr("The console stopped logging in again: %1").arg(shown), true);
        return;
    }
    // A start-up step that failed after the console was shown; the console goes on.
    if (text.contains(QLatin1String(" Fail - ")) && ConnectionState().isEmpty())
        showNotice(shown);
}

void PageWindow::LoginWith(const QString& server, int port, const QString& user, const QString& password,
                           const QString& language)
{
    m_form->Fill(server, port > 0 ? QString::number(port) : QString(), user, language);
    m_form->SetPassword(password);
    m_form->Submit();
}

void PageWindow::login(const QString& server, int port, const QString& user, const QString& password,
                       const QString& language)
{
    m_loggingIn = true;
    m_form->SetBusy(true);
    m_call(QStringLiteral("Login"), {server, port, user, password, language});
}

void PageWindow::showConsole()
{
    m_loggingIn = false;
    m_form->SetBusy(false);
    m_form->ClearPassword();
    m_form->ShowMessage(QString(), false);
    m_menu->Refresh(m_canShow);
    m_pages->setCurrentWidget(m_console);
}

void PageWindow::showModule(int callType)
{
    QAbstractButton* entry = m_menu->Entry(callType);
    if (!entry || !entry->isEnabled()) {
        m_menu->Mark(m_menu->Marked());
        return;
    }
    m_menu->Mark(callType);
    m_call(QStringLiteral("UiMainCall"), {callType, QString()});
}

void PageWindow::NoteModuleShown(int callType)
{
    if (IsConsoleShown() && m_menu->Entry(callType))
        m_menu->Mark(callType);
}

void PageWindow::showConnectionLost(bool lost)
{
    m_connection->setText(tr("Central server lost, reconnecting..."));
    m_connection->setVisible(lost);
}

QString PageWindow::ConnectionState() const
{
    return m_connection->isHidden() ? QString() : m_connection->text();
}

void PageWindow::showLoginForm(const QString& message, bool failure)
{
    showConnectionLost(false);
    m_menu->Mark(-1);
    m_menu->SetAlarmCount(0);
    m_menu->ShowSound(false);
    m_soundWithCount = false;
    m_form->ShowMessage(message, failure);
    m_form->SetBusy(false);
    m_pages->setCurrentWidget(m_form);
    m_form->FocusFirstEmpty();
}

void PageWindow::logout()
{
    m_loggingIn = false;
    m_call(QStringLiteral("Logout"), {0});
}

void PageWindow::showNotice(const QString& text)
{
    m_notice->setText(text);
    m_notice->setVisible(!text.isEmpty());
    m_noticeTimer->start(10000);
}

bool PageWindow::ClickMenu(const QString& english, QString* error)
{
    if (!IsConsoleShown()) {
        *error = QStringLiteral("the menu is not shown (not logged in)");
        return false;
    }
    QAbstractButton* b = m_menu->ButtonOfText(english);
    if (!b || !b->isVisible()) {
        *error = QStringLiteral("no menu entry \"%1\"").arg(english);
        return false;
    }
    if (!b->isEnabled()) {
        *error = QStringLiteral("menu entry \"%1\" is disabled: its module is not part of this build").arg(english);
        return false;
    }
    b->click();
    return true;
}

bool PageWindow::SaveScreenshot(const QString& path, QString* error)
{
    const QFileInfo file(path);
    if (path.isEmpty() || !file.absoluteDir().exists()) {
        *error = QStringLiteral("no folder for the screenshot %1").arg(path);
        return false;
    }
    // On a real display the screen's pixels, with the video drawn into native windows.
    QPixmap shot;
    if (QGuiApplication::platformName() == QLatin1String("xcb") && screen())
        shot = screen()->grabWindow(winId());
    if (shot.isNull())
        shot = grab();
    if (shot.isNull() || !shot.save(path, "PNG")) {
        *error = QStringLiteral("cannot write the screenshot %1").arg(path);
        return false;
    }
    return true;
}
