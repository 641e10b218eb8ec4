#include "ui/RealMonitor/QRealMonitorIVSTOOL.h"

#include <QCheckBox>
#include <QPushButton>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

QRealMonitorIVSTOOL::QRealMonitorIVSTOOL(QWidget* parent) : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QRealMonitorIVSTOOL"));
    resize(400, 300);
    setWindowTitle(tr("QRealMonitorIVSTOOL"));
    m_btnFaceDection = new QPushButton(this);
    m_btnFaceDection->setObjectName(QStringLiteral("m_btnFaceDection"));
    m_btnFaceDection->setToolTip(tr("face dection"));
    m_btnPersonCount = new QPushButton(tr("PersonCount"), this);
    m_btnPersonCount->setObjectName(QStringLiteral("m_btnPersonCount"));
    m_btnCheckLock = new QCheckBox(tr("follow"), this);
    m_btnCheckLock->setObjectName(QStringLiteral("m_btnCheckLock"));
    m_btnCheckLock->setToolTip(tr("manual tracking"));
    m_btnCheckLock->setMinimumSize(33, 33);
    connect(m_btnFaceDection, &QPushButton::clicked, this, &QRealMonitorIVSTOOL::OnBtnFaceDectionClicked);
    connect(m_btnPersonCount, &QPushButton::clicked, this, &QRealMonitorIVSTOOL::OnBtnPersonCountClicked);
    connect(m_btnCheckLock, &QCheckBox::clicked, this, &QRealMonitorIVSTOOL::OnBtnTrackClicked);
    QString sheet;
    if (QCommon::ReadFileToString(
            QStringLiteral("skin/theme/QRealMonitorCtrl/") + objectName() + QStringLiteral(".qss"), sheet))
        setStyleSheet(sheet);
}

void QRealMonitorIVSTOOL::ShowFaceMode()
{
    m_btnFaceDection->setGeometry(0, 0, 38, 38);
    m_btnFaceDection->show();
    m_btnPersonCount->hide();
    m_btnCheckLock->hide();
}

void QRealMonitorIVSTOOL::ShowTrackMode()
{
    m_btnCheckLock->setGeometry(0, 0, 38, 38);
    m_btnCheckLock->show();
    m_btnFaceDection->hide();
    m_btnPersonCount->hide();
    m_btnCheckLock->setChecked(false);
}

void QRealMonitorIVSTOOL::SetTrackCheckState(int state)
{
    m_btnCheckLock->setCheckState(Qt::CheckState(state));
}

void QRealMonitorIVSTOOL::OnBtnFaceDectionClicked()
{
    emit FaceDectionBtnClicked();
}

void QRealMonitorIVSTOOL::OnBtnPersonCountClicked() {}

void QRealMonitorIVSTOOL::OnBtnTrackClicked()
{
    emit TrackBtnClicked(m_btnCheckLock->checkState());
}

} // namespace Wyn
