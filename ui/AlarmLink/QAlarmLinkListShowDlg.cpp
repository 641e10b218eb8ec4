#include "ui/AlarmLink/QAlarmLinkListShowDlg.h"

#include <QCursor>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/TextWidth.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/QNotifyDlg.h"

namespace Wyn {

namespace {

QTableView* MakeTable(QWidget* parent, const QString& name)
{
    auto* t = new QTableView(parent);
    t->setObjectName(name);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->verticalHeader()->hide();
    t->verticalHeader()->setDefaultSectionSize(20);
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->horizontalHeader()->setStretchLastSection(true);
    t->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    t->horizontalHeader()->setHighlightSections(false);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    return t;
}

void SetUp(QTableView* table, QStandardItemModel* model, const QStringList& headers, const QList<int>& widths)
{
    model->setHorizontalHeaderLabels(headers);
    table->setModel(model);
    for (int c = 0; c < widths.size(); ++c)
        table->setColumnWidth(c, widths[c]);
    TextWidth::KeepSectionsReadable(table->horizontalHeader());
}

QVariant Handle(const AlarmLinkInfo* s)
{
    return QVariant::fromValue(qulonglong(quintptr(s)));
}
} // namespace

QAlarmLinkListShowDlg::QAlarmLinkListShowDlg(QWidget* parent) : QWidget(parent)
{
    qRegisterMetaType<AlarmSource_t>("AlarmSource_t");
    setObjectName(QStringLiteral("QAlarmLinkListShowDlg"));
    resize(260, 678);
    setFixedWidth(260);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setWindowTitle(tr("QAlarmLinkListShowDlg"));
    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(0, 5, 0, 0);
    m_groupBoxLinkListBk = new QGroupBox(this);
    m_groupBoxLinkListBk->setObjectName(QStringLiteral("m_groupBoxLinkListBk"));
    m_groupBoxLinkListBk->setFixedWidth(270);
    m_groupBoxLinkListBk->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    outer->addWidget(m_groupBoxLinkListBk);
    auto* v = new QVBoxLayout(m_groupBoxLinkListBk);
    v->setSpacing(6);
    v->setContentsMargins(3, 2, 1, 2);
    m_listAlarmSource = MakeTable(m_groupBoxLinkListBk, QStringLiteral("m_listAlarmSource"));
    m_listAlarmSource->setFixedWidth(250);
    m_listAlarmSource->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    v->addWidget(m_listAlarmSource);
    auto* timeRow = new QHBoxLayout;
    timeRow->setSpacing(6);
    m_labelalarmtime = new QLabel(tr("AlarmTime"), m_groupBoxLinkListBk);
    m_labelalarmtime->setObjectName(QStringLiteral("m_labelalarmtime"));
    m_labelalarmtime->setMinimumWidth(80);
    m_labeloutalarmtime = new QLabel(m_groupBoxLinkListBk);
    m_labeloutalarmtime->setObjectName(QStringLiteral("m_labeloutalarmtime"));
    timeRow->addWidget(m_labelalarmtime, 1);
    timeRow->addWidget(m_labeloutalarmtime, 2);
    v->addLayout(timeRow);
    auto* line = new QFrame(m_groupBoxLinkListBk);
    line->setObjectName(QStringLiteral("m_linediv"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    v->addWidget(line);
    auto* outLabel = new QLabel(tr("AlarmOut"), m_groupBoxLinkListBk);
    outLabel->setObjectName(QStringLiteral("m_label3"));
    outLabel->setMinimumWidth(100);
    v->addWidget(outLabel);
    m_listOutCtrl = MakeTable(m_groupBoxLinkListBk, QStringLiteral("m_listOutCtrl"));
    m_listOutCtrl->setFixedSize(250, 192);
    v->addWidget(m_listOutCtrl);
    auto* videoLabel = new QLabel(tr("LinkVideo"), m_groupBoxLinkListBk);
    videoLabel->setObjectName(QStringLiteral("m_label4"));
    videoLabel->setMinimumWidth(100);
    v->addWidget(videoLabel);
    m_listLinkVideo = MakeTable(m_groupBoxLinkListBk, QStringLiteral("m_listLinkVideo"));
    m_listLinkVideo->setFixedSize(250, 192);
    v->addWidget(m_listLinkVideo);

    QString style;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/style.qss"), style))
        setStyleSheet(style);
    m_pSourceModel = new QStandardItemModel(this);
    m_pOutModel = new QStandardItemModel(this);
    m_pVideoModel = new QStandardItemModel(this);
    SetUp(m_listAlarmSource, m_pSourceModel, {tr("LockState"), tr("Alarmsource"), tr("AlarmType"), tr("times")},
          {60, 60, 60, 60});
    m_pSourceModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    m_listAlarmSource->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    SetUp(m_listOutCtrl, m_pOutModel, {tr("No"), tr("AlarmoutChnId"), tr("AlarmoutChnName")}, {40, 120, 120});
    m_listOutCtrl->setColumnHidden(1, true);
    SetUp(m_listLinkVideo, m_pVideoModel, {tr("No"), tr("WndNo"), tr("CameraId"), tr("CameraName"), tr("VideoState")},
          {40, 60, 90, 100, 70});
    m_listLinkVideo->setColumnHidden(2, true);
    m_listLinkVideo->setColumnHidden(4, true);
    m_listAlarmSource->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pTimer = new QTimer(this);
    m_pNotice = new QNotifyDlg(this);
    connect(m_pTimer, &QTimer::timeout, this, &QAlarmLinkListShowDlg::OnTimer);
    connect(m_listAlarmSource, &QTableView::clicked, this, &QAlarmLinkListShowDlg::OnListAlarmSourceClicked);
    connect(m_listLinkVideo, &QTableView::clicked, this, &QAlarmLinkListShowDlg::OnListAlarmLinkVideoClicked);
    connect(m_listAlarmSource, &QTableView::customContextMenuRequested, this,
            &QAlarmLinkListShowDlg::OnRightListAction);
    connect(m_pSourceModel, &QStandardItemModel::itemChanged, this, &QAlarmLinkListShowDlg::OnTableViewCheckBox);
    connect(m_pOutModel, &QStandardItemModel::itemChanged, this, &QAlarmLinkListShowDlg::OnTableViewCheckBox);
}

QAlarmLinkListShowDlg::~QAlarmLinkListShowDlg()
{
    m_pSourceModel->blockSignals(true);
    m_pOutModel->blockSignals(true);
    m_store.clear();
}

int QAlarmLinkListShowDlg::Init(Pavo::IPavoEntity* entity, IPtzComponent* ptz, IDeviceInfoComponent* deviceInfo)
{
    m_pEntity = entity;
    m_pPtz = ptz;
    m_pDeviceInfo = deviceInfo;
    return 0;
}

const AlarmLinkInfo* QAlarmLinkListShowDlg::Stored(const AlarmSource_t& key) const
{
    auto it = m_store.find(key);
    return it == m_store.end() ? nullptr : it->second.get();
}

AlarmLinkInfo* QAlarmLinkListShowDlg::RecordOfRow(const QStandardItemModel* model, int row) const
{
    const QStandardItem* item = model->item(row, 0);
    if (!item)
        return nullptr;
    const QVariant v = item->data(Qt::UserRole);
    return v.isValid() ? reinterpret_cast<AlarmLinkInfo*>(quintptr(v.toULongLong())) : nullptr;
}

int QAlarmLinkListShowDlg::RowOf(const AlarmSource_t& key) const
{
    auto it = m_rowItems.find(key);
    return it == m_rowItems.end() ? -1 : it->second->row();
}

int QAlarmLinkListShowDlg::AddAlarmLinkInfo(const AlarmLinkInfo* r)
{
    if (!r)
        return -1;
    const AlarmSource_t key = AlarmSource_t::Of(r);
    auto it = m_store.find(key);
    const bool isNew = it == m_store.end();
    AlarmLinkInfo* s = nullptr;
    int row = -1;
    if (isNew) {
        Record copy = Record::adopt(r->Copy());
        copy->m_nTimesCount = 1;
        s = copy.get();
        m_store.emplace(key, copy);
    } else {
        s = it->second.get();
        UpdateAlarmSource(s, r);
        row = RowOf(key);
    }
    UpdateSourceRow(s, isNew, row);
    ShowAlarmSourceInfo(s);
    DoAlarmLink(s);
    ShowAlarmSourceInfo(s);
    TrimSources();
    return 0;
}

void QAlarmLinkListShowDlg::TrimSources()
{
    const int last = m_pSourceModel->rowCount() - 1;
    if (last < kMaxSources)
        return;
    // The bottom row is the source just added.
    AlarmLinkInfo* t = RecordOfRow(m_pSourceModel, last);
    if (!t)
        return;
    const AlarmSource_t key = AlarmSource_t::Of(t);
    auto it = m_store.find(key);
    if (it == m_store.end())
        return;
    for (const auto& v : t->m_mapLinkVideo)
        if (v.second.nState != 0)
            emit sgnListDlgCloseVideo(v.second.nWndIndex);
    SwitchOffOutputs(t);
    if (RecordOfRow(m_pVideoModel, 0) == t) {
        m_pVideoModel->removeRows(0, m_pVideoModel->rowCount());
        m_pOutModel->removeRows(0, m_pOutModel->rowCount());
    }
    m_rowItems.erase(key);
    m_pSourceModel->removeRow(last);
    m_store.erase(it);
}

void QAlarmLinkListShowDlg::UpdateSourceRow(AlarmLinkInfo* s, bool isNew, int row)
{
    if (!isNew && row >= 0)
        m_pSourceModel->removeRow(row);
    auto* lock = new QStandardItem;
    lock->setCheckable(true);
    lock->setCheckState(s->m_bLock ? Qt::Checked : Qt::Unchecked);
    lock->setEditable(false);
    QList<QStandardItem*> items;
    items << lock << new QStandardItem(QString::fromStdString(s->m_strSourceName))
          << new QStandardItem(QCommon::CovertAlarmNameByType(s->m_nAlarmType))
          << new QStandardItem(QString::number(s->m_nTimesCount));
    // The narrow list elides a long name or type: the whole text is in the tool tip.
    for (int c = 1; c <= 2; ++c)
        items[c]->setToolTip(items[c]->text());
    // The check state is set before the row joins the model and the handle after it.
    m_pSourceModel->appendRow(items);
    lock->setText(QString());
    lock->setData(Handle(s), Qt::UserRole);
    m_rowItems[AlarmSource_t::Of(s)] = lock;
    // A source's and a type's names are read whole: their columns widen to each row's, the list scrolls.
    for (int c : {1, 2})
        TextWidth::ColumnHoldsCell(m_listAlarmSource, lock->index().siblingAtColumn(c));
}

int QAlarmLinkListShowDlg::UpdateAlarmSource(AlarmLinkInfo* s, const AlarmLinkInfo* r)
{
    if (!s || !r)
        return -1;
    s->m_strSourceName = r->m_strSourceName;
    s->m_nAlarmTime = r->m_nAlarmTime;
    ++s->m_nTimesCount;
    if (!r->m_mapLinkAction.empty()) {
        auto outs = r->m_mapLinkAction;
        for (auto& o : s->m_mapLinkAction) {
            auto match = outs.find(o.first);
            if (match == outs.end()) {
                if (o.second.bOn) {
                    SetAlarmOutState(QString::fromStdString(o.first), false);
                    ReleaseRunningTime(o.second);
                }
            } else {
                match->second.bOn = o.second.bOn;
                match->second.nStartTime = o.second.nStartTime;
            }
        }
        s->m_mapLinkAction = outs;
    } else {
        // Outputs the repeated alarm no longer links go off before they are dropped.
        SwitchOffOutputs(s);
        s->m_mapLinkAction.clear();
    }
    if (!r->m_mapLinkVideo.empty()) {
        auto videos = r->m_mapLinkVideo;
        for (const auto& v : s->m_mapLinkVideo) {
            auto match = videos.find(v.first);
            if (match == videos.end()) {
                if (v.second.nState != 0)
                    emit sgnListDlgCloseVideo(v.second.nWndIndex);
            } else if (v.second.nWndIndex >= 0) {
                emit sgnUpdateWndInfo(v.second.nWndIndex, AlarmLinkNow(), match->second.m_nStayTime);
                match->second.nState = v.second.nState;
                match->second.nWndIndex = v.second.nWndIndex;
            }
        }
        s->m_mapLinkVideo = videos;
    } else {
        for (const auto& v : s->m_mapLinkVideo)
            if (v.second.nState != 0)
                emit sgnListDlgCloseVideo(v.second.nWndIndex);
        s->m_mapLinkVideo.clear();
    }
    return 0;
}

// The lower half for s: rows already on show for the same channels are
// written in place, others are made again; the output table's change handler
// sends nothing for these writes.
void QAlarmLinkListShowDlg::ShowAlarmSourceInfo(AlarmLinkInfo* s)
{
    if (!s) {
        m_pOutModel->removeRows(0, m_pOutModel->rowCount());
        m_pVideoModel->removeRows(0, m_pVideoModel->rowCount());
        m_labeloutalarmtime->clear();
        return;
    }
    if (s->m_nAlarmTime != m_nShownAlarmTime) {
        m_nShownAlarmTime = s->m_nAlarmTime;
        m_strShownAlarmTime =
            QNoDstDateTime::fromTime_t(uint(s->m_nAlarmTime)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    }
    m_labeloutalarmtime->setText(m_strShownAlarmTime);
    struct Row {
        QString id, name;
        int value; // output on, or video state
        int wnd;   // window number from 1, 0 none
    };
    QVector<Row> outs, videos;
    int opened = 0;
    if (m_pDeviceInfo) {
        for (const auto& o : s->m_mapLinkAction) {
            ChannelInfo channel;
            if (OutputAllowed(o.first) && m_pDeviceInfo->GetChannelInfo(o.first.c_str(), &channel) == 0)
                outs.append(Row{QString::fromStdString(o.first), QString::fromStdString(channel.strName),
                                o.second.bOn ? 1 : 0, 0});
        }
        for (const auto& v : s->m_mapLinkVideo) {
            ChannelInfo channel;
            if (m_pDeviceInfo->GetChannelInfo(v.first.c_str(), &channel) != 0)
                continue;
            videos.append(Row{QString::fromStdString(v.first), QString::fromStdString(channel.strName), v.second.nState,
                              qMax(0, v.second.nWndIndex + 1)});
            opened += v.second.nState == 1 || v.second.nState == 2 ? 1 : 0;
        }
    }
    auto onShow = [&](QStandardItemModel* model, const QVector<Row>& rows, int idColumn) {
        if (model->rowCount() != rows.size())
            return false;
        for (int r = 0; r < rows.size(); ++r)
            if (RecordOfRow(model, r) != s || model->item(r, idColumn)->text() != rows[r].id)
                return false;
        return true;
    };
    const bool writing = m_bWritingRows;
    m_bWritingRows = true;
    const Qt::CheckState none = Qt::Unchecked, on = Qt::Checked;
    if (onShow(m_pOutModel, outs, 1)) {
        for (int r = 0; r < outs.size(); ++r)
            if (m_pOutModel->item(r, 0)->checkState() != (outs[r].value ? on : none))
                m_pOutModel->item(r, 0)->setCheckState(outs[r].value ? on : none);
    } else {
        m_pOutModel->removeRows(0, m_pOutModel->rowCount());
        for (int n = 0; n < outs.size(); ++n) {
            auto* box = new QStandardItem(QString::number(n + 1));
            box->setCheckable(true);
            box->setCheckState(outs[n].value ? on : none);
            box->setData(Handle(s), Qt::UserRole);
            m_pOutModel->appendRow(
                QList<QStandardItem*>{box, new QStandardItem(outs[n].id), new QStandardItem(outs[n].name)});
        }
    }
    auto stateText = [](int state) {
        return state == 1 ? tr("open success") : state == 2 ? tr("open failed") : tr("close");
    };
    auto wndText = [](int wnd) { return wnd > 0 ? QString::number(wnd) : QString(); };
    if (onShow(m_pVideoModel, videos, 2)) {
        for (int t = 0; t < videos.size(); ++t) {
            const QString wnd = wndText(videos[t].wnd), state = stateText(videos[t].value);
            if (m_pVideoModel->item(t, 1)->text() != wnd)
                m_pVideoModel->item(t, 1)->setText(wnd);
            if (m_pVideoModel->item(t, 4)->text() != state)
                m_pVideoModel->item(t, 4)->setText(state);
        }
    } else {
        m_pVideoModel->removeRows(0, m_pVideoModel->rowCount());
        for (int t = 0; t < videos.size(); ++t) {
            auto* no = new QStandardItem(QString::number(t + 1));
            no->setData(Handle(s), Qt::UserRole);
            m_pVideoModel->appendRow(QList<QStandardItem*>{
                no, new QStandardItem(wndText(videos[t].wnd)), new QStandardItem(videos[t].id),
                new QStandardItem(videos[t].name), new QStandardItem(stateText(videos[t].value))});
        }
    }
    m_bWritingRows = writing;
    emit sgnUpdateVideoBtnText(opened == 0 ? tr("open video") : tr("close video"), true);
}

int QAlarmLinkListShowDlg::DoAlarmLink(AlarmLinkInfo* s)
{
    if (!s || !m_pDeviceInfo)
        return -1;
    const AlarmSource_t key = AlarmSource_t::Of(s);
    const std::string name = s->m_strSourceName;
    std::vector<std::pair<std::string, int>> videos;
    for (const auto& v : s->m_mapLinkVideo)
        videos.emplace_back(v.first, v.second.m_nStayTime);
    for (const auto& v : videos)
        OpenLinkVideo(key, name, v.first, v.second);
    for (auto& o : s->m_mapLinkAction) {
        ChannelInfo channel;
        if (!OutputAllowed(o.first) || m_pDeviceInfo->GetChannelInfo(o.first.c_str(), &channel) != 0 ||
            !o.second.m_bAutoOpen)
            continue;
        if (!(o.second.bOn && o.second.nStartTime != 0)) {
            if (++m_nPendingOut == 1)
                StartTimer();
        }
        SetAlarmOutState(QString::fromStdString(o.first), true);
        o.second.nStartTime = AlarmLinkNow();
        o.second.bOn = true;
    }
    return 0;
}

void QAlarmLinkListShowDlg::OnTableViewCheckBox(QStandardItem* item)
{
    if (!item || item->column() != 0)
        return;
    if (item->model() == m_pSourceModel)
        OnSourceCheckBox(item);
    else if (item->model() == m_pOutModel)
        OnOutCheckBox(item);
}

void QAlarmLinkListShowDlg::OnSourceCheckBox(QStandardItem* item)
{
    m_nCheckRow = item->row();
}

void QAlarmLinkListShowDlg::OnListAlarmSourceClicked(QModelIndex index)
{
    if (!index.isValid() || index.row() < 0)
        return;
    AlarmLinkInfo* s = RecordOfRow(m_pSourceModel, index.row());
    if (!s)
        return;
    ShowAlarmSourceInfo(s);
    if (index.row() != m_nCheckRow)
        return;
    QStandardItem* box = m_pSourceModel->item(index.row(), 0);
    const bool lock = box->checkState() == Qt::Checked;
    bool playing = false;
    for (const auto& v : s->m_mapLinkVideo)
        playing = playing || v.second.nState != 0;
    if (lock && !playing) {
        m_pNotice->ShowNotify(tr("This alarm source has no playing video, lock failed!"));
        m_pNotice->show();
        box->setCheckState(Qt::Unchecked);
        return;
    }
    if (lock != s->m_bLock) {
        s->m_bLock = lock;
        emit sgnLockAlarmSource(AlarmSource_t::Of(s), lock);
        m_nCheckRow = -1;
    }
}

void QAlarmLinkListShowDlg::OnUpdateSourceLock(const AlarmSource_t& alarmSource, bool bLock)
{
    m_nCheckRow = -1;
    const QSignalBlocker quiet(m_pSourceModel);
    for (int row = 0; row < m_pSourceModel->rowCount(); ++row) {
        AlarmLinkInfo* s = RecordOfRow(m_pSourceModel, row);
        if (!alarmSource.Matches(s))
            continue;
        m_pSourceModel->item(row, 0)->setCheckState(bLock ? Qt::Checked : Qt::Unchecked);
        s->m_bLock = bLock;
    }
    m_listAlarmSource->viewport()->update();
}

void QAlarmLinkListShowDlg::OnRightListAction(QPoint)
{
    m_selection.clear();
    for (const QModelIndex& index : m_listAlarmSource->selectionModel()->selectedIndexes())
        if (index.column() == 0)
            if (AlarmLinkInfo* s = RecordOfRow(m_pSourceModel, index.row()))
                m_selection << AlarmSource_t::Of(s);
    if (m_selection.isEmpty())
        return;
    QMenu menu(this);
    QAction* remove = menu.addAction(tr("Delete"));
    connect(remove, &QAction::triggered, this, &QAlarmLinkListShowDlg::OnDeleteAlarmSource);
    menu.exec(QCursor::pos());
}

void QAlarmLinkListShowDlg::OnDeleteAlarmSource()
{
    DeleteAlarmSources(m_selection);
    if (m_pSourceModel->rowCount() > 0)
        ShowAlarmSourceInfo(RecordOfRow(m_pSourceModel, 0));
}

void QAlarmLinkListShowDlg::DeleteAlarmSources(const QList<AlarmSource_t>& keys)
{
    if (keys.isEmpty())
        return;
    bool playing = false;
    for (const AlarmSource_t& k : keys)
        if (const AlarmLinkInfo* s = Stored(k))
            for (const auto& v : s->m_mapLinkVideo)
                playing = playing || v.second.nState != 0;
    if (playing && QCommon::ShowMessageBox(this, tr("Alarm video is playing,still delete?"), QCommon::MsgOkCancel) ==
                       QCommon::AnswerCancel)
        return;
    for (int i = keys.size() - 1; i >= 0; --i) {
        auto it = m_store.find(keys[i]);
        if (it == m_store.end())
            continue;
        const int row = RowOf(keys[i]);
        for (const auto& v : it->second->m_mapLinkVideo)
            if (v.second.nState != 0)
                emit sgnListDlgCloseVideo(v.second.nWndIndex);
        if (row >= 0)
            m_pSourceModel->removeRow(row);
        m_rowItems.erase(keys[i]);
        m_store.erase(it);
    }
    ShowAlarmSourceInfo(nullptr);
}

bool QAlarmLinkListShowDlg::TimerRunning() const
{
    return m_pTimer->isActive();
}

void QAlarmLinkListShowDlg::StartTimer()
{
    if (!m_pTimer->isActive())
        m_pTimer->start(1000);
}

void QAlarmLinkListShowDlg::StopTimer()
{
    if (m_pTimer->isActive())
        m_pTimer->stop();
}

} // namespace Wyn
