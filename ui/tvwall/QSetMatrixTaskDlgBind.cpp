// Channel binding and the channel table of the TV-wall task editor.
#include <QCheckBox>
#include <QCursor>
#include <QPushButton>
#include <algorithm>
#include <cstdlib>
#include <QHeaderView>
#include <QStandardItemModel>

#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Ptz/IPtzComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/common/QCommonMessage.h"
#include "ui/tvwall/DeviceAbility.h"
#include "ui/common/TextWidth.h"
#include "ui/tvwall/QButtonHeaderTV.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QMulitSetOsdEnableDlg.h"
#include "ui/tvwall/QMultiDealWithTV.h"
#include "ui/tvwall/QMultiDeleteTV.h"
#include "ui/tvwall/QMultiSetStreamTypeDlgTV.h"
#include "ui/tvwall/TVWallNotice.h"
#include "ui/tvwall/QSetMatrixTaskDlg.h"
#include "ui/tvwall/StreamTypeRule.h"
#include "ui/tvwall/TVWallChannelRules.h"
#include "ui/tvwall/TVWallTreeBinding.h"
#include "ui/tvwall/QTVMatrixTableView.h"
#include "ui/tvwall/QTVMatrixTaskListDelegate.h"
#include "model/ChannelInfo.h"

namespace Wyn {

// True, and the refusal told, when the item may not be bound to the current window.
static bool RefusedBinding(QWidget* dlg, TreeItem* item, bool doubleClick, IDeviceInfoComponent* deviceInfo,
                           QGraphicConfigWnd* canvas)
{
    const char* refusal = nullptr;
    if (TVWallTreeBinding::Check(item, doubleClick, deviceInfo, canvas, &refusal) == 0)
        return false;
    if (refusal)
        QCommon::ShowMessageBox(dlg, QSetMatrixTaskDlg::tr(refusal), QCommon::MsgOk);
    return true;
}

namespace {
const char* const kLog = "QSetMatrixTaskDlg";

QString StreamText(int type)
{
    switch (type) {
    case kStreamMain: return QObject::tr("Main Stream");
    case kStreamAssist: return QObject::tr("Assist Stream");
    case kStreamThird: return QObject::tr("Third Stream");
    case kStreamLocalSignal: return QObject::tr("Loacl Signal");
    default: return QString();
    }
}

QStandardItem* Cell(const QString& text, bool tip = true)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    if (tip)
        item->setToolTip(text);
    return item;
}
// A new last row with its sequence number (from 1); its row index.
int AppendSequenceRow(QStandardItemModel* model)
{
    const int row = model->rowCount();
    model->setItem(row, 0, Cell(QString::asprintf("%d", row + 1), false));
    return row;
}
} // namespace

