#include "ui/AlarmScheme/QAlarmSchemeLinkVideoDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <cstring>
#include <vector>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "components/Ptz/PtzRecords.h"
#include "ui/AlarmScheme/SchemeLocalConfig.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/Ptz/QPtzListener.h"
#include "ui/common/QCheckBoxHeader.h"
#include "ui/common/QCommonMessage.h"

namespace Wyn {

QAlarmSchemeLinkVideoDlg::QAlarmSchemeLinkVideoDlg(QWidget* parent)
    : QAlarmSchemeLinkTableDlg(parent, {"QAlarmSchemeLinkVideoDlg", QSize(529, 406), "horizontalLayout_4", "widget_3",
                                        "widget_02", "horizontalLayout_2", "widget_03", tr("LinkVideo"), tr("Prepoint"),
                                        80, 80, true})
{
    QHBoxLayout* bar = BarLayout();
    auto* label = new QLabel(tr("Stay time"), m_widgetBar);
    label->setObjectName(QStringLiteral("m_label2"));
    label->setMinimumWidth(60);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_editStaytime = new QLineEdit(QStringLiteral("20"), m_widgetBar);
    m_editStaytime->setObjectName(QStringLiteral("m_editStaytime"));
    m_editStaytime->setMaximumWidth(120);
    auto* unit = new QLabel(tr("(10s-12h)"), m_widgetBar);
    unit->setObjectName(QStringLiteral("m_label4"));
    m_btnGetLinkChl = new QPushButton(tr("GetLinkChl"), m_widgetBar);
    m_btnGetLinkChl->setObjectName(QStringLiteral("m_btnGetLinkChl"));
    m_btnGetLinkChl->setMinimumSize(100, 20);
    bar->addWidget(label);
    bar->addWidget(m_editStaytime);
    bar->addWidget(unit);
    bar->addWidget(m_btnGetLinkChl);
    bar->addStretch(1);
    m_listCtrl->setFrameShape(QFrame::Panel);
    m_nEditRow = m_nEditColumn = -1;
    m_listCtrl->setObjectName(QStringLiteral("m_listCtrlLinkVideo"));
    LoadLocalConfig(LocalConfigPath());
    m_pListener = new QPtzListener(this);
    m_presetWait.setSingleShot(true);
    m_presetWait.setInterval(PRESET_WAIT_MS);
    connect(&m_presetWait, &QTimer::timeout, this, [this] {
        // An answer that never came: show what is known.
        if (m_nOutstanding > 0) {
            m_nOutstanding = 0;
            ShowAlarmLinkVideo();
        }
    });
    connect(m_pListener, &QPtzListener::sgnQueryPrePoint, this, &QAlarmSchemeLinkVideoDlg::OnQueryPrePoint,
            Qt::QueuedConnection);
    connect(m_btnAdd, &QPushButton::clicked, this, &QAlarmSchemeLinkVideoDlg::OnBnClickedBtnAdd);
    connect(m_btnRemove, &QPushButton::clicked, this, &QAlarmSchemeLinkVideoDlg::OnBnClickedBtnRemove);
    connect(m_btnGetLinkChl, &QPushButton::clicked, this, &QAlarmSchemeLinkVideoDlg::OnBnClickedBtnGetLinkChl);
    connect(m_listCtrl, &QTableView::clicked, this, &QAlarmSchemeLinkVideoDlg::OnTableViewLinkVideoClicked);
    connect(Header(), &QCheckBoxHeader::checkAllRows, this, &QAlarmSchemeLinkVideoDlg::OnSelectAllLinkVideoRows);
}

QAlarmSchemeLinkVideoDlg::~QAlarmSchemeLinkVideoDlg()
{
    UnInit();
}

void QAlarmSchemeLinkVideoDlg::LoadLocalConfig(const QString& path)
{
    int value = 0;
    if (ReadAlarmScheduleValue(path, "GetAlarmLinkActionChannel", value))
        m_btnGetLinkChl->setVisible(value == 1);
}

NodeTypeMask QAlarmSchemeLinkVideoDlg::TreeKinds()
{
    NodeTypeMask m = NodeTypeMask::Bits({KIND_DEPARTMENT, KIND_DEVICE, KIND_CHANNEL});
    for (int t : {1, 2, 3, 7, 6, 301, 302, 405, 407, 403, 401, 402, 408, 404, 501, 5, 406, 409, 9, 12, 14, 10})
        m = m | GetDeviceKindMask(t);
    for (int cam = 0; cam <= 2; ++cam)
        m = m | GetChannelKindMask(1, 1, cam, 0);
    for (int t = 501; t <= 506; ++t)
        m = m | GetChannelKindMask(1, t, 0, 3);
    return m;
}

void QAlarmSchemeLinkVideoDlg::Init(IDeviceInfoComponent* deviceInfo, IClientInitComponent* clientLogin,
                                    IPtzComponent* ptz, CTreeMsgTransfer* transfer)
{
    if (!deviceInfo || !clientLogin || !transfer)
        return;
    m_pPtz = ptz;
    if (!m_ptzListening.Through(ptz))
        m_ptzListening = ListenById(ptz, m_pListener);
    InitTree(deviceInfo, transfer, TreeKinds());
}

void QAlarmSchemeLinkVideoDlg::UnInit()
{
    m_pTreeWnd->UnregisterTreeListener();
    m_pDeviceInfo = nullptr;
    m_ptzListening.Reset();
    m_pPtz = nullptr;
}

void QAlarmSchemeLinkVideoDlg::ResetLinkVideo()
{
    if (TreeItem* root = m_pTreeWnd->GetRootItem())
        m_pTreeWnd->SetItemChecked(root, false, 1);
    m_pTreeWnd->ClearSearch();
    // The organisation as it is now.
    if (m_pDeviceInfo)
        m_pTreeWnd->RegisterTreeListener();
    ResetTable();
    m_editStaytime->setText(QStringLiteral("20"));
}

int QAlarmSchemeLinkVideoDlg::AddLinkVideo(const AlarmLinkChannel_t& entry)
{
    const int r = AddEntry(entry, MAX_LINKS);
    if (r == 0 && m_pPtz)
        m_pPtz->QueryAllPrePoint(entry.strChannelId.c_str());
    return r < 0 ? -1 : 0;
}

int QAlarmSchemeLinkVideoDlg::RemoveLinkVideo(const std::string& channelId)
{
    const size_t before = m_list.size();
    m_list.remove_if([&](const AlarmLinkChannel_t& e) { return e.strChannelId == channelId; });
    return m_list.size() == before ? -1 : 0;
}

void QAlarmSchemeLinkVideoDlg::SetLinkVideoList(const VideoLinkList& list)
{
    ReplaceList(list);
    m_nOutstanding = 0;
    m_presetWait.stop();
    if (m_list.empty() || !m_pPtz) {
        ShowAlarmLinkVideo();
        return;
    }
    for (const AlarmLinkChannel_t& e : m_list) {
        m_pPtz->QueryAllPrePoint(e.strChannelId.c_str());
        ++m_nOutstanding;
    }
    m_presetWait.start();
}

void QAlarmSchemeLinkVideoDlg::OnQueryPrePoint()
{
    if (m_nOutstanding <= 0)
        return;
    if (--m_nOutstanding == 0) {
        m_presetWait.stop();
        ShowAlarmLinkVideo();
    }
}

void QAlarmSchemeLinkVideoDlg::OnNoticeCheckedAlarmSource()
{
    int stay = 20;
    if (!CheckStayTime(stay))
        return;
    std::list<TreeItem*> checked;
    m_pTreeWnd->GetCheckedItems(checked);
    checked.remove_if([](TreeItem* n) { return !n || !n->IsChannel(); });
    if (checked.empty()) {
        QCommon::ShowMessageBox(this, tr("You haven't choose a camera!"), QCommon::MsgOk);
        return;
    }
    for (TreeItem* n : checked) {
        AlarmLinkChannel_t e;
        e.strChannelId = n->GetId().toUtf8().toStdString();
        e.strChannelName = n->GetName().toUtf8().toStdString();
        e.nFlag = 0;
        e.nStayTime = stay;
        if (AddLinkVideo(e) != 0)
            break;
    }
    emit sgnSaveLinkVideo(m_list);
}

void QAlarmSchemeLinkVideoDlg::AddLinkChannels(std::list<std::string> ids)
{
    if (ids.empty())
        return;
    int stay = 20;
    if (!CheckStayTime(stay))
        return;
    while (!ids.empty()) {
        AlarmLinkChannel_t e;
        e.strChannelId = ids.front();
        ids.pop_front();
        ChannelInfo c;
        if (m_pDeviceInfo && m_pDeviceInfo->GetChannelInfo(e.strChannelId.c_str(), &c) == 0)
            e.strChannelName = c.strName;
        e.nStayTime = stay;
        if (AddLinkVideo(e) != 0)
            break;
    }
    emit sgnSaveLinkVideo(m_list);
}

void QAlarmSchemeLinkVideoDlg::OnBnClickedBtnRemove()
{
    if (!RemoveCheckedRows()) {
        QCommon::ShowMessageBox(this, tr("Please select the link channel that should be removed firstly!"),
                                QCommon::MsgOk);
        return;
    }
    emit sgnSaveLinkVideo(m_list);
}

QString QAlarmSchemeLinkVideoDlg::PresetText(const std::string& cameraId, int preset) const
{
    if (preset != 0 && m_pPtz) {
        std::vector<PtzPrePoint> points;
        m_pPtz->GetPrePointList(cameraId.c_str(), &points);
        for (const PtzPrePoint& p : points)
            if (int(p.number) == (preset & 0xff))
                return QString::number(p.number) + QLatin1Char(' ') +
                       QString::fromUtf8(p.name, int(strnlen(p.name, sizeof p.name)));
    }
    return tr("No");
}

void QAlarmSchemeLinkVideoDlg::ShowAlarmLinkVideo()
{
    ResetTable();
    if (m_pDeviceInfo) {
        m_list.remove_if([this](const AlarmLinkChannel_t& e) {
            ChannelInfo c;
            return m_pDeviceInfo->GetChannelInfo(e.strChannelId.c_str(), &c) != 0;
        });
    }
    for (AlarmLinkChannel_t& e : m_list)
        AppendRow(e, PresetText(e.strChannelId, e.nFlag));
}

void QAlarmSchemeLinkVideoDlg::OnTableViewLinkVideoClicked(const QModelIndex& index)
{
    DropEditor();
    const QString text = m_pModel->data(index).toString();
    if (index.column() == 3) {
        auto* edit = new QLineEdit(text, this);
        connect(edit, &QLineEdit::editingFinished, this, &QAlarmSchemeLinkVideoDlg::OnEditingFinishedTableView);
        SetEditor(index, edit);
    } else if (index.column() == 2) {
        AlarmLinkChannel_t* entry = RowEntry(index.row());
        if (!entry || !m_pPtz)
            return;
        std::vector<PtzPrePoint> points;
        m_pPtz->GetPrePointList(entry->strChannelId.c_str(), &points);
        if (!points.empty()) {
            auto* combo = new QComboBox(this);
            combo->addItem(tr("No"));
            for (const PtzPrePoint& p : points)
                combo->addItem(QString::number(p.number) + QLatin1Char(' ') +
                               QString::fromUtf8(p.name, int(strnlen(p.name, sizeof p.name))));
            const int current = combo->findText(text);
            combo->setCurrentIndex(current < 0 ? 0 : current);
            connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                    [this, combo](int i) { OnCurrentIndexChangedTableView(combo->itemText(i)); });
            SetEditor(index, combo);
        }
    }
    m_nEditRow = index.row();
    m_nEditColumn = index.column();
}

void QAlarmSchemeLinkVideoDlg::OnEditingFinishedTableView()
{
    auto* edit = qobject_cast<QLineEdit*>(EditingWidget());
    if (!edit)
        return;
    const QString text = edit->text();
    TakeEditor();
    if (ApplyCellStayTime(text))
        emit sgnSaveLinkVideo(m_list);
}

void QAlarmSchemeLinkVideoDlg::OnCurrentIndexChangedTableView(const QString& text)
{
    if (!qobject_cast<QComboBox*>(EditingWidget()))
        return;
    TakeEditor();
    AlarmLinkChannel_t* entry = RowEntry(m_nEditRow);
    if (!entry)
        return;
    if (QStandardItem* cell = m_pModel->item(m_nEditRow, m_nEditColumn))
        cell->setText(text);
    const int space = text.indexOf(QLatin1Char(' '));
    entry->nFlag = (space < 0 ? text : text.left(space)).toInt();
    emit sgnSaveLinkVideo(m_list);
}

} // namespace Wyn
