#include "ui/AlarmManage/QAlarmManageStateDlg.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QSound>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <cerrno>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QLocalIni.h"
#include "ui/common/QNoDstDateTime.h"

namespace Wyn {

QAlarmManageStateDlg::QAlarmManageStateDlg(QWidget* parent)
    : QWidget(parent), m_pModel(new QStandardItemModel(0, 4, this)), m_pTableView(nullptr)
{
    setObjectName(QStringLiteral("QAlarmManageStateDlg"));
    resize(576, 413);
    setWindowTitle(tr("QAlarmManageStateDlg"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(6);
    outer->setContentsMargins(9, 9, 9, 20);
    auto* inner = new QWidget(this);
    inner->setObjectName(QStringLiteral("widget"));
    outer->addWidget(inner);
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->setObjectName(QStringLiteral("verticalLayout"));
    innerLayout->setSpacing(0);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    m_pTableView = new QTableView(inner);
    m_pTableView->setObjectName(QStringLiteral("m_pTableView"));
    innerLayout->addWidget(m_pTableView);
    const QString headers[] = {tr("devName"), tr("devIP"), tr("chnName"), tr("offlineTime")};
    for (int c = 0; c < 4; ++c)
        m_pModel->setHeaderData(c, Qt::Horizontal, headers[c]);
    m_pTableView->setModel(m_pModel);
    m_pTableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTableView->verticalHeader()->hide();
    m_pTableView->verticalHeader()->setDefaultSectionSize(20);
    m_pTableView->setHorizontalHeader(new QHeaderView(Qt::Horizontal, m_pTableView));
    for (int c = 0; c < 4; ++c)
        m_pTableView->setColumnWidth(c, 250);
    m_pTableView->horizontalHeader()->setStretchLastSection(true);

    const QString appDir = QCoreApplication::applicationDirPath();
    QLocalIni ini(appDir + QStringLiteral("/Localcfg.ini"));
    const int language = ini.ReadInt(QStringLiteral("Language"), QStringLiteral("type"), 1);
    m_nMaxRows = ini.ReadInt(QStringLiteral("StateAlarm"), QStringLiteral("maxcount"), 1000);
    const QString folder =
        appDir + QStringLiteral("/Sound/") + (language == 2 ? QStringLiteral("sound_en") : QStringLiteral("sound_zh"));
    m_strDeviceSound = folder + QStringLiteral("/DeviceOffline.wav");
    m_strChannelSound = folder + QStringLiteral("/ChannelOffline.wav");
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
}

QAlarmManageStateDlg::~QAlarmManageStateDlg()
{
    delete m_pSound;
}

void QAlarmManageStateDlg::SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo)
{
    if (deviceInfo)
        m_pDeviceInfo = deviceInfo;
}

void QAlarmManageStateDlg::SetSoundParam(bool on, int loops)
{
    m_bSound = on;
    m_nLoops = loops;
}

void QAlarmManageStateDlg::SendStatusChangeMsg(const char* id, int type, int status)
{
    if (!m_pDeviceInfo || !id)
        return;
    QBX_TRACE("Wyn::QAlarmManageStateDlg::SendStatusChangeMsg", "SendStatusChangeMsg(%s): %d", id, status);
    QString channelName = QStringLiteral("-");
    QString deviceName, deviceIp, sound;
    if (type == 1) {
        DeviceInfo device;
        if (m_pDeviceInfo->GetDeviceInfo(id, &device) != 0)
            return;
        const QByteArray key = QByteArray::fromStdString(device.strDeviceId);
        if (status == 1) {
            if (device.nType == 301)
                m_offline.remove(key);
            return;
        }
        if (status != 0 && status != 2)
            return;
        if (device.nType == 301) {
            if (m_offline.contains(key))
                return;
            m_offline.insert(key);
        }
        deviceName = QString::fromStdString(device.strName);
        deviceIp = QString::fromStdString(device.strIp);
        sound = m_strDeviceSound;
    } else if (type == 2) {
        if (!(status & 8))
            return;
        DeviceInfo device;
        if (m_pDeviceInfo->GetDeviceInfoByChannel(id, &device) != 0 || device.nType != 6)
            return;
        std::string channel, name;
        if (m_pDeviceInfo->GetChannelAndDeviceName(id, &channel, &name) != 0)
            return;
        channelName = QString::fromStdString(channel);
        deviceName = QString::fromStdString(name);
        deviceIp = QString::fromStdString(device.strIp);
        sound = m_strChannelSound;
    }
    AddStateRow(deviceName, channelName,
                QNoDstDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")), sound, deviceIp);
}

void QAlarmManageStateDlg::AddStateRow(const QString& deviceName, const QString& channelName, const QString& time,
                                       const QString& soundPath, const QString& deviceIp)
{
    QList<QStandardItem*> items;
    for (const QString& t : {deviceName, deviceIp, channelName, time}) {
        auto* item = new QStandardItem(t);
        item->setData(132, Qt::TextAlignmentRole);
        items << item;
    }
    m_pModel->insertRow(0, items);
    emit sgnSendStateAlarmCount(m_pModel->rowCount());
    if (m_bSound)
        PlayStateSound(soundPath);
    if (m_pModel->rowCount() > m_nMaxRows)
        m_pModel->removeRow(std::max(0, m_nMaxRows));
}

void QAlarmManageStateDlg::PlayStateSound(const QString& path)
{
    if (m_pSound && m_pSound->fileName().compare(path, Qt::CaseInsensitive) != 0) {
        m_pSound->stop();
        delete m_pSound;
        m_pSound = nullptr;
    }
    if (!m_pSound)
        m_pSound = new QSound(path);
    m_pSound->setLoops(m_nLoops);
    m_pSound->play();
    emit sgnStateSoundOpen();
}

void QAlarmManageStateDlg::StopSound()
{
    if (!m_pSound)
        return;
    m_pSound->stop();
    QBX_INFO("Wyn::QAlarmManageStateDlg::StopSound", "QAlarmManageStateDlg::StopSound() PlaySound() nError = %d",
             errno);
    delete m_pSound;
    m_pSound = nullptr;
}

QString QAlarmManageStateDlg::SoundFile() const
{
    return m_pSound ? m_pSound->fileName() : QString();
}

} // namespace Wyn