void QSetMatrixTaskDlg::InitTaskTable()
{
    m_tableViewVideo->setItemDelegate(new QTVMatrixTaskListDelegate(m_tableViewVideo));
    setAcceptDrops(true);
    m_pModel = new QStandardItemModel(0, 9);
    const QStringList titles = {tr("Sequence"),     tr("Window"),     tr("Channel Name"),
                                tr("Stay Time(s)"), tr("StreamType"), tr("OSDEnable"),
                                tr("OSDText"),      tr("PresetPos"),  tr("operation")};
    m_pModel->setHorizontalHeaderLabels(titles);
    auto* header = new QButtonHeaderTV(Qt::Horizontal, m_tableViewVideo);
    header->SetCheckSections({3, 4, 5, 8});
    // Unchecked, so each of the four shows its batch picture.
    for (int section : {3, 4, 5, 8})
        header->SetSectionChecked(section, false);
    m_tableViewVideo->setHorizontalHeader(header);
    m_tableViewVideo->setModel(m_pModel);
    m_cellEditors.Attach(m_tableViewVideo, this);
    header->setDefaultAlignment(Qt::AlignCenter);
    m_tableViewVideo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableViewVideo->verticalHeader()->hide();
    m_tableViewVideo->verticalHeader()->setDefaultSectionSize(20);
    m_tableViewVideo->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableViewVideo->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tableViewVideo->setAcceptDrops(true);
    const QFontMetrics fm(m_tableViewVideo->font());
    const int fixed[] = {40, 55, 105, -1, -1, -1, 100, 70};
    for (int c = 0; c < 8; ++c)
        m_tableViewVideo->setColumnWidth(c, fixed[c] > 0 ? fixed[c] : fm.horizontalAdvance(titles[c]) + 40);
    TextWidth::KeepSectionsReadable(header);
    connect(m_tableViewVideo, &QAbstractItemView::clicked, this, &QSetMatrixTaskDlg::OnTableViewVideoClicked);
    connect(m_tableViewVideo, &QTVMatrixTableView::sgnOnMouseClickEvent, this,
            &QSetMatrixTaskDlg::OnTableViewOperatorClick);

    m_btnClean->setToolTip(tr("cleanScreen"));
    m_btnSwitch->setToolTip(tr("screen on/off"));
    m_btnModelLine->setToolTip(tr("model line"));
    m_btnMatrix->setToolTip(tr("matrix"));
    m_btnStart->setToolTip(tr("task stop"));
    m_btnStart->setEnabled(false);
    m_btnSet->setToolTip(tr("onekeyset"));
    m_btnOperator->setToolTip(tr("multi operator"));
    m_btnSaveTask->setToolTip(tr("save task"));
    m_btnTvPlan->setToolTip(tr("Tv Plan"));
    const char* const tips[] = {
        QT_TR_NOOP("OpenOneScreen"),       QT_TR_NOOP("OpenFourScreen"),      QT_TR_NOOP("OpenSixScreen"),
        QT_TR_NOOP("OpenEightScreen"),     QT_TR_NOOP("OpenNineScreen"),      QT_TR_NOOP("OpenSixteenScreen"),
        QT_TR_NOOP("OpenthirtysixScreen"), QT_TR_NOOP("OpensixtyfourScreen"), QT_TR_NOOP("OpenCustomScreen")};
    const int order[] = {1, 4, 6, 8, 9, 16, 36, 64, kCustomOpenWndCount};
    for (int i = 0; i < 9; ++i)
        m_openButtons.key(order[i])->setToolTip(tr(tips[i]));
    m_chAddFrame->setToolTip(tr("Add Frame"));
    m_btnLock->setToolTip(tr("Lock TVwall"));
    // The four batch popups of the header's buttons, hidden.
    if (!m_pMultiDelayDlg) {
        m_pMultiDelayDlg = new QMultiDealWithTV(this);
        m_pMultiDelayDlg->hide();
        connect(m_pMultiDelayDlg, &QMultiDealWithTV::SetFinished, this,
                &QSetMatrixTaskDlg::OnMultiSetDelayTimeFinished);
    }
    if (!m_pMultiDeleteDlg) {
        m_pMultiDeleteDlg = new QMultiDeleteTV(this);
        m_pMultiDeleteDlg->hide();
        connect(m_pMultiDeleteDlg, &QMultiDeleteTV::SetDeleteAllFinished, this,
                &QSetMatrixTaskDlg::OnMultiDeleteAllFinished);
    }
    if (!m_pMultiStreamDlg) {
        m_pMultiStreamDlg = new QMultiSetStreamTypeDlgTV(this);
        m_pMultiStreamDlg->hide();
        connect(m_pMultiStreamDlg, &QMultiSetStreamTypeDlgTV::SetSteamTypeFinished, this,
                &QSetMatrixTaskDlg::OnMultiSetSteamTypeFinished);
    }
    if (!m_pMultiOsdDlg) {
        m_pMultiOsdDlg = new QMulitSetOsdEnableDlg(this);
        m_pMultiOsdDlg->hide();
        connect(m_pMultiOsdDlg, &QMulitSetOsdEnableDlg::sgnSetOsdEnable, this,
                &QSetMatrixTaskDlg::OnMulitSetOsdEnableFinished);
    }
    connect(header, &QButtonHeaderTV::checkAllRows, this, &QSetMatrixTaskDlg::OnSelectAllSchemeRows);
    m_floating.SetBatchPopups(m_pMultiDelayDlg, m_pMultiStreamDlg, m_pMultiOsdDlg, m_pMultiDeleteDlg);
}

