#include "ui/Ptz/QPtzMenuDlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/Ptz/PtzTypes.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

QPtzMenuDlg::QPtzMenuDlg(QPtzCtrl* panel) : QBmpDialog(panel), m_pPanel(panel)
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    setupUi();
    m_pBgWidget->setAttribute(Qt::WA_StyledBackground, true);
    connect(m_btnPtzMenuUp, &QPushButton::clicked, this, &QPtzMenuDlg::OnBnClickedBtnPtzmenuUp);
    connect(m_btnPtzMenuDown, &QPushButton::clicked, this, &QPtzMenuDlg::OnBnClickedBtnPtzmenuDown);
    connect(m_btnPtzMenuLeft, &QPushButton::clicked, this, &QPtzMenuDlg::OnBnClickedBtnPtzmenuLeft);
    connect(m_btnPtzMenuRight, &QPushButton::clicked, this, &QPtzMenuDlg::OnBnClickedBtnPtzmenuRight);
    connect(m_btnPtzMenuEnter, &QPushButton::clicked, this, &QPtzMenuDlg::OnBnClickedBtnPtzmenuEnter);
    connect(m_btnPtzMenuOpen, &QPushButton::clicked, this, &QPtzMenuDlg::OnBnClickedBtnPtzmenuOpen);
    connect(m_btnPtzMenuCanCle, &QPushButton::clicked, this, &QPtzMenuDlg::OnBnClickedBtnCancel);
    connect(m_btnClose, &QPushButton::clicked, this, &QPtzMenuDlg::OnBnClickedBtnClose);
    QCommon::LoadSkin(this, QStringLiteral("QPtzCtrl"));
    FitMenuButtons();
}

void QPtzMenuDlg::setupUi()
{
    setObjectName(QStringLiteral("QPtzMenuDlg"));
    resize(365, 226);
    m_controlBack = new QWidget(this);
    m_controlBack->setObjectName(QStringLiteral("m_controlBack"));
    m_controlBack->setGeometry(20, 40, 325, 140);
    m_controlBack->setAttribute(Qt::WA_StyledBackground, true);
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(0, 0, 365, 30);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(337, 5, 20, 20);
    auto button = [this](QPushButton*& b, const char* name, int x, int y, int w, int h) {
        b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, w, h);
    };
    // Direction cross around the enter button.
    button(m_btnPtzMenuUp, "m_btnPtzMenuUp", 101, 52, 20, 20);
    button(m_btnPtzMenuDown, "m_btnPtzMenuDown", 101, 146, 20, 20);
    button(m_btnPtzMenuLeft, "m_btnPtzMenuLeft", 54, 99, 20, 20);
    button(m_btnPtzMenuRight, "m_btnPtzMenuRight", 148, 99, 20, 20);
    button(m_btnPtzMenuEnter, "m_btnPtzMenuEnter", 90, 88, 42, 42);
    button(m_btnPtzMenuOpen, "m_btnPtzMenuOpen", 212, 80, 105, 23);
    m_btnPtzMenuOpen->setMinimumSize(75, 23);
    button(m_btnPtzMenuCanCle, "m_btnPtzMenuCanCle", 212, 116, 105, 23);
    retranslateUi();
}

void QPtzMenuDlg::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("QPtzMenuDlg", "QPtzMenuDlg"));
    label->setText(QCoreApplication::translate("QPtzMenuDlg", "menu"));
    m_btnPtzMenuEnter->setText(QCoreApplication::translate("QPtzMenuDlg", "OK"));
    m_btnPtzMenuOpen->setText(m_bMenuOpen ? QObject::tr("Close Ptz Menu")
                                          : QCoreApplication::translate("QPtzMenuDlg", "openmenu"));
    m_btnPtzMenuCanCle->setText(QCoreApplication::translate("QPtzMenuDlg", "cancel"));
    m_btnClose->setText(QStringLiteral("\u00d7"));
}

void QPtzMenuDlg::FitMenuButtons()
{
    // The menu switch and cancel keep one width, wide enough for either text of the switch.
    ensurePolished();
    const int width = qMax(
        105, TextWidth::ButtonWidthFor(m_btnPtzMenuOpen, {QObject::tr("Open Ptz Menu"), QObject::tr("Close Ptz Menu"),
                                                          m_btnPtzMenuOpen->text(), m_btnPtzMenuCanCle->text()}));
    for (QPushButton* b : {m_btnPtzMenuOpen, m_btnPtzMenuCanCle})
        b->setGeometry(b->x(), b->y(), width, b->height());
}

void QPtzMenuDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        FitMenuButtons();
    }
    QBmpDialog::changeEvent(event);
}

bool QPtzMenuDlg::Target(IPtzComponent** ptz, std::string* camera) const
{
    if (!m_pPanel || !m_pPanel->GetPtzComponent())
        return false;
    *ptz = m_pPanel->GetPtzComponent();
    *camera = m_pPanel->GetCameraId();
    return true;
}

void QPtzMenuDlg::Move(int direction, const char* logText)
{
    IPtzComponent* ptz = nullptr;
    std::string camera;
    if (!Target(&ptz, &camera))
        return;
    ptz->MovePtzMenu(camera.c_str(), direction);
    m_pPanel->WriteOprLog(camera.c_str(), QObject::tr(logText).toUtf8().constData());
}

void QPtzMenuDlg::OnBnClickedBtnPtzmenuUp()
{
    Move(1, QT_TRANSLATE_NOOP("QObject", "Ptz Move Menu Up"));
}

void QPtzMenuDlg::OnBnClickedBtnPtzmenuDown()
{
    Move(2, QT_TRANSLATE_NOOP("QObject", "Ptz Move Menu Down"));
}

void QPtzMenuDlg::OnBnClickedBtnPtzmenuLeft()
{
    Move(3, QT_TRANSLATE_NOOP("QObject", "Ptz Move Menu Left"));
}

void QPtzMenuDlg::OnBnClickedBtnPtzmenuRight()
{
    Move(4, QT_TRANSLATE_NOOP("QObject", "Ptz Move Menu Right"));
}

void QPtzMenuDlg::OnBnClickedBtnPtzmenuEnter()
{
    IPtzComponent* ptz = nullptr;
    std::string camera;
    if (!Target(&ptz, &camera))
        return;
    ptz->OpenPtzMenuItem(camera.c_str());
    m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Open Menu Item").toUtf8().constData());
}

void QPtzMenuDlg::OnBnClickedBtnPtzmenuOpen()
{
    IPtzComponent* ptz = nullptr;
    std::string camera;
    if (!Target(&ptz, &camera))
        return;
    if (!m_bMenuOpen) {
        m_bMenuOpen = true;
        m_btnPtzMenuOpen->setText(QObject::tr("Close Ptz Menu"));
        ptz->EnablePtzMenu(camera.c_str(), true);
        m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Open Menu").toUtf8().constData());
    } else {
        m_bMenuOpen = false;
        m_btnPtzMenuOpen->setText(QObject::tr("Open Ptz Menu"));
        ptz->EnablePtzMenu(camera.c_str(), false);
        m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Close Menu").toUtf8().constData());
    }
}

void QPtzMenuDlg::CloseMenu()
{
    IPtzComponent* ptz = nullptr;
    std::string camera;
    if (!Target(&ptz, &camera))
        return;
    if (m_bMenuOpen) {
        ptz->EnablePtzMenu(camera.c_str(), false);
        m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Close Menu").toUtf8().constData());
        m_btnPtzMenuOpen->setText(QObject::tr("Open Ptz Menu"));
        m_bMenuOpen = false;
    }
    close();
}

void QPtzMenuDlg::OnBnClickedBtnCancel()
{
    CloseMenu();
}

void QPtzMenuDlg::OnBnClickedBtnClose()
{
    CloseMenu();
}

void QPtzMenuDlg::HandlePtzCommand(int code, int, int)
{
    if (code == KBD_PTZ_MENU_OPEN || code == KBD_PTZ_MENU_OPEN_2) {
        OnBnClickedBtnPtzmenuOpen();
        return;
    }
    if (!m_bMenuOpen)
        return;
    switch (code) {
    case KBD_PTZ_MENU_LEFT: OnBnClickedBtnPtzmenuLeft(); break;
    case KBD_PTZ_MENU_RIGHT: OnBnClickedBtnPtzmenuRight(); break;
    case KBD_PTZ_MENU_UP: OnBnClickedBtnPtzmenuUp(); break;
    case KBD_PTZ_MENU_DOWN: OnBnClickedBtnPtzmenuDown(); break;
    case KBD_PTZ_MENU_ENTER: OnBnClickedBtnPtzmenuEnter(); break;
    default: break;
    }
}

} // namespace Wyn
