#include "ui/AlarmManage/QAlarmManageSystemEventDlg.h"

#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSound>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <cerrno>

#include "qbx/DPrintLog.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QLocalIni.h"

namespace Wyn {

namespace {
QString StatusText(const QString& part)
{
    switch (part.toInt()) {
    case 1: return QObject::tr("open");
    case 2: return QObject::tr("run");
    case 3: return QObject::tr("idle");
    case 4: return QObject::tr("offline");
    default: return QString();
    }
}
} // namespace

QAlarmManageSystemEventDlg::QAlarmManageSystemEventDlg(QWidget* parent)
    : QWidget(parent), m_pTable(new QTableView(this)), m_pModel(new QStandardItemModel(0, 5, this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmManageSystemEventDlg"));
    resize(400, 300);
    setWindowTitle(tr("QAlarmManageSystemEventDlg"));
    auto* outer = new QHBoxLayout(this);
    auto* column = new QVBoxLayout;
    column->addWidget(m_pTable);
    auto* bottom = new QHBoxLayout;
    bottom->addSpacerItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(bottom);
    outer->addLayout(column);
    m_pTable->setModel(m_pModel);
    const QString headers[] = {tr("SN"), tr("Time"), tr("AlarmType"), tr("HostCode"), tr("AlarmInfo")};
    const int widths[] = {85, 170, 170, 170, 300};
    for (int c = 0; c < 5; ++c) {
        m_pModel->setHeaderData(c, Qt::Horizontal, headers[c]);
        m_pTable->setColumnWidth(c, widths[c]);
    }
    m_pTable->horizontalHeader()->setStretchLastSection(true);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(20);
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));

    QLocalIni ini(QDir::currentPath() + QStringLiteral("/Localcfg.ini"));
    m_nLanguage = ini.ReadString(QStringLiteral("Language"), QStringLiteral("type"), QStringLiteral("1")).toInt();
    m_nMaxCount = ini.ReadInt(QStringLiteral("SystemEvent"), QStringLiteral("maxcount"), 1000);
    const QString folder = QDir::currentPath() + QStringLiteral("/Sound/") +
                           (m_nLanguage == 1 ? QStringLiteral("sound_zh") : QStringLiteral("sound_en"));
    const char* const files[] = {"high_temperature",      "raid_degrade",         "server_auto_migrate",
                                 "server_manual_migrate", "server_status_change", "master_to_backup",
                                 "backup_to_master",      "backup_abnormal",      "backup_normal"};
    for (int i = 0; i < 9; ++i)
        m_mapSound.insert(1201 + i, folder + QLatin1Char('/') + QLatin1String(files[i]) + QStringLiteral(".wav"));
}

QAlarmManageSystemEventDlg::~QAlarmManageSystemEventDlg()
{
    if (m_pSound) {
        m_pSound->stop();
        delete m_pSound;
    }
}

QString QAlarmManageSystemEventDlg::EventTypeText(int type)
{
    switch (type) {
    case 1201: return QObject::tr("HighTemprature alarm");
    case 1202: return QObject::tr("Raid degrade");
    case 1203: return QObject::tr("Server auto migrate");
    case 1204: return QObject::tr("Server manual migrate");
    case 1205: return QObject::tr("Server status change");
    case 1206: return QObject::tr("Master to backup");
    case 1207: return QObject::tr("Backup to master");
    case 1208: return QObject::tr("Backup abnormal");
    case 1209: return QObject::tr("Backup normal");
    default: return QString();
    }
}

QString QAlarmManageSystemEventDlg::EventDetail(int type, const QString& detail)
{
    const QStringList parts = detail.split(QLatin1Char(','), Qt::SkipEmptyParts);
    switch (type) {
    case 1201: {
        if (parts.size() < 2)
            return detail;
        QString out;
        for (int i = 0; i < parts.size(); ++i)
            out += (i % 2 == 0 ? QObject::tr("CPU NO.") + parts[i] : parts[i] + QObject::tr("cent")) + QLatin1Char(' ');
        return out;
    }
    case 1202:
        if (parts.size() < 2)
            return detail;
        return QStringLiteral("%1(%2)%3%4").arg(QObject::tr("Disk"), parts[0], QObject::tr("the type is"), parts[1]);
    case 1203:
    case 1204:
        if (parts.size() < 2)
            return detail;
        return QStringLiteral("%1(%2)%3(%4)")
            .arg(QObject::tr("sever"), parts[0],
                 type == 1203 ? QObject::tr("auto migrate to host server")
                              : QObject::tr("manual migrate to host server"),
                 parts[1]);
    case 1205:
        if (parts.size() < 3)
            return detail;
        return QStringLiteral("%1(%2)%3%4%5%6")
            .arg(QObject::tr("sever"), parts[0], QObject::tr("status from"), StatusText(parts[1]), QObject::tr("to"),
                 StatusText(parts[2]));
    case 1206:
    case 1207:
    case 1208:
    case 1209: return EventTypeText(type);
    default: return detail;
    }
}

void QAlarmManageSystemEventDlg::AddSystemEvent(Alarm_Info* event)
{
    if (!event)
        return;
    ++m_nCounter;
    emit sgnSystemAlarmCount(m_nCounter);
    event->strDescription = EventDetail(event->nAlarmType, event->strDescription);
    const QString texts[] = {QString::asprintf("%d", m_nCounter),
                             event->tmAlarmTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                             EventTypeText(event->nAlarmType), event->strSourceId, event->strDescription};
    QList<QStandardItem*> items;
    for (const QString& t : texts) {
        auto* item = new QStandardItem(t);
        item->setData(132, Qt::TextAlignmentRole);
        items << item;
    }
    m_pModel->insertRow(0, items);
    PlayEventSound(event->nAlarmType);
    if (m_pModel->rowCount() > m_nMaxCount)
        m_pModel->removeRow(std::max(0, m_nMaxCount));
}

void QAlarmManageSystemEventDlg::PlayEventSound(int type)
{
    auto it = m_mapSound.constFind(type);
    if (it == m_mapSound.constEnd())
        return;
    if (m_pSound && m_pSound->fileName() == it.value()) {
        m_pSound->stop();
        m_pSound->play();
        emit sgnSystemEventSoundOpen();
        return;
    }
    if (m_pSound) {
        m_pSound->stop();
        delete m_pSound;
    }
    m_pSound = new QSound(it.value());
    m_pSound->setLoops(QSound::Infinite);
    m_pSound->play();
    emit sgnSystemEventSoundOpen();
}

void QAlarmManageSystemEventDlg::StopSound()
{
    if (!m_pSound)
        return;
    m_pSound->stop();
    QBX_INFO("Wyn::QAlarmManageSystemEventDlg::StopSound",
             "QAlarmManageSystemEventDlg::StopSound() PlaySound() nError = %d", errno);
    delete m_pSound;
    m_pSound = nullptr;
}

void QAlarmManageSystemEventDlg::SetTableEnabled(bool on)
{
    m_pTable->setEnabled(on);
}

QString QAlarmManageSystemEventDlg::SoundFile() const
{
    return m_pSound ? m_pSound->fileName() : QString();
}

} // namespace Wyn
