#include "ui/AlarmManage/QAlarmManageAlarmShowDlg.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/AlarmLink/AlarmDisplayTexts.h"
#include "ui/AlarmManage/QAlarmManageAlarmDealWithDlgEx.h"
#include "ui/AlarmManage/QAlarmManageAlarmDelegate.h"
#include "ui/AlarmManage/QAlarmManageTableView.h"
#include "ui/common/QCheckBoxHeader.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {
const char* const kHeaders[] = {QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmShowDlg", "SN"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmShowDlg", "Dealwith State"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmShowDlg", "AlarmType"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmShowDlg", "Time"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmShowDlg", "EventType"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmShowDlg", "Device"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmShowDlg", "Channel"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmShowDlg", "AlarmLevel"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmShowDlg", "AlarmID"),
                                QT_TRANSLATE_NOOP("Wyn::QAlarmManageAlarmShowDlg", "Operation")};
const int kBaseWidths[] = {60, 75, 75, 120, 70, 70, 70, 70, 70};

void SetPalette(QLabel* label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::All, QPalette::WindowText, QColor(QStringLiteral("#4a5377")));
    label->setPalette(palette);
}
} // namespace

QAlarmManageAlarmShowDlg::QAlarmManageAlarmShowDlg(QWidget* parent)
    : QWidget(parent), m_lableBkgGroupBox(new QGroupBox(this)), m_pCaption(new QLabel(this)),
      m_labelHandleNum(new QLabel(this)), m_labelUnhandleNum(new QLabel(this)), m_labelSelect(new QLabel(this)),
      m_labelSelectNum(new QLabel(this)), m_labelDbclickInfo(new QLabel(this)),
      m_pBtnBatchDealWith(new QPushButton(this)), m_pTimer(new QTimer(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QAlarmManageAlarmShowDlg"));
    resize(916, 480);
    setWindowTitle(tr("QAlarmManageAlarmShowDlg"));
    m_lableBkgGroupBox->setObjectName(QStringLiteral("m_lableBkgGroupBox"));
    m_lableBkgGroupBox->show();
    m_pCaption->setText(tr("Unhandle/Handle"));
    m_labelHandleNum->setObjectName(QStringLiteral("m_labelHandleNum"));
    m_labelUnhandleNum->setObjectName(QStringLiteral("m_labelUnhandleNum"));
    for (QLabel* l : {m_labelHandleNum, m_labelUnhandleNum}) {
        l->setText(QStringLiteral("0"));
        l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    m_labelSelect->setObjectName(QStringLiteral("m_labelSelect"));
    m_labelSelect->setText(tr("Has Selected:"));
    m_labelSelectNum->setObjectName(QStringLiteral("m_labelSelectNum"));
    m_labelSelectNum->setText(QStringLiteral("0"));
    m_labelDbclickInfo->setObjectName(QStringLiteral("m_labelDbclickInfo"));
    m_labelDbclickInfo->setText(tr("* Dbclick to show detail info"));
    m_labelDbclickInfo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QLabel* l : {m_labelSelect, m_labelSelectNum, m_labelDbclickInfo})
        SetPalette(l);
    m_pBtnBatchDealWith->setObjectName(QStringLiteral("m_pBtnBatchDealWith"));
    m_pBtnBatchDealWith->setText(QObject::tr("Batch Process"));
    m_pBtnBatchDealWith->setFixedHeight(23);
    m_pBtnBatchDealWith->setMinimumWidth(
        m_pBtnBatchDealWith->fontMetrics().horizontalAdvance(m_pBtnBatchDealWith->text()) + 25);
    connect(m_pBtnBatchDealWith, &QPushButton::clicked, this, &QAlarmManageAlarmShowDlg::OnBatchDealWithClicked);

    // The widgets are placed by resizeEvent, in front of the background group box made first.
    QFont bold = font();
    bold.setWeight(75);
    for (int i = 0; i < PAGE_COUNT; ++i) {
        AlarmLevelPage& page = m_pages[i];
        page.button = new QRadioButton(this);
        page.button->setObjectName(QStringLiteral("m_btnAlarmLevel%1").arg(i));
        page.button->setText(i == 0 ? tr("All") : QStringLiteral("%1%2").arg(tr("Level")).arg(i));
        page.button->setChecked(i == 0);
        page.button->setFixedHeight(23);
        page.badge = new QLabel(QStringLiteral("0"), this);
        page.badge->setObjectName(QStringLiteral("m_labelLevelNum%1").arg(i));
        // The badge stands over its button's right end: its number clear of the button's text.
        page.badge->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        page.button->setFont(bold);
        page.badge->setFont(bold);
        connect(page.button, &QRadioButton::clicked, this, &QAlarmManageAlarmShowDlg::OnBtnClicked);

        page.view = new QAlarmManageTableView(this);
        page.view->setObjectName(QStringLiteral("m_tableAlarm%1").arg(i));
        connect(page.view, &QAlarmManageTableView::sgnProcessClicked, this,
                &QAlarmManageAlarmShowDlg::OnProcessClicked);
        connect(page.view, &QAbstractItemView::doubleClicked, this, &QAlarmManageAlarmShowDlg::OnTableViewDbClicked);
        page.delegate = new QAlarmManageAlarmDelegate();
        page.delegate->SetOperationColumn(COLUMN_OP);
        page.delegate->SetFastPaint(true);
        page.view->setItemDelegate(page.delegate);
        page.view->setShowGrid(false);
        page.model = new QStandardItemModel(0, COLUMN_COUNT, this);
        connect(page.model, &QStandardItemModel::itemChanged, this, &QAlarmManageAlarmShowDlg::OnTableViewCheckBox);
        page.view->setModel(page.model);
        page.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
        page.view->setSelectionBehavior(QAbstractItemView::SelectRows);
        page.view->verticalHeader()->hide();
        page.view->verticalHeader()->setDefaultSectionSize(20);
        page.view->setAutoScroll(false);
        page.header = new QCheckBoxHeader(Qt::Horizontal, page.view);
        page.header->SetChecked(0, false);
        connect(page.header, &QCheckBoxHeader::checkAllRows, this, &QAlarmManageAlarmShowDlg::OnSelAllRows);
        page.view->setHorizontalHeader(page.header);
        page.header->setDefaultAlignment(Qt::AlignCenter);
        page.header->setStretchLastSection(true);
        for (int c = 0; c < COLUMN_COUNT; ++c)
            page.model->setHeaderData(c, Qt::Horizontal, tr(kHeaders[c]));
        ApplyColumnWidths(page);
        page.view->setColumnHidden(COLUMN_ID, true);
    }
    m_labelSelect->setFixedHeight(23);
    m_labelSelectNum->setFixedHeight(23);
    m_labelSelect->adjustSize();
    PlaceWidgets(size());
    SwitchPage(0);
    connect(m_pTimer, &QTimer::timeout, this, &QAlarmManageAlarmShowDlg::OnTimer);
    m_pTimer->start(1000);
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
}

QAlarmManageAlarmShowDlg::~QAlarmManageAlarmShowDlg()
{
    for (AlarmLevelPage& page : m_pages)
        delete page.delegate;
}

void QAlarmManageAlarmShowDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        RebuildPage(m_nShownPage);
}

