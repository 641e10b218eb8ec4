#include "ui/RealMonitor/CFLSendAlarmListDlg.h"

#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>

#include "ui/common/QCheckBoxHeader.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {

QStandardItem* cell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setToolTip(text);
    return item;
}

} // namespace

CFLSendAlarmListDlg::CFLSendAlarmListDlg(QWidget* parent) : QBmpDialog(parent)
{
    setupUi();
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::FramelessWindowHint);
    const QFontMetrics fm(font());
    btnOk->setMinimumWidth(fm.horizontalAdvance(btnOk->text()) + 25);
    btnCancel->setMinimumWidth(fm.horizontalAdvance(btnCancel->text()) + 25);

    m_pHeader = new QCheckBoxHeader(Qt::Horizontal, AlarmSendTabView);
    m_pHeader->SetCheckColumns({0});
    m_pHeader->SetChecked(0, false);
    connect(m_pHeader, &QCheckBoxHeader::checkAllRows, this, &CFLSendAlarmListDlg::OnCheckAll);
    AlarmSendTabView->setHorizontalHeader(m_pHeader);

    m_pModel = new QStandardItemModel(0, ColCount, this);
    m_pModel->setHorizontalHeaderLabels({tr("Serial"), tr("MonitorID"), tr("PlayType"), tr("time"), tr("ChannelName"),
                                         tr("SendUser"), tr("Alarm Describe")});
    AlarmSendTabView->setModel(m_pModel);
    m_pHeader->setDefaultAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    m_pHeader->setStretchLastSection(true);
    AlarmSendTabView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    AlarmSendTabView->verticalHeader()->hide();
    AlarmSendTabView->verticalHeader()->setDefaultSectionSize(20);
    AlarmSendTabView->setSelectionBehavior(QAbstractItemView::SelectRows);
    AlarmSendTabView->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    AlarmSendTabView->setColumnWidth(ColSerial, 70);
    AlarmSendTabView->setColumnWidth(ColPlayType, 60);
    AlarmSendTabView->setColumnWidth(ColTime, 120);
    AlarmSendTabView->setColumnWidth(ColChannelName, 120);
    AlarmSendTabView->setColumnWidth(ColSendUser, 80);
    AlarmSendTabView->setColumnWidth(ColDescribe, 110);
    AlarmSendTabView->setColumnHidden(ColMonitorId, true);
    TextWidth::KeepSectionsReadable(m_pHeader);
    TextWidth::AtLeast(SendALarmInfoLabel, 91);
    if (QStandardItem* h = m_pModel->horizontalHeaderItem(ColSerial))
        h->setTextAlignment(Qt::AlignCenter);

    connect(m_pModel, &QStandardItemModel::itemChanged, this, &CFLSendAlarmListDlg::OnModelItemChanged);
    connect(m_btnClose, &QPushButton::clicked, this, &CFLSendAlarmListDlg::OnCancelSendAlarmDlg);
    connect(btnCancel, &QPushButton::clicked, this, &CFLSendAlarmListDlg::OnCancelSendAlarmDlg);
    connect(btnOk, &QPushButton::clicked, this, &CFLSendAlarmListDlg::OnOkBtnClick);
    setObjectName(QStringLiteral("CFLSendAlarmListDlg"));
    QString sheet;
    if (QCommon::ReadFileToString(
            QStringLiteral("skin/theme/QRealMonitorCtrl/") + objectName() + QStringLiteral(".qss"), sheet))
        setStyleSheet(sheet);
}