void QSetMatrixTaskDlg::FillChannelRow(int row, const TVWallChannel_t& c)
{
    QString key, title;
    m_pWndGraphicConfig->GetCurWndName(&key, &title);
    int screenId = 0, wnd = 0;
    m_pWndGraphicConfig->GetCurSelWnd(&screenId, &wnd);
    const QString window = title + QStringLiteral("-") + QString::number(wnd + 1);
    m_pModel->setItem(row, 1, Cell(window));
    m_pModel->setItem(row, 2, Cell(QString::fromStdString(c.name)));
    QStandardItem* stay = Cell(QString::number(c.timeSpan));
    m_pModel->setItem(row, 3, stay);
    m_pModel->setItem(row, 4, Cell(StreamText(c.subStream)));
    QStandardItem* osd = Cell(QString(), false);
    osd->setData(c.enableOsd, Qt::UserRole);
    m_pModel->setItem(row, 5, osd);
    m_pModel->setItem(row, 6, Cell(QString::fromStdString(c.OsdText)));
    // A preset the camera no longer lists reads "null".
    std::vector<int> presets;
    const bool known = c.presetPos > 0 && m_rules.ChannelPresets(c.channelId, &presets) &&
                       std::find(presets.begin(), presets.end(), c.presetPos) != presets.end();
    m_pModel->setItem(row, 7, Cell(known ? QStringLiteral("%1").arg(c.presetPos) : tr("null"), false));
}

int QSetMatrixTaskDlg::ReloadChannelTable()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
    std::vector<TVWallChannel_t> list;
    m_pWndGraphicConfig->CopyCurWndChannels(&list);
    for (const TVWallChannel_t& c : list)
        FillChannelRow(AppendSequenceRow(m_pModel), c);
    if (m_pModel->rowCount() > 0)
        m_tableViewVideo->selectRow(0);
    return m_pModel->rowCount();
}

void QSetMatrixTaskDlg::OnReloadCurWndConfig()
{
    ReloadChannelTable();
}

} // namespace Wyn