void QAlarmManageAlarmShowDlg::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_pDealWithDlg)
        m_pDealWithDlg->hide();
}

void QAlarmManageAlarmShowDlg::ApplyColumnWidths(AlarmLevelPage& page)
{
    const int spare = page.view->width() - 680;
    const int m = spare > 0 ? spare / 9 : 0;
    const int r = spare > 0 ? spare % 9 : 0;
    for (int c = 0; c < 9; ++c)
        page.view->setColumnWidth(c, m + kBaseWidths[c] + (c == COLUMN_ID ? r : 0));
}

int QAlarmManageAlarmShowDlg::SetDeviceInfoComponent(IDeviceInfoComponent* deviceInfo)
{
    if (!deviceInfo)
        return -1;
    m_pDeviceInfo = deviceInfo;
    return 0;
}

void QAlarmManageAlarmShowDlg::ClearDeviceInfoComponent()
{
    m_pDeviceInfo = nullptr;
}

void QAlarmManageAlarmShowDlg::SetControlsEnabled(bool on)
{
    for (AlarmLevelPage& page : m_pages) {
        page.button->setEnabled(on);
        page.view->setEnabled(on);
    }
    if (m_pDealWithDlg)
        m_pDealWithDlg->SetEnabled(on);
}

AlarmInfoPtr QAlarmManageAlarmShowDlg::CopyForList(const Alarm_Info& from)
{
    AlarmInfoPtr to = AdoptAlarm(new Alarm_Info(from.tmAlarmTime));
    to->nDealState = from.nDealState;
    to->nAlarmType = from.nAlarmType;
    to->nEventKind = from.nEventKind;
    to->strDevName = from.strDevName;
    to->strChannelName = from.strChannelName;
    to->nLevel = from.nLevel;
    to->vecLinkIds = from.vecLinkIds;
    to->strSourceId = from.strSourceId;
    to->strAlarmId = from.strAlarmId;
    to->strDescription = from.strDescription;
    return to;
}

