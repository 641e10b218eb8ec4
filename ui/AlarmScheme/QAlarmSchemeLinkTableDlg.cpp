#include "ui/AlarmScheme/QAlarmSchemeLinkTableDlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/AlarmScheme/SchemeStayTime.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/common/QCheckBoxHeader.h"
#include "ui/common/TextWidth.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QNotifyDlg.h"

namespace Wyn {

QAlarmSchemeLinkTableDlg::QAlarmSchemeLinkTableDlg(QWidget* parent, const LinkTableForm& form)
    : QWidget(parent), m_bCellRangeSaysNotIn(form.cellRangeSaysNotIn)
{
    const QString name = QString::fromLatin1(form.objectName);
    setObjectName(name);
    setWindowTitle(name);
    resize(form.size);
    QFont f = font();
    f.setPointSize(9);
    setFont(f);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QString::fromLatin1(form.outerLayout));
    outer->setSpacing(6);
    auto* column = new QWidget(this);
    column->setObjectName(QStringLiteral("widget_01"));
    auto* vertical = new QVBoxLayout(column);
    vertical->setObjectName(QStringLiteral("verticalLayout_2"));
    vertical->setSpacing(6);
    m_widgetBar = new QWidget(column);
    m_widgetBar->setObjectName(QString::fromLatin1(form.barWidget));
    m_widgetBar->setFixedHeight(23);
    auto* bar = new QHBoxLayout(m_widgetBar);
    bar->setObjectName(QStringLiteral("horizontalLayout"));
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addSpacing(5);
    vertical->addWidget(m_widgetBar);
    auto* body = new QWidget(column);
    body->setObjectName(QString::fromLatin1(form.bodyWidget));
    auto* grid = new QGridLayout(body);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    m_treeHolder = new QWidget(body);
    m_treeHolder->setObjectName(QStringLiteral("widget"));
    m_treeHolder->setFixedWidth(200);
    auto* holder = new QHBoxLayout(m_treeHolder);
    holder->setObjectName(QString::fromLatin1(form.treeLayout));
    holder->setSpacing(0);
    holder->setContentsMargins(0, 0, 0, 0);
    m_pTreeWnd = new QDeviceTreeWnd(m_treeHolder, 1);
    m_pTreeWnd->setObjectName(QStringLiteral("m_pTreeWnd"));
    holder->addWidget(m_pTreeWnd);
    auto* buttons = new QWidget(body);
    buttons->setObjectName(QString::fromLatin1(form.buttonsWidget));
    auto* buttonColumn = new QVBoxLayout(buttons);
    buttonColumn->setObjectName(QStringLiteral("verticalLayout"));
    buttonColumn->setSpacing(12);
    m_btnAdd = new QPushButton(buttons);
    m_btnAdd->setObjectName(QStringLiteral("m_btnAdd"));
    m_btnAdd->setFixedSize(50, 24);
    m_btnRemove = new QPushButton(buttons);
    m_btnRemove->setObjectName(QStringLiteral("m_btnRemove"));
    m_btnRemove->setFixedSize(50, 24);
    buttonColumn->addStretch(1);
    buttonColumn->addWidget(m_btnAdd);
    buttonColumn->addWidget(m_btnRemove);
    buttonColumn->addStretch(1);
    m_listCtrl = new QTableView(body);
    grid->addWidget(m_treeHolder, 0, 0, 2, 1);
    grid->addWidget(buttons, 0, 1, 2, 1);
    grid->addWidget(m_listCtrl, 0, 2);
    vertical->addWidget(body, 1);
    outer->addWidget(column);

    m_pModel = new QStandardItemModel(0, 4, this);
    m_pModel->setHorizontalHeaderLabels(
        {tr("No.") + QLatin1Char(' '), form.channelHeader, form.flagHeader, tr("StayTime")});
    m_pModel->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_pHeader = new QCheckBoxHeader(Qt::Horizontal, m_listCtrl);
    m_pHeader->SetColumnChecked(0, false);
    m_listCtrl->setHorizontalHeader(m_pHeader);
    m_listCtrl->setModel(m_pModel);
    m_listCtrl->setColumnWidth(0, 60);
    m_listCtrl->setColumnWidth(1, form.channelWidth);
    m_listCtrl->setColumnWidth(2, form.flagWidth);
    m_listCtrl->setColumnWidth(3, 60);
    m_pHeader->setStretchLastSection(true);
    TextWidth::KeepSectionsReadable(m_pHeader);
    TextWidth::ViewHoldsSections(m_listCtrl, m_pHeader);
    m_listCtrl->verticalHeader()->hide();
    m_listCtrl->verticalHeader()->setDefaultSectionSize(23);
    m_listCtrl->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listCtrl->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_listCtrl->setEditTriggers(QAbstractItemView::EditKeyPressed);
    m_pTreeWnd->SetTreeCtrlFilter(this);
    m_pNotifyDlg = new QNotifyDlg(this);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &QAlarmSchemeLinkTableDlg::tableItemChanged);
}

