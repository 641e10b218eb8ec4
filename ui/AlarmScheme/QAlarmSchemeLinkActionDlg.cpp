#include "ui/AlarmScheme/QAlarmSchemeLinkActionDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <list>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/AlarmScheme/SchemeStayTime.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/common/QCheckBoxHeader.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QNotifyDlg.h"
#include "model/ChannelInfo.h"

namespace Wyn {

QAlarmSchemeLinkActionDlg::QAlarmSchemeLinkActionDlg(QWidget* parent)
    : QAlarmSchemeLinkTableDlg(parent, {"QAlarmSchemeLinkActionDlg", QSize(626, 406), "horizontalLayout_3", "widget_02",
                                        "widget_4", "horizontalLayout_4", "widget_5", tr("LinkOutput"), tr("AutoStart"),
                                        70, 60, false})
{
    QHBoxLayout* bar = BarLayout();
    m_checkBoxAutoStart = new QCheckBox(tr("AutoStart"), m_widgetBar);
    m_checkBoxAutoStart->setObjectName(QStringLiteral("m_checkBoxAutoStart"));
    m_checkBoxAutoStart->setMinimumWidth(190);
    auto* label = new QLabel(tr("Stay time"), m_widgetBar);
    label->setObjectName(QStringLiteral("m_labelStayTime"));
    label->setMinimumWidth(60);
    m_editStaytime = new QLineEdit(QStringLiteral("20"), m_widgetBar);
    m_editStaytime->setObjectName(QStringLiteral("m_editStaytime"));
    m_editStaytime->setMaximumWidth(120);
    auto* unit = new QLabel(tr("(10s~12h)"), m_widgetBar);
    unit->setObjectName(QStringLiteral("m_labelTimeUnit"));
    bar->addWidget(m_checkBoxAutoStart);
    bar->addSpacing(27);
    bar->addWidget(label);
    bar->addWidget(m_editStaytime);
    bar->addWidget(unit);
    bar->addStretch(1);
    m_listCtrl->setObjectName(QStringLiteral("m_listCtrlLinkAction"));
    connect(m_btnAdd, &QPushButton::clicked, this, &QAlarmSchemeLinkActionDlg::OnBnClickedBtnAdd);
    connect(m_btnRemove, &QPushButton::clicked, this, &QAlarmSchemeLinkActionDlg::OnBnClickedBtnRemove);
    connect(m_listCtrl, &QTableView::clicked, this, &QAlarmSchemeLinkActionDlg::OnTableViewLinkVideoClicked);
    connect(Header(), &QCheckBoxHeader::checkAllRows, this, &QAlarmSchemeLinkActionDlg::OnSelectAllLinkActionRows);
}

NodeTypeMask QAlarmSchemeLinkActionDlg::TreeKinds()
{
    NodeTypeMask m = NodeTypeMask::Bits({KIND_DEPARTMENT, KIND_DEVICE, KIND_CHANNEL});
    for (int t : {1, 2, 3, 7, 6, 301, 302, 405, 407, 403, 401, 402, 408, 404, 5, 801, 406, 409, 9, 12, 14, 10})
        m = m | GetDeviceKindMask(t);
    m = m | GetChannelKindMask(4, 1, 0, 0);
    for (int s : {1850, 0})
        m = m | GetChannelKindMask(10, 801, 0, s);
    return m;
}

void QAlarmSchemeLinkActionDlg::Init(IDeviceInfoComponent* deviceInfo, IClientInitComponent* clientLogin,
                                     CTreeMsgTransfer* transfer)
{
    if (!deviceInfo || !clientLogin || !transfer)
        return;
    InitTree(deviceInfo, transfer, TreeKinds());
}

void QAlarmSchemeLinkActionDlg::UnInit()
{
    m_pTreeWnd->UnregisterTreeListener();
    m_pDeviceInfo = nullptr;
}

bool QAlarmSchemeLinkActionDlg::FilterNode(const NodeTypeMask&, const NodeTypeMask&, int deviceType, int channelType,
                                           bool noChildren)
{
    if (channelType >= 1801 && channelType <= 1905)
        return channelType >= 1850 && channelType <= 1867;
    if (noChildren && channelType < 0 && deviceType != 901)
        return false;
    return true;
}

void QAlarmSchemeLinkActionDlg::ResetLinkAction()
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

void QAlarmSchemeLinkActionDlg::SetLinkActionList(const ActionLinkList& list)
{
    ReplaceList(list);
    ShowAlarmLinkAction();
}

int QAlarmSchemeLinkActionDlg::AddLinkAction(const AlarmLinkChannel_t& entry)
{
    return AddEntry(entry, MAX_LINKS) < 0 ? -1 : 0;
}

int QAlarmSchemeLinkActionDlg::RemoveLinkAction(const std::string& channelId)
{
    const size_t before = m_list.size();
    m_list.remove_if([&](const AlarmLinkChannel_t& e) { return e.strChannelId == channelId; });
    return m_list.size() == before ? -1 : 0;
}

void QAlarmSchemeLinkActionDlg::OnBnClickedBtnAdd()
{
    if (!m_pDeviceInfo)
        QBX_INFO("QAlarmSchemeLinkActionDlg", "Device info module is null");
    int stay = 20;
    if (!CheckStayTime(stay))
        return;
    m_nAutoStart = m_checkBoxAutoStart->isChecked() ? 1 : 0;
    std::list<TreeItem*> checked;
    m_pTreeWnd->GetCheckedItems(checked);
    checked.remove_if([](TreeItem* n) { return !n || !n->IsChannel(); });
    if (checked.empty()) {
        QCommon::ShowMessageBox(this, tr("You haven't choose a alarmout channel!"), QCommon::MsgOk);
        return;
    }
    int noRight = 0;
    for (TreeItem* n : checked) {
        const QByteArray id = n->GetId().toUtf8();
        if (n->GetDeviceType() != 801 &&
            (!m_pDeviceInfo || !m_pDeviceInfo->IsRight(id.constData(), Zqo::RIGHT_ALARM_OUT, Zqo::UNIT_ALARM_OUT))) {
            m_pTreeWnd->SetItemChecked(n, false, 1);
            ++noRight;
            continue;
        }
        AlarmLinkChannel_t e;
        e.strChannelId = id.toStdString();
        e.strChannelName = n->GetName().toUtf8().toStdString();
        e.nFlag = m_nAutoStart;
        e.nStayTime = stay;
        if (AddLinkAction(e) != 0)
            break;
    }
    if (noRight > 0) {
        m_pNotifyDlg->ShowNotify(tr("Some channel has no alarm out right!"));
        m_pNotifyDlg->show();
    }
    emit sgnSaveLinkAction(m_list);
}

void QAlarmSchemeLinkActionDlg::OnBnClickedBtnRemove()
{
    if (!RemoveCheckedRows()) {
        QCommon::ShowMessageBox(this, tr("Please select the link channel that should be removed firstly!"),
                                QCommon::MsgOk);
        return;
    }
    emit sgnSaveLinkAction(m_list);
}

void QAlarmSchemeLinkActionDlg::OnTableViewLinkVideoClicked(const QModelIndex& index)
{
    DropEditor();
    const QString text = m_pModel->data(index).toString();
    if (index.column() == 3) {
        auto* edit = new QLineEdit(text, this);
        connect(edit, &QLineEdit::editingFinished, this, &QAlarmSchemeLinkActionDlg::OnEditingFinishedTableView);
        SetEditor(index, edit);
    } else if (index.column() == 2) {
        auto* combo = new QComboBox(this);
        combo->addItems({tr("No"), tr("Yes")});
        combo->setCurrentIndex(text == tr("No") ? 0 : 1);
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                [this, combo](int i) { OnCurrentIndexChangedTableView(combo->itemText(i)); });
        SetEditor(index, combo);
    }
    m_nEditRow = index.row();
    m_nEditColumn = index.column();
}