void QAlarmManageAlarmShowDlg::AddCount(AlarmLevelPage& page, int state, int delta)
{
    // States outside 0 to 4 are not counted.
    if (state >= 0 && state < 5)
        page.counts[state] += delta;
}

AlarmInfoPtr QAlarmManageAlarmShowDlg::FindById(const QList<AlarmInfoPtr>& rows, const QString& id)
{
    for (const AlarmInfoPtr& a : rows) {
        if (a->strAlarmId == id)
            return a;
    }
    return AlarmInfoPtr();
}

void QAlarmManageAlarmShowDlg::SetRowCap(int count)
{
    if (count >= 1 && count <= ROW_CAP)
        m_nRowCap = count;
}

void QAlarmManageAlarmShowDlg::AddAlarm(Alarm_Info* alarm)
{
    EmitCounts(ListAlarm(alarm));
}

void QAlarmManageAlarmShowDlg::AddAlarms(const QList<AlarmInfoPtr>& alarms)
{
    AddResult last = ADD_IGNORED;
    for (const AlarmInfoPtr& a : alarms) {
        const AddResult r = ListAlarm(a.get());
        if (r != ADD_IGNORED)
            last = r;
    }
    EmitCounts(last);
}

void QAlarmManageAlarmShowDlg::EmitCounts(AddResult result)
{
    const int unprocessed = m_pages[0].counts[ALARM_DEALWITH_UNPROCESSED];
    if (result == ADD_BUFFERED) {
        emit sgnUpdatePauseCount(m_lstPause.size());
        emit sgnAlarmCount(unprocessed + m_lstPause.size());
    } else if (result == ADD_LISTED) {
        emit sgnAlarmCount(unprocessed);
    }
}

