#include "ui/Ptz/QAssistantCmdDlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/Ptz/QPtzCtrl.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

QAssistantCmdDlg::QAssistantCmdDlg(QPtzCtrl* panel) : QBmpDialog(panel), m_pPanel(panel)
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    setupUi();
    m_pBgWidget->setAttribute(Qt::WA_StyledBackground, true);
    connect(m_btnOpenAssPoint, &QPushButton::clicked, this, &QAssistantCmdDlg::OnBnClickedOpenAssisPoint);
    connect(m_btnCancle, &QPushButton::clicked, this, &QAssistantCmdDlg::OnBnClickedCancel);
    connect(m_btnClose, &QPushButton::clicked, this, &QAssistantCmdDlg::OnBnClickedClose);
    installEventFilter(this);
    QCommon::LoadSkin(this, QStringLiteral("QPtzCtrl"));
}

void QAssistantCmdDlg::setupUi()
{
    setObjectName(QStringLiteral("QAssistantCmdDlg"));
    resize(300, 164);
    label_2 = new QLabel(this);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(0, 0, 300, 30);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(272, 5, 20, 20);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("m_label"));
    m_label->setGeometry(16, 56, 124, 23);
    m_leAssisCmd = new QLineEdit(this);
    m_leAssisCmd->setObjectName(QStringLiteral("m_leAssisCmd"));
    m_leAssisCmd->setGeometry(142, 56, 140, 23);
    m_btnOpenAssPoint = new QPushButton(this);
    m_btnOpenAssPoint->setObjectName(QStringLiteral("m_btnOpenAssPoint"));
    m_btnOpenAssPoint->setGeometry(24, 114, 160, 25);
    m_btnCancle = new QPushButton(this);
    m_btnCancle->setObjectName(QStringLiteral("m_btnCancle"));
    m_btnCancle->setGeometry(196, 114, 80, 25);
    retranslateUi();
}

void QAssistantCmdDlg::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("QAssistantCmdDlg", "QAssistantCmdDlg"));
    label_2->setText(QCoreApplication::translate("QAssistantCmdDlg", "assistant control"));
    m_label->setText(QCoreApplication::translate("QAssistantCmdDlg", "Assistant cmd\uff1a"));
    m_btnOpenAssPoint->setText(m_bPointOpen ? QObject::tr("Close Assist Point")
                                            : QCoreApplication::translate("QAssistantCmdDlg", "open assitantpoint"));
    m_btnCancle->setText(QCoreApplication::translate("QAssistantCmdDlg", "cancel"));
    m_btnClose->setText(QStringLiteral("\u00d7"));
}

void QAssistantCmdDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QBmpDialog::changeEvent(event);
}

void QAssistantCmdDlg::OnBnClickedOpenAssisPoint()
{
    if (!m_pPanel || !m_pPanel->GetPtzComponent())
        return;
    IPtzComponent* ptz = m_pPanel->GetPtzComponent();
    bool ok = false;
    int number = m_leAssisCmd->text().toInt(&ok, 10);
    if (!ok)
        number = 0;
    m_bPointOpen = !m_bPointOpen;
    const std::string camera = m_pPanel->GetCameraId();
    if (m_bPointOpen) {
        m_btnOpenAssPoint->setText(QObject::tr("Close Assist Point"));
        ptz->ControlAssisentPoint(camera.c_str(), true, number);
        m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Open Assistant Point").toUtf8().constData());
    } else {
        m_btnOpenAssPoint->setText(QObject::tr("Open Assist Point"));
        ptz->ControlAssisentPoint(camera.c_str(), false, number);
        m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Close Assistant Point").toUtf8().constData());
    }
}

void QAssistantCmdDlg::OnBnClickedCancel()
{
    close();
}

void QAssistantCmdDlg::OnBnClickedClose()
{
    close();
}

bool QAssistantCmdDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
            OnBnClickedOpenAssisPoint();
        return true;
    }
    return QBmpDialog::eventFilter(watched, event);
}

void QAssistantCmdDlg::hideEvent(QHideEvent* event)
{
    m_leAssisCmd->setFocus();
    QBmpDialog::hideEvent(event);
}

} // namespace Wyn