void CFLSendAlarmListDlg::setupUi()
{
    setObjectName(QStringLiteral("CFLSendAlarmListDlg"));
    resize(583, 507);
    setWindowTitle(QStringLiteral("CFLSendAlarmListDlg"));
    Titlelabel = new QLabel(tr("Remind"), this);
    Titlelabel->setObjectName(QStringLiteral("Titlelabel"));
    Titlelabel->setGeometry(10, 3, 165, 23);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(540, 3, 36, 23);
    ImageLabel = new QLabel(this);
    ImageLabel->setObjectName(QStringLiteral("ImageLabel"));
    ImageLabel->setGeometry(20, 36, 50, 50);
    SendALarmInfoLabel = new QLabel(tr("SendALarmInfo"), this);
    SendALarmInfoLabel->setObjectName(QStringLiteral("SendALarmInfoLabel"));
    SendALarmInfoLabel->setGeometry(90, 60, 91, 16);
    AlarmSendTabView = new QTableView(this);
    AlarmSendTabView->setObjectName(QStringLiteral("AlarmSendTabView"));
    AlarmSendTabView->setGeometry(20, 90, 541, 371);
    btnOk = new QPushButton(tr("play"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setGeometry(400, 470, 80, 23);
    btnCancel = new QPushButton(tr("wait"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(487, 470, 80, 23);
}

int CFLSendAlarmListDlg::OnInsertSendAlarm(QString strMonitorPointID, QString strAlarmSendUser,
                                           QString strAlarmDiscribe, QString strChnelName, int nPlayType, int SrcType)
{
    if (strMonitorPointID.isEmpty() || strAlarmSendUser.isEmpty())
        return 0;
    m_nSerial += 1;
    QString kind = QObject::tr("RealVedio");
    if (nPlayType == 2 && SrcType == 2)
        kind = QObject::tr("DevicePlayBackVideo");
    else if (nPlayType == 2 && SrcType == 3)
        kind = QObject::tr("CenterPlayBackVideo");
    else if (nPlayType == 3)
        kind = QObject::tr("ANPRPic");
    // The view follows rows through the model's signals: none are blocked here.
    while (m_pModel->rowCount() >= kMaxRows)
        m_pModel->removeRow(m_pModel->rowCount() - 1);
    const QString time = QNoDstDateTime::currentDateTime().toString(tr("yyyy-MM-dd hh:mm:ss"));
    QStandardItem* serial = cell(QString::number(m_nSerial));
    serial->setCheckable(true);
    serial->setCheckState(Qt::Unchecked);
    QList<QStandardItem*> row;
    row << serial << cell(strMonitorPointID) << cell(kind) << cell(time) << cell(strChnelName) << cell(strAlarmSendUser)
        << cell(strAlarmDiscribe);
    m_pModel->insertRow(0, row);
    UpdateHeaderCheck();
    AlarmSendTabView->viewport()->update();
    return 1;
}

void CFLSendAlarmListDlg::OnOkBtnClick()
{
    m_lstLive.clear();
    m_lstRecorded.clear();
    m_lstPlate.clear();
    QList<int> sources;
    QStringList times;
    for (int r = 0; r < m_pModel->rowCount(); ++r) {
        QStandardItem* check = m_pModel->item(r, ColSerial);
        if (!check || check->checkState() != Qt::Checked)
            continue;
        const QString kind = m_pModel->item(r, ColPlayType)->text();
        const QString id = m_pModel->item(r, ColMonitorId)->text();
        if (kind == QObject::tr("RealVedio")) {
            m_lstLive << id;
        } else if (kind == QObject::tr("DevicePlayBackVideo") || kind == QObject::tr("CenterPlayBackVideo")) {
            m_lstRecorded << id;
            sources << (kind == QObject::tr("DevicePlayBackVideo") ? 2 : 3);
            times << m_pModel->item(r, ColTime)->text();
        } else {
            m_lstPlate << id;
        }
    }
    if (m_lstLive.isEmpty() && m_lstRecorded.isEmpty() && m_lstPlate.isEmpty()) {
        QCommon::ShowMessageBox(this, QObject::tr("Please select one channel!"), QCommon::MsgOk);
        return;
    }
    if (m_lstRecorded.size() > 1) {
        QCommon::ShowMessageBox(this, QObject::tr("Playback only select one channel!"), QCommon::MsgOk);
        return;
    }
    if (!m_lstLive.isEmpty())
        emit sgnOpenVideoByChannelID(m_lstLive);
    // The row keeps no playback time of the share: its arrival time goes instead.
    if (!m_lstRecorded.isEmpty())
        emit sgnOpenPlayBackByChannelID(m_lstRecorded.first(), sources.first(), times.first());
    if (!m_lstPlate.isEmpty())
        emit sgnOpenANPRByChannelID(m_lstPlate);
    OnCancelSendAlarmDlg();
}

void CFLSendAlarmListDlg::OnCancelSendAlarmDlg()
{
    {
        const QSignalBlocker block(m_pModel);
        for (int r = 0; r < m_pModel->rowCount(); ++r) {
            QStandardItem* check = m_pModel->item(r, ColSerial);
            if (check && check->checkState() == Qt::Checked)
                check->setCheckState(Qt::Unchecked);
        }
    }
    UpdateHeaderCheck();
    AlarmSendTabView->viewport()->update();
    hide();
}

void CFLSendAlarmListDlg::OnCheckAll(int nColoum, bool bCheck)
{
    if (nColoum != ColSerial)
        return;
    {
        const QSignalBlocker block(m_pModel);
        for (int r = 0; r < m_pModel->rowCount(); ++r)
            if (QStandardItem* check = m_pModel->item(r, ColSerial))
                check->setCheckState(bCheck ? Qt::Checked : Qt::Unchecked);
    }
    UpdateHeaderCheck();
    AlarmSendTabView->viewport()->update();
}

void CFLSendAlarmListDlg::OnModelItemChanged(QStandardItem* item)
{
    if (!item || item->column() != ColSerial)
        return;
    QItemSelectionModel* selection = AlarmSendTabView->selectionModel();
    if (selection && selection->isSelected(item->index())) {
        const QSignalBlocker block(m_pModel);
        for (const QModelIndex& index : selection->selectedIndexes()) {
            if (index.column() != ColSerial)
                continue;
            if (QStandardItem* other = m_pModel->itemFromIndex(index))
                other->setCheckState(item->checkState());
        }
    }
    UpdateHeaderCheck();
    AlarmSendTabView->viewport()->update();
}

void CFLSendAlarmListDlg::UpdateHeaderCheck()
{
    // An empty list shows the box unchecked.
    bool all = m_pModel->rowCount() > 0;
    for (int r = 0; r < m_pModel->rowCount() && all; ++r) {
        QStandardItem* check = m_pModel->item(r, ColSerial);
        all = check && check->checkState() == Qt::Checked;
    }
    m_pHeader->SetChecked(ColSerial, all);
}

} // namespace Wyn