QAlarmManageAlarmShowDlg::AddResult QAlarmManageAlarmShowDlg::ListAlarm(Alarm_Info* alarm)
{
    if (!alarm || !m_pDeviceInfo || alarm->nLevel < 1 || alarm->nLevel > 5)
        return ADD_IGNORED;
    ++m_nIdCounter;
    if (alarm->strAlarmId.isEmpty())
        alarm->strAlarmId = QString::number(m_nIdCounter);
    AlarmLevelPage& all = m_pages[0];
    if (m_bPause) {
        if (m_lstPause.size() >= PAUSE_CAPACITY)
            m_lstPause.removeFirst();
        m_lstPause.append(CopyForList(*alarm));
        return ADD_BUFFERED;
    }
    const int level = alarm->nLevel;
    AlarmLevelPage& page = m_pages[level];
    QList<AlarmInfoPtr> dropped;
    while (page.rows.size() >= m_nRowCap) {
        AlarmInfoPtr oldest = page.rows.takeFirst();
        dropped.append(oldest);
        AddCount(page, oldest->nDealState, -1);
        AddCount(all, oldest->nDealState, -1);
        for (int i = 0; i < all.rows.size(); ++i) {
            if (all.rows[i]->strAlarmId == oldest->strAlarmId) {
                all.rows.removeAt(i);
                break;
            }
        }
    }
    ++page.counter;
    AlarmInfoPtr listed = CopyForList(*alarm);
    listed->nSequence = page.counter;
    all.rows.append(listed);
    page.rows.append(listed);
    AddCount(page, ALARM_DEALWITH_UNPROCESSED, 1);
    AddCount(all, ALARM_DEALWITH_UNPROCESSED, 1);
    UpdateLevelCounts(level);
    if (m_nShownPage != level && m_nShownPage != 0)
        return ADD_LISTED;
    AlarmLevelPage& shown = m_pages[m_nShownPage];
    InsertAlarmRow(shown, *listed, 0, false);
    if (m_nShownPage == level) {
        while (shown.model->rowCount() > m_nRowCap)
            shown.model->removeRow(shown.model->rowCount() - 1);
        return ADD_LISTED;
    }
    // The dropped alarms are the level's oldest, at the bottom of the page:
    // looked for from there, each one's oldest row goes, as in the rows above.
    for (int row = shown.model->rowCount() - 1; row >= 0 && !dropped.isEmpty(); --row) {
        const QString id = shown.model->item(row, COLUMN_ID)->text();
        for (int i = 0; i < dropped.size(); ++i) {
            if (dropped[i]->strAlarmId == id) {
                dropped.removeAt(i);
                shown.model->removeRow(row);
                break;
            }
        }
    }
    return ADD_LISTED;
}

void QAlarmManageAlarmShowDlg::InsertAlarmRow(AlarmLevelPage& page, const Alarm_Info& alarm, int at, bool checked)
{
    QList<QStandardItem*> items;
    auto* sn = new QStandardItem;
    sn->setCheckable(true);
    sn->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    sn->setData(QStringLiteral("%1-%2").arg(alarm.nLevel).arg(alarm.nSequence), Qt::EditRole);
    items << sn;
    const QString texts[] = {AlarmDealWithStateText(alarm.nDealState),
                             QCommon::CovertAlarmNameByType(alarm.nAlarmType),
                             alarm.tmAlarmTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                             QCommon::GetAlarmStateText(alarm.nEventKind),
                             alarm.strDevName,
                             alarm.strChannelName,
                             QStringLiteral("%1%2").arg(tr("Level")).arg(alarm.nLevel),
                             QStringLiteral("%1").arg(alarm.strAlarmId),
                             QString()};
    for (const QString& t : texts) {
        auto* item = new QStandardItem;
        item->setData(t, Qt::EditRole);
        items << item;
    }
    page.model->insertRow(at, items);
}

void QAlarmManageAlarmShowDlg::SwitchPage(int index)
{
    if (index < 0 || index >= PAGE_COUNT)
        return;
    QFont normal = font();
    normal.setWeight(50);
    QFont bold = font();
    bold.setWeight(75);
    for (AlarmLevelPage& page : m_pages) {
        page.button->setFont(normal);
        page.badge->setFont(normal);
        page.view->hide();
    }
    m_nShownPage = index;
    m_pages[index].view->show();
    m_pages[index].button->setFont(bold);
    m_pages[index].badge->setFont(bold);
    m_pages[index].button->setChecked(true);
    RebuildPage(index);
    UpdateLevelCounts(index);
}

void QAlarmManageAlarmShowDlg::OnBtnClicked()
{
    for (int i = 0; i < PAGE_COUNT; ++i) {
        if (sender() == m_pages[i].button) {
            SwitchPage(i);
            return;
        }
    }
}