QAlarmSchemeLinkTableDlg::~QAlarmSchemeLinkTableDlg() = default;

void QAlarmSchemeLinkTableDlg::InitTree(IDeviceInfoComponent* deviceInfo, CTreeMsgTransfer* transfer,
                                        const NodeTypeMask& kinds)
{
    m_pDeviceInfo = deviceInfo;
    m_pTreeWnd->SetTreeMsgTransfer(transfer);
    m_pTreeWnd->SetTreeOption(18);
    m_pTreeWnd->InitDeviceTreeCtrl(kinds, true, false, 0, 0, false, std::string(), 32767);
    m_pTreeWnd->RegisterTreeListener();
}

AlarmLinkChannel_t* QAlarmSchemeLinkTableDlg::RowEntry(int row) const
{
    QStandardItem* item = m_pModel->item(row, 0);
    return item ? reinterpret_cast<AlarmLinkChannel_t*>(item->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

void QAlarmSchemeLinkTableDlg::ShowStayTimeFault(int fault, bool inTable)
{
    switch (fault) {
    case STAY_TIME_EMPTY:
        QCommon::ShowMessageBox(this, tr("Be true that the stay time is not null"), QCommon::MsgOk);
        break;
    case STAY_TIME_NOT_DIGITS:
        QCommon::ShowMessageBox(this, tr("Be true that the stay time is Digital"), QCommon::MsgOk);
        break;
    case STAY_TIME_RANGE:
        QCommon::ShowMessageBox(this,
                                inTable && m_bCellRangeSaysNotIn ? tr("Be true that the stay time is not in 10s-12h")
                                                                 : tr("Be true that the stay time is in 10s-12h"),
                                QCommon::MsgOk);
        break;
    default: break;
    }
}

bool QAlarmSchemeLinkTableDlg::ApplyCellStayTime(const QString& text)
{
    QStandardItem* cell = m_pModel->item(m_nEditRow, m_nEditColumn);
    AlarmLinkChannel_t* entry = RowEntry(m_nEditRow);
    if (!cell || !entry)
        return false;
    int seconds = 0;
    const StayTimeFault fault = CheckStayTimeText(text, seconds);
    if (fault == STAY_TIME_EMPTY) {
        ShowStayTimeFault(fault, true);
        return false;
    }
    if (text == cell->text())
        return false;
    if (fault != STAY_TIME_OK) {
        ShowStayTimeFault(fault, true);
        return false;
    }
    cell->setText(QString::number(seconds));
    entry->nStayTime = seconds;
    return true;
}

bool QAlarmSchemeLinkTableDlg::CheckStayTime(int& seconds)
{
    const StayTimeFault fault = CheckStayTimeText(m_editStaytime->text(), seconds);
    if (fault == STAY_TIME_OK)
        return true;
    ShowStayTimeFault(fault, false);
    m_editStaytime->setText(QStringLiteral("20"));
    return false;
}

void QAlarmSchemeLinkTableDlg::ResetTable()
{
    DropEditor();
    m_pModel->removeRows(0, m_pModel->rowCount());
}

void QAlarmSchemeLinkTableDlg::ReplaceList(const std::list<AlarmLinkChannel_t>& list)
{
    ResetTable();
    m_nEditRow = m_nEditColumn = -1;
    if (&list != &m_list)
        m_list = list;
}

void QAlarmSchemeLinkTableDlg::ClearLinkList()
{
    ResetTable();
    m_list.clear();
}

void QAlarmSchemeLinkTableDlg::AppendRow(AlarmLinkChannel_t& entry, const QString& flagText)
{
    const int r = m_pModel->rowCount();
    auto* number = new QStandardItem(QString::number(r + 1));
    number->setCheckable(true);
    number->setCheckState(Qt::Unchecked);
    number->setData(QVariant::fromValue(quintptr(&entry)), Qt::UserRole);
    QString name;
    if (m_pDeviceInfo) {
        ChannelInfo channel;
        DeviceInfo device;
        if (m_pDeviceInfo->GetChannelInfo(entry.strChannelId.c_str(), &channel) == 0) {
            m_pDeviceInfo->GetChnlDeviceInfo(entry.strChannelId.c_str(), &device);
            name = QString::fromStdString(device.strName + "-" + channel.strName);
        }
    }
    auto* stay = new QStandardItem(QString::number(entry.nStayTime));
    m_pModel->appendRow({number, new QStandardItem(name), new QStandardItem(flagText), stay});
}

QWidget* QAlarmSchemeLinkTableDlg::EditingWidget() const
{
    if (m_nEditRow < 0 || m_nEditColumn < 0)
        return nullptr;
    return m_listCtrl->indexWidget(m_pModel->index(m_nEditRow, m_nEditColumn));
}

QWidget* QAlarmSchemeLinkTableDlg::TakeEditor()
{
    QWidget* editor = EditingWidget();
    if (editor) {
        editor->disconnect(this);
        editor->hide();
        editor->deleteLater();
        m_listCtrl->setIndexWidget(m_pModel->index(m_nEditRow, m_nEditColumn), nullptr);
    }
    return editor;
}

void QAlarmSchemeLinkTableDlg::DropEditor()
{
    TakeEditor();
}

void QAlarmSchemeLinkTableDlg::SetEditor(const QModelIndex& index, QWidget* editor)
{
    editor->setFixedSize(m_listCtrl->columnWidth(index.column()), m_listCtrl->rowHeight(index.row()));
    m_listCtrl->setIndexWidget(index, editor);
    editor->setFocus();
}

bool QAlarmSchemeLinkTableDlg::RemoveCheckedRows()
{
    std::vector<std::string> ids;
    const int rows = m_pModel->rowCount();
    for (int r = 0; r < rows; ++r) {
        QStandardItem* item = m_pModel->item(r, 0);
        if (item && item->checkState() == Qt::Checked && RowEntry(r))
            ids.push_back(RowEntry(r)->strChannelId);
    }
    for (const std::string& id : ids)
        m_list.remove_if([&](const AlarmLinkChannel_t& e) { return e.strChannelId == id; });
    if (ids.empty())
        return false;
    ResetTable();
    m_pHeader->SetColumnChecked(0, false);
    return true;
}

int QAlarmSchemeLinkTableDlg::AddEntry(const AlarmLinkChannel_t& entry, size_t limit)
{
    for (const AlarmLinkChannel_t& e : m_list)
        if (e.strChannelId == entry.strChannelId)
            return 1;
    if (m_list.size() >= limit) {
        QCommon::ShowMessageBox(this, tr("The max num of link channel is %1!").arg(limit), QCommon::MsgOk);
        return -1;
    }
    m_list.push_back(entry);
    return 0;
}

QHBoxLayout* QAlarmSchemeLinkTableDlg::BarLayout() const
{
    return static_cast<QHBoxLayout*>(m_widgetBar->layout());
}

void QAlarmSchemeLinkTableDlg::CheckAllRows(bool bChecked)
{
    for (int r = 0; r < m_pModel->rowCount(); ++r)
        m_pModel->item(r, 0)->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

void QAlarmSchemeLinkTableDlg::tableItemChanged(QStandardItem* item)
{
    if (!item || item->column() != 0)
        return;
    const QModelIndexList selected = m_listCtrl->selectionModel()->selectedRows(0);
    if (selected.contains(item->index())) {
        const bool blocked = m_pModel->blockSignals(true);
        for (const QModelIndex& i : selected)
            m_pModel->itemFromIndex(i)->setCheckState(item->checkState());
        m_pModel->blockSignals(blocked);
        m_listCtrl->viewport()->update();
    }
    bool all = item->checkState() == Qt::Checked;
    for (int r = 0; all && r < m_pModel->rowCount(); ++r)
        all = m_pModel->item(r, 0)->checkState() == Qt::Checked;
    m_pHeader->SetColumnChecked(0, all);
}

} // namespace Wyn