namespace Wyn {

void QSetMatrixTaskDlg::OnAcceptDropEvent(void*, void* dragItem)
{
    auto* item = static_cast<TreeItem*>(dragItem);
    if (!item || !m_pCurTree || !(item->IsDevice() || item->IsChannel()))
        return;
    // Only items of the editor's own tree are taken.
    if (m_pCurTree->FindItem(item->GetId().toStdString()) != item)
        return;
    const QPoint inBk = m_wgtWndBk->mapFromGlobal(QCursor::pos());
    if (!m_pWndGraphicConfig->isVisible() || !m_wgtWndBk->rect().contains(inBk))
        return;
    QString before, title;
    m_pWndGraphicConfig->GetCurWndName(&before, &title);
    if (m_pWndGraphicConfig->SelectWindowAtPoint(m_pWndGraphicConfig->mapFromGlobal(QCursor::pos())) != 0) {
        QCommon::ShowMessageBox(this, tr("Please drag to a available screen"), QCommon::MsgOk);
        return;
    }
    QString after;
    m_pWndGraphicConfig->GetCurWndName(&after, &title);
    if (after != before)
        ReloadChannelTable();
    if (RefusedBinding(this, item, false, m_pDeviceInfo, m_pWndGraphicConfig))
        return;
    AddTreeItemToWindow(item);
    m_pWndGraphicConfig->UpdateCurWndChnlNum();
    SendCurWndToWall();
}

void QSetMatrixTaskDlg::OnItemDbClicked(TreeItem* item, QWidget*)
{
    if (!item || !m_pCurTree)
        return;
    if (RefusedBinding(this, item, true, m_pDeviceInfo, m_pWndGraphicConfig))
        return;
    AddTreeItemToWindow(item);
    m_pWndGraphicConfig->UpdateCurWndChnlNum();
    SendCurWndToWall();
}

void QSetMatrixTaskDlg::AddTreeItemToWindow(TreeItem* item)
{
    if (!item->IsChannel()) {
        for (int i = 0; i < item->childCount(); ++i) {
            AddTreeItemToWindow(item->child(i));
            if (m_state.IsOnline())
                break;
        }
        return;
    }
    const std::string id = item->GetId().toStdString();
    if (!m_pDeviceInfo)
        return;
    TVWallChannel_t c;
    c.name = item->GetName().toStdString();
    c.channelId = id;
    c.no = item->GetChnlNo();
    c.timeSpan = TVWallChannelRules::DefaultStayTime();
    c.presetPos = 0;
    DeviceInfo dev;
    const bool haveDev = m_pDeviceInfo->GetChnlDeviceInfo(id.c_str(), &dev) == 0;
    std::string decoder;
    const bool hasDecoder = m_pWndGraphicConfig->GetCurScreenDecoderId(&decoder) == 0;
    bool refused = false;
    c.subStream = m_rules.StreamForBinding(id, dev.nType, hasDecoder ? &decoder : nullptr, &refused);
    if (refused) {
        QCommon::ShowMessageBox(this, tr("The channel is not support on other decoder!"), QCommon::MsgOk);
        return;
    }
    ChannelInfo base;
    if (m_pDeviceInfo->GetChnlBaseInfo(id.c_str(), &base) == 0)
        c.no = base.nChannelIndex;
    if (haveDev) {
        c.deviceId = dev.strDeviceId;
        c.manufacturerType = std::atoi(dev.strManufacturer.c_str());
    } else {
        c.manufacturerType = 0;
    }
    AddChannelToWindow(c);
}

int QSetMatrixTaskDlg::BoundChnlToWnd(const std::string& channelId)
{
    if (channelId.empty() || !m_pDeviceInfo)
        return -1;
    DeviceInfo dev;
    if (m_pDeviceInfo->GetChnlDeviceInfo(channelId.c_str(), &dev) != 0) {
        QBX_ERROR(kLog, "GetDevIDByChnlID error");
        return -1;
    }
    if (dev.strDeviceId.empty()) {
        QBX_ERROR(kLog, "BoundChnlToWnd; %s", channelId.c_str());
        return -1;
    }
    const int check = m_pWndGraphicConfig->CheckBindChannel(dev.strDeviceId, dev.nType);
    if (check != 0) {
        if (const char* text = TVWallChannelRules::BindRefusalText(check, false))
            QCommon::ShowMessageBox(this, tr(text), QCommon::MsgOk);
        return -1;
    }
    ChannelInfo base;
    if (m_pDeviceInfo->GetChnlBaseInfo(channelId.c_str(), &base) != 0) {
        QCommon::ShowMessageBox(this, tr("This Channel not exist!"), QCommon::MsgOk);
        return -1;
    }
    TVWallChannel_t c;
    c.name = base.strName;
    c.no = base.nChannelIndex;
    c.channelId = channelId;
    c.deviceId = dev.strDeviceId;
    c.manufacturerType = std::atoi(dev.strManufacturer.c_str());
    c.timeSpan = TVWallChannelRules::DefaultStayTime();
    c.presetPos = 0;
    c.subStream = m_rules.StreamForPageBinding(channelId);
    AddChannelToWindow(c);
    m_pWndGraphicConfig->UpdateCurWndChnlNum();
    SendCurWndToWall();
    return 0;
}

void QSetMatrixTaskDlg::AddChannelToWindow(const TVWallChannel_t& channel)
{
    // The camera's presets arrive later and fill its rows then.
    if (m_pPtz)
        m_pPtz->QueryAllPrePoint(channel.channelId.c_str());
    if (m_state.IsOnline()) {
        for (int i = m_pModel->rowCount(); i > 0; --i)
            m_pWndGraphicConfig->RemoveChannel(0);
        m_pModel->removeRows(0, m_pModel->rowCount());
    }
    const int added = m_pWndGraphicConfig->AddChannelToCurWnd(channel);
    m_state.SetModified(true);
    if (added == 0)
        FillChannelRow(AppendSequenceRow(m_pModel), channel);
}

bool QSetMatrixTaskDlg::IsStreamTypeSupported(int row, int type)
{
    TVWallChannel_t c;
    if (!m_pDeviceInfo || m_pWndGraphicConfig->GetChannel(row, &c) != 0)
        return false;
    std::string decoder;
    m_pWndGraphicConfig->GetCurScreenDecoderId(&decoder);
    return CheckStreamType(m_pDeviceInfo, c.channelId, type, decoder) == StreamRule::Fits;
}

void QSetMatrixTaskDlg::OnTableViewOperatorClick(int operation, int row)
{
    switch (operation) {
    case 0: {
        TVWallChannel_t c;
        if (m_pWndGraphicConfig->GetChannel(row, &c) == 0 && !c.channelId.empty() && m_pDeviceInfo &&
            m_pDeviceInfo->GetUnitTypeOfChnl(c.channelId) == 5)
            return;
        OnBnClickedOpenVideo();
        break;
    }
    case 1: OnBnClickedMoveUp(); break;
    case 2: OnBnClickedMoveDown(); break;
    case 3: OnBnClickedDelete(); break;
    default: break;
    }
}

void QSetMatrixTaskDlg::OnBnClickedMoveUp()
{
    const int a = m_tableViewVideo->currentIndex().row();
    if (a <= 0)
        return;
    m_pWndGraphicConfig->MoveChannelsUp({a});
    for (int r = std::max(a - 1, 0); r <= std::min(a + 1, m_pModel->rowCount() - 1); ++r) {
        TVWallChannel_t c;
        m_pModel->setItem(r, 0, Cell(QString::asprintf("%d", r + 1), false));
        if (m_pWndGraphicConfig->GetChannel(r, &c) == 0)
            FillChannelRow(r, c);
    }
    m_tableViewVideo->setCurrentIndex(m_pModel->index(a - 1, 8));
    m_state.SetModified(true);
    SendCurWndToWall();
}

void QSetMatrixTaskDlg::OnBnClickedMoveDown()
{
    const int b = m_tableViewVideo->currentIndex().row();
    if (b < 0 || b >= m_pModel->rowCount() - 1)
        return;
    m_pWndGraphicConfig->MoveChannelsDown({b});
    for (int r = std::max(b - 1, 0); r <= std::min(b + 1, m_pModel->rowCount() - 1); ++r) {
        TVWallChannel_t c;
        m_pModel->setItem(r, 0, Cell(QString::asprintf("%d", r + 1), false));
        if (m_pWndGraphicConfig->GetChannel(r, &c) == 0)
            FillChannelRow(r, c);
    }
    m_tableViewVideo->setCurrentIndex(m_pModel->index(b + 1, 8));
    m_state.SetModified(true);
    SendCurWndToWall();
}

void QSetMatrixTaskDlg::OnBnClickedDelete()
{
    const int row = m_tableViewVideo->currentIndex().row();
    if (row < 0 || row >= m_pModel->rowCount())
        return;
    const bool wasLast = m_pModel->rowCount() >= 2 && row == m_pModel->rowCount() - 1;
    m_pWndGraphicConfig->RemoveChannel(row);
    m_pModel->removeRow(row);
    for (int r = row; r < m_pModel->rowCount(); ++r)
        m_pModel->setItem(r, 0, Cell(QString::asprintf("%d", r + 1), false));
    m_pWndGraphicConfig->UpdateCurWndChnlNum();
    m_state.SetModified(true);
    if (m_pModel->rowCount() == 0)
        ClearCurWndOnWall();
    else
        SendCurWndToWall();
    // The row that moved up, or the new last row, in the last column.
    const int current = wasLast ? m_pModel->rowCount() - 1 : row;
    m_tableViewVideo->setCurrentIndex(m_pModel->index(current, m_pModel->columnCount() - 1));
}

void QSetMatrixTaskDlg::OnSetStreamAndTimes(int streamType, QString stayTime)
{
    m_btnSet->setChecked(false);
    const bool all = !m_btnOperator->isChecked();
    const char* const notices[] = {nullptr, "Some devices have not set any stream!",
                                   "Some devices have not set sub stream!", "Some devices have not set sub stream 2!"};
    if (streamType != -1) {
        bool selected = false;
        const bool fits = m_pWndGraphicConfig->SetAllStreamType(streamType, &selected, all);
        if (selected)
            SetTableStreamType(streamType, false);
        m_state.SetModified(true);
        TVWallChannelRules::SetDefaultStreamType(streamType);
        if (!fits) {
            if (streamType >= 1 && streamType <= 3)
                TVWallNotice::Queue(m_pNotifyDlg, tr(notices[streamType]));
            else if (streamType == 5)
                TVWallNotice::Queue(m_pNotifyDlg, tr("Only K72 have Local signal!"));
        }
    }
    if (!stayTime.isEmpty()) {
        bool selected = false;
        const int seconds = int(stayTime.toUInt());
        m_pWndGraphicConfig->SetAllStayTime(seconds, &selected, all);
        if (selected)
            ApplyStayTimeToAll(stayTime, false);
        m_state.SetModified(true);
        TVWallChannelRules::SetDefaultStayTime(seconds);
    }
}

void QSetMatrixTaskDlg::SendCurWndToWall()
{
    if (!m_state.IsOnline() || !m_pTVMatrixTask || m_state.CurTVWallId() < 0)
        return;
    int screenId = 0, wnd = 0;
    if (m_pWndGraphicConfig->GetCurSelWnd(&screenId, &wnd) != 0)
        return;
    m_pWndGraphicConfig->SaveTaskToComponent();
    emit sgnOperSequence(m_sender.SendWindow(m_state.CurTVWallId(), screenId, wnd));
}

void QSetMatrixTaskDlg::ClearCurWndOnWall()
{
    int screenId = 0, wnd = 0;
    if (!m_state.IsOnline() || !m_pTVMatrixTask || m_pWndGraphicConfig->GetCurSelWnd(&screenId, &wnd) != 0)
        return;
    m_sender.ClearWindow(m_state.CurTVWallId(), screenId, wnd);
}

} // namespace Wyn