void QAlarmManageAlarmShowDlg::RebuildPage(int index)
{
    AlarmLevelPage& page = m_pages[index];
    if (page.view->isVisible()) {
        page.model->removeRows(0, page.model->rowCount());
        for (int i = page.rows.size() - 1; i >= 0; --i) {
            const Alarm_Info& a = *page.rows[i];
            InsertAlarmRow(page, a, page.model->rowCount(), page.selection.contains(a.strAlarmId.toUtf8()));
        }
    }
    m_labelSelectNum->setText(QStringLiteral("%1").arg(page.selected));
    UpdateLevelCounts(index);
}

void QAlarmManageAlarmShowDlg::UpdateLevelCounts(int index)
{
    const AlarmLevelPage& page = m_pages[index];
    const AlarmLevelPage& all = m_pages[0];
    page.badge->setText(QStringLiteral("%1").arg(page.counts[ALARM_DEALWITH_UNPROCESSED]));
    all.badge->setText(QStringLiteral("%1").arg(all.counts[ALARM_DEALWITH_UNPROCESSED]));
    const AlarmLevelPage* shown = page.view->isVisible() ? &page : (all.view->isVisible() ? &all : nullptr);
    if (!shown)
        return;
    m_labelUnhandleNum->setText(QStringLiteral("%1").arg(shown->counts[ALARM_DEALWITH_UNPROCESSED]));
    m_labelHandleNum->setText(QStringLiteral("%1").arg(shown->rows.size() - shown->counts[ALARM_DEALWITH_UNPROCESSED]));
}

void QAlarmManageAlarmShowDlg::ShowPageCounts(int index)
{
    const AlarmLevelPage& page = m_pages[index];
    m_labelSelectNum->setText(QString::asprintf("%d", page.selected));
    SetPalette(m_labelSelectNum);
    m_labelUnhandleNum->setText(QStringLiteral("%1").arg(page.counts[ALARM_DEALWITH_UNPROCESSED]));
    m_labelHandleNum->setText(QStringLiteral("%1").arg(page.rows.size() - page.counts[ALARM_DEALWITH_UNPROCESSED]));
}

void QAlarmManageAlarmShowDlg::SyncRowSelection(int row)
{
    AlarmLevelPage& page = m_pages[m_nShownPage];
    QStandardItem* check = page.model->item(row, 0);
    QStandardItem* idItem = page.model->item(row, COLUMN_ID);
    if (!check || !idItem)
        return;
    const QString id = idItem->text();
    const QByteArray key = id.toUtf8();
    if (check->checkState() == Qt::Checked && !page.selection.contains(key)) {
        if (AlarmInfoPtr a = FindById(page.rows, id)) {
            page.selection.insert(key, a);
            ++page.selected;
        }
    } else if (check->checkState() == Qt::Unchecked && page.selection.contains(key)) {
        page.selection.remove(key);
        --page.selected;
    }
}

void QAlarmManageAlarmShowDlg::OnTableViewCheckBox(QStandardItem* item)
{
    if (!item || item->column() != 0)
        return;
    AlarmLevelPage& page = m_pages[m_nShownPage];
    if (item->model() != page.model)
        return;
    const QModelIndexList highlighted = page.view->selectionModel()->selectedRows();
    bool inHighlight = false;
    for (const QModelIndex& i : highlighted)
        inHighlight = inHighlight || i.row() == item->row();
    if (inHighlight) {
        const bool blocked = page.model->blockSignals(true);
        for (const QModelIndex& i : highlighted) {
            page.model->item(i.row(), 0)->setCheckState(item->checkState());
            SyncRowSelection(i.row());
        }
        page.model->blockSignals(blocked);
        page.view->viewport()->update();
    }
    SyncRowSelection(item->row());
    bool all = true;
    for (int r = 0; r < page.model->rowCount() && all; ++r)
        all = page.model->item(r, 0)->checkState() == Qt::Checked;
    page.header->SetChecked(0, all);
    if (page.view->isVisible())
        ShowPageCounts(m_nShownPage);
}