void QAlarmSchemeLinkActionDlg::OnEditingFinishedTableView()
{
    auto* edit = qobject_cast<QLineEdit*>(EditingWidget());
    if (!edit)
        return;
    const QString text = edit->text();
    TakeEditor();
    if (ApplyCellStayTime(text))
        emit sgnSaveLinkAction(m_list);
}

void QAlarmSchemeLinkActionDlg::OnCurrentIndexChangedTableView(const QString& text)
{
    auto* combo = qobject_cast<QComboBox*>(EditingWidget());
    if (!combo)
        return;
    const int index = combo->currentIndex();
    TakeEditor();
    AlarmLinkChannel_t* entry = RowEntry(m_nEditRow);
    if (!entry || entry->nFlag == index)
        return;
    if (QStandardItem* cell = m_pModel->item(m_nEditRow, m_nEditColumn))
        cell->setText(text);
    entry->nFlag = index;
    emit sgnSaveLinkAction(m_list);
}

void QAlarmSchemeLinkActionDlg::ShowAlarmLinkAction()
{
    ResetTable();
    if (m_pDeviceInfo) {
        m_list.remove_if([this](const AlarmLinkChannel_t& e) {
            ChannelInfo c;
            return m_pDeviceInfo->GetChannelInfo(e.strChannelId.c_str(), &c) != 0;
        });
    }
    for (AlarmLinkChannel_t& e : m_list)
        AppendRow(e, e.nFlag ? tr("Yes") : tr("No"));
}

void QAlarmSchemeLinkActionDlg::OnAlarmSchemeCmsDisConnect()
{
    m_pTreeWnd->ClearTree();
}

} // namespace Wyn