void QAlarmManageAlarmShowDlg::OnSelAllRows(int coloum, bool bCheck)
{
    (void)coloum;
    AlarmLevelPage& page = m_pages[m_nShownPage];
    for (int r = 0; r < page.model->rowCount(); ++r) {
        page.model->item(r, 0)->setCheckState(bCheck ? Qt::Checked : Qt::Unchecked);
        SyncRowSelection(r);
    }
}

void QAlarmManageAlarmShowDlg::OnTableViewDbClicked(const QModelIndex& index)
{
    (void)index;
    AlarmLevelPage& page = m_pages[m_nShownPage];
    const int row = page.view->currentIndex().row();
    QStandardItem* idItem = page.model->item(row, COLUMN_ID);
    if (!idItem)
        return;
    if (AlarmInfoPtr a = FindById(page.rows, idItem->text()))
        emit sgnDbClickedAlarmInfo(a.get());
}

void QAlarmManageAlarmShowDlg::OnProcessClicked(int nRow)
{
    QStandardItem* idItem = m_pages[m_nShownPage].model->item(nRow, COLUMN_ID);
    if (idItem && !idItem->text().isEmpty())
        ShowDealWithDialog(ALARM_SENDER_LIST_SINGLE, idItem->text());
}

void QAlarmManageAlarmShowDlg::OnBatchDealWithClicked()
{
    QList<Alarm_Info> list;
    CollectSelectedAlarms(list);
    if (list.isEmpty()) {
        QCommon::ShowMessageBox(this, QCoreApplication::translate("QAlarmManageCtrl", "Please select one alarm"),
                                QCommon::MsgOk);
        return;
    }
    ShowDealWithDialog(ALARM_SENDER_LIST_BATCH, list.first().strAlarmId);
}

void QAlarmManageAlarmShowDlg::ShowDealWithDialog(Alarm_DealWith_Sender_e kind, const QString& alarmId)
{
    if (!m_pDealWithDlg) {
        m_pDealWithDlg = new QAlarmManageAlarmDealWithDlgEx(this);
        connect(m_pDealWithDlg, &QAlarmManageAlarmDealWithDlgEx::sgnBtnOkClicked, this,
                &QAlarmManageAlarmShowDlg::sgnAlarmStateChange);
    }
    m_pDealWithDlg->SetSender(kind);
    AlarmInfoPtr a = FindById(m_pages[m_nShownPage].rows, alarmId);
    if (!a)
        return;
    m_pDealWithDlg->SetAlarmInfo(a);
    if (m_pDealWithDlg->isHidden())
        m_pDealWithDlg->show();
    m_pDealWithDlg->raise();
}

void QAlarmManageAlarmShowDlg::CollectSelectedAlarms(QList<Alarm_Info>& out) const
{
    for (const AlarmInfoPtr& a : m_pages[m_nShownPage].selection)
        out.append(*a);
}

void QAlarmManageAlarmShowDlg::FillFromDealWithDialog(Alarm_Info* out) const
{
    if (m_pDealWithDlg)
        m_pDealWithDlg->GetAlarmInfo(out);
}

void QAlarmManageAlarmShowDlg::SetRowState(AlarmLevelPage& page, const QString& alarmId, int state)
{
    for (int r = 0; r < page.model->rowCount(); ++r) {
        if (page.model->item(r, COLUMN_ID)->text() != alarmId)
            continue;
        page.model->item(r, 1)->setData(AlarmDealWithStateText(state), Qt::EditRole);
        page.model->item(r, 0)->setCheckState(Qt::Unchecked);
        return;
    }
}

void QAlarmManageAlarmShowDlg::UpdateAlarmState(const QString& alarmId, const Alarm_Info& change)
{
    AlarmLevelPage& all = m_pages[0];
    AlarmInfoPtr a = FindById(all.rows, alarmId);
    if (!a)
        return;
    AddCount(all, a->nDealState, -1);
    const int oldState = a->nDealState;
    a->nDealState = change.nDealState;
    a->strDealIdea = change.strDealIdea;
    AddCount(all, a->nDealState, 1);
    const int level = a->nLevel;
    AlarmLevelPage& page = m_pages[level];
    // All and the level page share the record, so its state is already set.
    if (!FindById(page.rows, alarmId))
        return;
    AddCount(page, oldState, -1);
    AddCount(page, change.nDealState, 1);
    if (all.view->isVisible()) {
        SetRowState(all, alarmId, change.nDealState);
        ShowPageCounts(0);
    }
    all.badge->setText(QStringLiteral("%1").arg(all.counts[ALARM_DEALWITH_UNPROCESSED]));
    if (page.view->isVisible()) {
        SetRowState(page, alarmId, change.nDealState);
        ShowPageCounts(level);
    }
    page.badge->setText(QStringLiteral("%1").arg(page.counts[ALARM_DEALWITH_UNPROCESSED]));
    emit sgnAlarmCount(all.counts[ALARM_DEALWITH_UNPROCESSED] + m_lstPause.size());
}

void QAlarmManageAlarmShowDlg::SetPause(bool bPause)
{
    m_bPause = bPause;
    if (bPause)
        return;
    // Oldest first, so that the newest ends on top.
    const QList<AlarmInfoPtr> waiting = m_lstPause;
    m_lstPause.clear();
    AddAlarms(waiting);
}

void QAlarmManageAlarmShowDlg::OnTimer()
{
    for (int i = 0; i < PAGE_COUNT; ++i) {
        AlarmLevelPage& page = m_pages[i];
        if (!page.view->isVisible())
            continue;
        bool removed = false;
        for (auto it = page.selection.begin(); it != page.selection.end();) {
            if (FindById(page.rows, it.value()->strAlarmId)) {
                ++it;
                continue;
            }
            it = page.selection.erase(it);
            --page.selected;
            removed = true;
        }
        if (removed)
            ShowPageCounts(i);
    }
}

QString QAlarmManageAlarmShowDlg::UnhandledText() const
{
    return m_labelUnhandleNum->text();
}

QString QAlarmManageAlarmShowDlg::HandledText() const
{
    return m_labelHandleNum->text();
}

QString QAlarmManageAlarmShowDlg::SelectedText() const
{
    return m_labelSelectNum->text();
}

void QAlarmManageAlarmShowDlg::PlaceWidgets(const QSize& size)
{
    const int w = size.width(), h = size.height();
    const int t = m_pBtnBatchDealWith->fontMetrics().horizontalAdvance(m_pBtnBatchDealWith->text());
    m_lableBkgGroupBox->setGeometry(0, 0, w, h);
    m_lableBkgGroupBox->lower();
    // The fixed heights of 23 still hold where the rectangle asks for 25.
    m_pBtnBatchDealWith->setGeometry(9, 5, t + 25, 25);
    m_pCaption->setGeometry(t + 44, 5, 97, 23);
    m_labelUnhandleNum->setGeometry(t + 141, 5, 60, 25);
    m_labelHandleNum->setGeometry(t + 196, 5, 60, 25);
    for (int i = 0; i < PAGE_COUNT; ++i) {
        m_pages[i].button->setGeometry(w - 565 + 90 * i, 5, 98, 25);
        m_pages[i].badge->setGeometry(w - 505 + 90 * i, 0, 30, 23);
        m_pages[i].view->setGeometry(9, 34, w - 20, h - 55);
    }
    m_labelSelect->setGeometry(9, h - 23, m_labelSelect->width(), 25);
    m_labelSelectNum->setGeometry(m_labelSelect->width() + 14, h - 23, 40, 25);
    // On the row of the selected count, wholly inside the dialog (lower, its text's foot was cut).
    m_labelDbclickInfo->setGeometry(w - 400, h - 25, 370, 25);
}

void QAlarmManageAlarmShowDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PlaceWidgets(event->size());
    for (AlarmLevelPage& page : m_pages)
        ApplyColumnWidths(page);
}

} // namespace Wyn
