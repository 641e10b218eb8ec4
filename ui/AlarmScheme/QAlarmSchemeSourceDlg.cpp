#include "ui/AlarmScheme/QAlarmSchemeSourceDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstring>
#include <list>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/AlarmLink/AlarmDisplayTexts.h"
#include "ui/AlarmScheme/IConfigAlarmSchemeProvider.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/common/QCheckBoxHeader.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNotifyDlg.h"
#include "ui/common/QZVComboBox.h"
#include "model/ChannelInfo.h"
#include "ui/common/QChannelId.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {
const int kRecordRole = Qt::UserRole;
const char* const kGroupTexts[8] = {
    QT_TRANSLATE_NOOP("Wyn::QAlarmSchemeSourceDlg", "Video chanel"),
    QT_TRANSLATE_NOOP("Wyn::QAlarmSchemeSourceDlg", "Device"),
    QT_TRANSLATE_NOOP("Wyn::QAlarmSchemeSourceDlg", "Smart chanel"),
    QT_TRANSLATE_NOOP("Wyn::QAlarmSchemeSourceDlg", "Alarm chanel"),
    QT_TRANSLATE_NOOP("Wyn::QAlarmSchemeSourceDlg", "Door"),
    QT_TRANSLATE_NOOP("Wyn::QAlarmSchemeSourceDlg", "Traffic Alarm"),
    QT_TRANSLATE_NOOP("Wyn::QAlarmSchemeSourceDlg", "DynamicEnvironment chanel"),
    QT_TRANSLATE_NOOP("Wyn::QAlarmSchemeSourceDlg", "Others"),
};

void AddRange(std::set<int>& s, int from, int to)
{
    for (int t = from; t <= to; ++t)
        s.insert(t);
}

// Alarm inputs of either kind (the alarm host's have a kind of their own).
bool IsAlarmInput(const TreeItem* n)
{
    return n->GetTypeMask().Test(4) || n->GetTypeMask().Test(56);
}

// Video channels of every kind, door and dynamic-environment channels.
bool IsIndexedChannel(const TreeItem* n)
{
    const NodeTypeMask m = n->GetTypeMask();
    return m.Test(KIND_VIDEO_CHANNEL) || m.Test(9) || m.Test(13) || m.Test(47);
}

bool Matches(const AlarmSchemeSource_t& s, const AlarmSchemeSource_t& key)
{
    if (s.nAlarmType != key.nAlarmType || s.strDeviceId != key.strDeviceId)
        return false;
    if (key.nChannelIndex >= 0)
        return s.nChannelIndex == key.nChannelIndex;
    if (key.nInputIndex >= 0)
        return s.nInputIndex == key.nInputIndex;
    return true;
}

// The channel number: the last field of the channel id.
int ChannelNumber(const TreeItem* n)
{
    const QChannelId id(n->GetId());
    return id.valid ? id.channelIndex : n->GetChnlNo();
}

std::string Utf8(const QString& s)
{
    return s.toUtf8().toStdString();
}
} // namespace

QAlarmSchemeSourceDlg::QAlarmSchemeSourceDlg(QWidget* parent, std::unique_ptr<IAlarmSpeech> speech)
    : ISchemeSourcePage(parent)
{
    BuildForm();
    resize(1007, 570);
    m_pTreeWidget->show();
    m_pTreeWidget->SetTreeCtrlFilter(this);
    FillGroups();
    m_pNotifyDlg = new QNotifyDlg(this);
    m_pAlarmSound = new QAlarmSound(nullptr, std::move(speech));
    m_pAlarmSound->hide();
    widgetAlarmSound->hide();
    m_btnClear->hide();
    m_editAlarmSound->setPlaceholderText(tr("Select a alarm source to set alarm sound"));

    connect(m_treeAlarmType, &QTreeWidget::itemClicked, this, &QAlarmSchemeSourceDlg::OnItemClicked);
    connect(m_pHeader, &QCheckBoxHeader::checkAllRows, this, &QAlarmSchemeSourceDlg::OnSelectAllSourceRows);
    connect(m_listCtrlSource, &QTableView::clicked, this, &QAlarmSchemeSourceDlg::OnTableViewAlarmSourceClicked);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &QAlarmSchemeSourceDlg::tableItemChanged);
    connect(m_btnAdd, &QPushButton::clicked, this, &QAlarmSchemeSourceDlg::OnBnClickedBtnAdd);
    connect(m_btnRemove, &QPushButton::clicked, this, &QAlarmSchemeSourceDlg::OnBnClickedBtnRemove);
    connect(m_btnFilter, &QPushButton::clicked, this, &QAlarmSchemeSourceDlg::OnBnClickedBtnFilter);
    connect(m_btnClear, &QPushButton::clicked, this, &QAlarmSchemeSourceDlg::OnBnClickedBtnClear);
    connect(m_editDeviceName, &QLineEdit::textChanged, this, &QAlarmSchemeSourceDlg::OnEnChangeSearch);
    connect(m_editAlarmSound, &QLineEdit::textChanged, this, &QAlarmSchemeSourceDlg::OnEditAlarmSound);
    connect(m_btnAlarmPlay, &QPushButton::clicked, this, &QAlarmSchemeSourceDlg::OnBnClickedPlay);
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
}

QAlarmSchemeSourceDlg::~QAlarmSchemeSourceDlg()
{
    delete m_pAlarmSound;
}

void QAlarmSchemeSourceDlg::BuildForm()
{
    setObjectName(QStringLiteral("QAlarmSchemeSourceDlg"));
    setWindowTitle(tr("QAlarmSchemeSourceDlg"));
    QFont f = font();
    f.setPointSize(9);
    setFont(f);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(9, 30, 9, 9);
    m_btnAll = new QPushButton(tr("All"), this);
    m_btnAll->setObjectName(QStringLiteral("m_btnAll"));
    m_btnAll->setFixedSize(75, 20);
    m_btnAll->setFocusPolicy(Qt::NoFocus);
    m_groupBoxLeft = new QGroupBox(this);
    m_groupBoxLeft->setObjectName(QStringLiteral("m_groupBoxLeft"));
    m_groupBoxLeft->setMinimumSize(500, 530);
    auto* left = new QHBoxLayout(m_groupBoxLeft);
    auto* typeColumn = new QVBoxLayout;
    auto* typeLabel = new QLabel(tr("Alarm type"), m_groupBoxLeft);
    typeLabel->setObjectName(QStringLiteral("m_label3"));
    typeLabel->setMinimumSize(60, 23);
    m_treeAlarmType = new QTreeWidget(m_groupBoxLeft);
    m_treeAlarmType->setObjectName(QStringLiteral("m_treeAlarmType"));
    m_treeAlarmType->setColumnCount(1);
    m_treeAlarmType->setHeaderHidden(true);
    m_treeAlarmType->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_treeAlarmType->header()->setStretchLastSection(false);
    m_treeAlarmType->setAnimated(true);
    // The console's dark ground: a light one here left the console's light texts unreadable.
    m_treeAlarmType->setStyleSheet(QStringLiteral("QTreeView{background-color: #1a2029; color: #d8dde6;}"));
    typeColumn->addWidget(typeLabel);
    typeColumn->addWidget(m_treeAlarmType, 1);
    m_pTreeWidget = new QDeviceTreeWnd(m_groupBoxLeft, 1);
    m_pTreeWidget->setObjectName(QStringLiteral("m_pTreeWidget"));
    // The form's 200 pixels cut the sources' names alike ("HQ Roof ..."): the tree takes the larger
    // share of the group, the alarm types keep what their names need.
    m_pTreeWidget->setMinimumWidth(200);
    auto* buttons = new QVBoxLayout;
    m_btnAdd = new QPushButton(m_groupBoxLeft);
    m_btnAdd->setObjectName(QStringLiteral("m_btnAdd"));
    m_btnAdd->setFixedSize(69, 23);
    m_btnRemove = new QPushButton(m_groupBoxLeft);
    m_btnRemove->setObjectName(QStringLiteral("m_btnRemove"));
    m_btnRemove->setFixedSize(69, 23);
    buttons->addStretch(1);
    buttons->addWidget(m_btnAdd);
    buttons->addWidget(m_btnRemove);
    buttons->addStretch(1);
    left->addLayout(typeColumn, 1);
    left->addWidget(m_pTreeWidget, 2);
    left->addLayout(buttons);
    outer->addWidget(m_groupBoxLeft, 1);

    auto* right = new QGroupBox(this);
    right->setObjectName(QStringLiteral("m_groupBoxRight"));
    right->setMinimumSize(350, 530);
    auto* rightColumn = new QVBoxLayout(right);
    auto* filters = new QHBoxLayout;
    auto* label = new QLabel(tr("Alarm type"), right);
    label->setObjectName(QStringLiteral("m_label"));
    label->setFixedHeight(23);
    TextWidth::AtLeast(label, 60);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_cmbAlarmType = new QZVComboBox(right);
    m_cmbAlarmType->setObjectName(QStringLiteral("m_cmbAlarmType"));
    m_cmbAlarmType->setMinimumWidth(100);
    m_cmbAlarmType->setMaximumWidth(160);
    m_cmbAlarmType->setFixedHeight(23);
    TextWidth::TipFollowsText(m_cmbAlarmType);
    auto* label2 = new QLabel(tr("Name"), right);
    label2->setObjectName(QStringLiteral("m_label2"));
    label2->setFixedHeight(23);
    TextWidth::AtLeast(label2, 35);
    label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_editDeviceName = new QLineEdit(right);
    m_editDeviceName->setObjectName(QStringLiteral("m_editDeviceName"));
    m_editDeviceName->setFixedSize(110, 23);
    m_btnClear = new QPushButton(right);
    m_btnClear->setObjectName(QStringLiteral("m_btnClear"));
    m_btnClear->setFixedWidth(12);
    m_btnClear->setMinimumHeight(20);
    m_btnClear->setMaximumHeight(22);
    m_btnFilter = new QPushButton(right);
    m_btnFilter->setObjectName(QStringLiteral("m_btnFilter"));
    m_btnFilter->setFixedSize(26, 24);
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(m_cmbAlarmType),
                       static_cast<QWidget*>(label2), static_cast<QWidget*>(m_editDeviceName),
                       static_cast<QWidget*>(m_btnClear), static_cast<QWidget*>(m_btnFilter)})
        filters->addWidget(w);
    filters->addStretch(1);
    rightColumn->addLayout(filters);
    m_listCtrlSource = new QTableView(right);
    m_listCtrlSource->setObjectName(QStringLiteral("m_listCtrlSource"));
    rightColumn->addWidget(m_listCtrlSource, 1);
    widgetAlarmSound = new QWidget(right);
    widgetAlarmSound->setObjectName(QStringLiteral("widgetAlarmSound"));
    widgetAlarmSound->setMinimumHeight(30);
    auto* sound = new QHBoxLayout(widgetAlarmSound);
    sound->setContentsMargins(0, 0, 0, 0);
    auto* soundLabel = new QLabel(tr("AlarmSound"), widgetAlarmSound);
    soundLabel->setObjectName(QStringLiteral("m_labAlarmSound"));
    m_editAlarmSound = new QLineEdit(widgetAlarmSound);
    m_editAlarmSound->setObjectName(QStringLiteral("m_editAlarmSound"));
    m_btnAlarmPlay = new QPushButton(tr("Play"), widgetAlarmSound);
    m_btnAlarmPlay->setObjectName(QStringLiteral("m_btnAlarmPlay"));
    m_btnAlarmPlay->setMinimumSize(72, 23);
    sound->addWidget(soundLabel);
    sound->addWidget(m_editAlarmSound, 1);
    sound->addWidget(m_btnAlarmPlay);
    rightColumn->addWidget(widgetAlarmSound);
    outer->addWidget(right, 1);
    m_btnAll->raise();

    m_pModel = new QStandardItemModel(0, 3, this);
    m_pModel->setHorizontalHeaderLabels({QStringLiteral(" ") + tr("No."), tr("Alarm device"), tr("Alarm type")});
    m_pHeader = new QCheckBoxHeader(Qt::Horizontal, m_listCtrlSource);
    m_listCtrlSource->setHorizontalHeader(m_pHeader);
    m_listCtrlSource->setModel(m_pModel);
    m_pHeader->setDefaultAlignment(Qt::AlignCenter);
    m_listCtrlSource->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listCtrlSource->setColumnWidth(0, 60);
    m_listCtrlSource->verticalHeader()->hide();
    m_listCtrlSource->verticalHeader()->setDefaultSectionSize(23);
    m_pHeader->setStretchLastSection(true);
    m_listCtrlSource->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listCtrlSource->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void QAlarmSchemeSourceDlg::FillGroups()
{
    m_setVideoTypes = {1, 3, 4, 13, 1909};
    m_setDeviceTypes = {5, 6, 7, 9, 10, 11, 12, 16};
    AddRange(m_setSmartTypes, 301, 327);
    AddRange(m_setSmartTypes, 556, 568);
    m_setSmartTypes.insert(570);
    AddRange(m_setSmartTypes, 572, 588);
    for (int t : {594, 897, 898, 899})
        m_setSmartTypes.insert(t);
    m_setAlarmInTypes = {2, 81, 82, 83, 84, 85, 100, 101, 102, 103};
    AddRange(m_setDoorTypes, 41, 47);
    AddRange(m_setDoorTypes, 51, 57);
    AddRange(m_setDoorTypes, 59, 69);
    AddRange(m_setTrafficTypes, 201, 218);
    AddRange(m_setDynamicTypes, 1801, 1867);
    AddRange(m_setDynamicTypes, 1881, 1904);
    m_setOtherTypes = {1001, 1002};
    AddRange(m_setOtherTypes, 1201, 1209);
}

NodeTypeMask QAlarmSchemeSourceDlg::TreeKinds()
{
    NodeTypeMask m = NodeTypeMask::Bits({KIND_DEPARTMENT, KIND_DEVICE, KIND_CHANNEL});
    for (int t :
         {1, 2, 3, 5, 6, 7, 9, 10, 12, 14, 301, 302, 401, 402, 403, 404, 405, 406, 407, 408, 409, 501, 601, 701, 801})
        m = m | GetDeviceKindMask(t);
    m = m | GetChannelKindMask(3, 1, 0, 0);
    for (int cam = 0; cam <= 2; ++cam)
        m = m | GetChannelKindMask(1, 1, cam, 0);
    for (int t = 501; t <= 506; ++t)
        m = m | GetChannelKindMask(1, t, 0, 3);
    m = m | NodeTypeMask::Bit(37);
    m = m | GetChannelKindMask(7, 701, 0, 0);
    for (int s : {1881, 1882, 1884, 1850, 1855, 0})
        m = m | GetChannelKindMask(10, 801, 0, s);
    return m;
}

void QAlarmSchemeSourceDlg::SetTreeDataManager(ITreeDataMgrComponent*)
{
    // The tree reads the tree message worker's documents.
}

void QAlarmSchemeSourceDlg::Init(IDeviceInfoComponent* deviceInfo, IClientInitComponent* clientLogin,
                                 CTreeMsgTransfer* treeMsgTransfer)
{
    if (!deviceInfo || !clientLogin || !treeMsgTransfer)
        return;
    m_pDeviceInfo = deviceInfo;
    m_pTreeWidget->SetTreeMsgTransfer(treeMsgTransfer);
    m_pTreeWidget->SetTreeOption(18);
    m_pTreeWidget->InitDeviceTreeCtrl(TreeKinds(), true, false, 0, 0, false, std::string(), 32767);
    // The organisation is read now, through the filter.
    m_pTreeWidget->RegisterTreeListener();
}

void QAlarmSchemeSourceDlg::UnInit()
{
    m_pTreeWidget->UnregisterTreeListener();
    m_pDeviceInfo = nullptr;
}

void QAlarmSchemeSourceDlg::LoadScheme(const AlarmTypeSoundMap* alarmTypes, const SourceAlarmTypeMap* sourceTypes)
{
    if (!m_pConfigProvider || !m_pTreeWidget)
        return;
    m_pCurTypeItem = nullptr;
    m_nCurAlarmType = 0;
    if (TreeItem* root = m_pTreeWidget->GetRootItem())
        m_pTreeWidget->SetItemChecked(root, false, 1);
    m_pTreeWidget->ClearSearch();
    if (m_pDeviceInfo)
        m_pTreeWidget->RegisterTreeListener();
    m_editDeviceName->setText(QString());
    widgetAlarmSound->hide();
    m_mapAlarmType = alarmTypes ? *alarmTypes : AlarmTypeSoundMap();
    m_mapSourceAlarmTypes = sourceTypes ? *sourceTypes : SourceAlarmTypeMap();
    m_cmbAlarmType->clear();
    m_treeAlarmType->clear();
    m_cmbAlarmType->addItem(QObject::tr("All"), -1);
    m_pConfigProvider->LockConfigAlarmScheme();
    for (const auto& e : m_pConfigProvider->GetConfigAlarmScheme()->mapSoundTable)
        m_cmbAlarmType->addItem(QIcon(), QCommon::CovertAlarmNameByType(e.first), e.first);
    BuildAlarmTypeTree();
    FitAlarmTypeColumn();
    m_cmbAlarmType->setCurrentIndex(0);
    m_pConfigProvider->UnLockConfigAlarmScheme();
    m_nSourceCount = 0;
    RefreshSourceTable(nullptr, -1);
}

void QAlarmSchemeSourceDlg::BuildAlarmTypeTree()
{
    // Groups in ascending order of their translated texts decide where a type goes.
    int order[8] = {0, 1, 2, 3, 4, 5, 6, 7};
    std::sort(order, order + 8, [](int a, int b) { return tr(kGroupTexts[a]) < tr(kGroupTexts[b]); });
    std::vector<int> members[8];
    for (const auto& e : m_mapAlarmType) {
        for (int g : order) {
            if (m_setGroups[g]->count(e.first)) {
                members[g].push_back(e.first);
                break;
            }
        }
    }
    for (int g = 0; g < 8; ++g) {
        if (members[g].empty())
            continue;
        auto* group = new QTreeWidgetItem(m_treeAlarmType, QStringList(tr(kGroupTexts[g])));
        group->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        for (int type : members[g]) {
            auto* child = new QTreeWidgetItem(group, QStringList(QCommon::CovertAlarmNameByType(type)));
            child->setData(0, Qt::UserRole, type);
            child->setCheckState(0, Qt::Unchecked);
        }
    }
}

void QAlarmSchemeSourceDlg::FitAlarmTypeColumn()
{
    // The alarm types keep what their names need, open or folded, under the shown font; the group
    // grows past its least width for them rather than let the device tree cover them.
    TextWidth::ViewHoldsItems(m_treeAlarmType);
    m_groupBoxLeft->setMinimumWidth(qMax(500, m_groupBoxLeft->layout()->minimumSize().width()));
}

void QAlarmSchemeSourceDlg::OnItemClicked(QTreeWidgetItem* treeItem, int nCloumn)
{
    if (!treeItem || treeItem->childCount() > 0 || nCloumn != 0)
        return;
    if (treeItem == m_pCurTypeItem) {
        treeItem->setCheckState(0, Qt::Checked);
        treeItem->setSelected(true);
        return;
    }
    if (m_pCurTypeItem) {
        m_pCurTypeItem->setCheckState(0, Qt::Unchecked);
        m_pCurTypeItem->setSelected(false);
    }
    m_pCurTypeItem = treeItem;
    treeItem->setCheckState(0, Qt::Checked);
    treeItem->setSelected(true);
    m_nCurAlarmType = treeItem->data(0, Qt::UserRole).toInt();
    m_pTreeWidget->RegisterTreeListener();
}

bool QAlarmSchemeSourceDlg::RowsOf(const NodeTypeMask& first, const NodeTypeMask& second, int type) const
{
    const auto row = m_mapSourceAlarmTypes.find(std::make_pair(first, second));
    return row != m_mapSourceAlarmTypes.end() &&
           std::find(row->second.begin(), row->second.end(), type) != row->second.end();
}

bool QAlarmSchemeSourceDlg::FilterNode(const NodeTypeMask& deviceKind, const NodeTypeMask& channelKind, int, int, bool)
{
    if (m_nCurAlarmType == 0)
        return true;
    return RowsOf(deviceKind, channelKind, m_nCurAlarmType);
}

void QAlarmSchemeSourceDlg::OnBnClickedBtnAdd()
{
    m_editDeviceName->setText(QString());
    m_cmbAlarmType->setCurrentIndex(0);
    std::vector<QTreeWidgetItem*> types;
    for (QTreeWidgetItemIterator it(m_treeAlarmType); *it; ++it)
        if ((*it)->checkState(0) == Qt::Checked && (*it)->childCount() == 0 && (*it)->parent())
            types.push_back(*it);
    if (types.empty() || !m_pDeviceInfo) {
        QCommon::ShowMessageBox(this, tr("You haven't choose a alarmtype!"), QCommon::MsgOk);
        return;
    }
    std::list<TreeItem*> checked;
    m_pTreeWidget->GetCheckedItems(checked);
    checked.remove_if([](TreeItem* n) { return !n || (!n->IsDevice() && !n->IsChannel()); });
    if (checked.empty()) {
        QCommon::ShowMessageBox(this, tr("You haven't choose a alarmsource!"), QCommon::MsgOk);
        return;
    }
    int noRight = 0;
    bool full = false;
    for (TreeItem* n : checked) {
        if (full || !n->parent())
            break;
        for (QTreeWidgetItem* t : types) {
            const int type = t->data(0, Qt::UserRole).toInt();
            if (!RowsOf(n->GetKindMask(), n->GetTypeMask(), type))
                continue;
            DeviceInfo device;
            const QByteArray id = n->GetId().toUtf8();
            if (m_pDeviceInfo->GetChnlDeviceInfo(id.constData(), &device) != 0)
                continue;
            if (n->GetTypeMask().Test(4) &&
                !m_pDeviceInfo->IsRight(id.constData(), Zqo::RIGHT_ALARM_IN, Zqo::UNIT_ALARM_IN)) {
                m_pTreeWidget->SetItemChecked(n, false, 1);
                ++noRight;
                continue;
            }
            AlarmSchemeSource_t s;
            s.strDeviceId = device.strDeviceId;
            s.nChannelIndex = IsIndexedChannel(n) ? ChannelNumber(n) : -1;
            s.nInputIndex = IsAlarmInput(n) ? ChannelNumber(n) : -1;
            s.strName = JoinSourceName(device.strName, Utf8(n->GetName()), true);
            s.strAlarmTypeName = Utf8(t->text(0));
            s.nAlarmType = type;
            if (AddAlarmSource(s) != 0) {
                full = true;
                break;
            }
            ++m_nSourceCount;
        }
    }
    if (noRight > 0) {
        m_pNotifyDlg->ShowNotify(tr("Some channel has no alarm in right!"));
        m_pNotifyDlg->show();
    }
    for (TreeItem* n : checked) {
        if (full || !n->IsDevice())
            continue;
        for (QTreeWidgetItem* t : types) {
            const int type = t->data(0, Qt::UserRole).toInt();
            if (!RowsOf(n->GetTypeMask(), NodeTypeMask(-1), type))
                continue;
            AlarmSchemeSource_t s;
            s.strDeviceId = Utf8(n->GetId());
            s.strName = Utf8(n->GetName());
            s.strAlarmTypeName = Utf8(t->text(0));
            s.nAlarmType = type;
            if (AddAlarmSource(s) != 0) {
                full = true;
                break;
            }
            ++m_nSourceCount;
        }
    }
    RefreshSourceTable(nullptr, -1);
}

int QAlarmSchemeSourceDlg::AddAlarmSource(const AlarmSchemeSource_t& source)
{
    if (!m_pConfigProvider)
        return 0;
    m_pConfigProvider->LockConfigAlarmScheme();
    auto& list = m_pConfigProvider->GetConfigAlarmScheme()->lstSources;
    int result = 0;
    const bool listed =
        std::any_of(list.begin(), list.end(), [&](const AlarmSchemeSource_t& s) { return Matches(s, source); });
    if (!listed && list.size() >= size_t(MAX_SOURCES))
        result = -1;
    else if (!listed)
        list.push_back(source);
    m_pConfigProvider->UnLockConfigAlarmScheme();
    if (result != 0)
        QCommon::ShowMessageBox(this, tr("The max num of alarm source is 500!"), QCommon::MsgOk);
    return result;
}

int QAlarmSchemeSourceDlg::RemoveAlarmSource(const AlarmSchemeSource_t& source)
{
    if (!m_pConfigProvider)
        return -1;
    m_pConfigProvider->LockConfigAlarmScheme();
    auto& list = m_pConfigProvider->GetConfigAlarmScheme()->lstSources;
    const auto it =
        std::find_if(list.begin(), list.end(), [&](const AlarmSchemeSource_t& s) { return Matches(s, source); });
    const int result = it == list.end() ? -1 : 0;
    if (it != list.end())
        list.erase(it);
    m_pConfigProvider->UnLockConfigAlarmScheme();
    return result;
}

AlarmSchemeSource_t* QAlarmSchemeSourceDlg::RowSource(int row) const
{
    QStandardItem* item = m_pModel->item(row, 0);
    if (!item)
        return nullptr;
    return reinterpret_cast<AlarmSchemeSource_t*>(item->data(kRecordRole).value<quintptr>());
}

void QAlarmSchemeSourceDlg::OnBnClickedBtnRemove()
{
    // Copies first: an erase may take another checked row's record.
    std::vector<AlarmSchemeSource_t> doomed;
    if (m_pConfigProvider) {
        m_pConfigProvider->LockConfigAlarmScheme();
        for (int r = 0; r < m_pModel->rowCount(); ++r) {
            QStandardItem* item = m_pModel->item(r, 0);
            if (item && item->checkState() == Qt::Checked && RowSource(r))
                doomed.push_back(*RowSource(r));
        }
        m_pConfigProvider->UnLockConfigAlarmScheme();
    }
    if (doomed.empty()) {
        QCommon::ShowMessageBox(this, tr("You haven't choose a device!"), QCommon::MsgOk);
        return;
    }
    for (const AlarmSchemeSource_t& s : doomed)
        RemoveAlarmSource(s);
    m_pHeader->SetChecked(0, false);
    RefreshSourceTable(nullptr, -1);
    m_editDeviceName->setText(QString());
    m_cmbAlarmType->setCurrentIndex(0);
}

int QAlarmSchemeSourceDlg::UpdateSourceName(AlarmSchemeSource_t& c)
{
    if (!m_pDeviceInfo)
        return -1;
    DeviceInfo device;
    if (m_pDeviceInfo->GetDeviceInfo(c.strDeviceId.c_str(), &device) != 0)
        return -1;
    c.strName = device.strName;
    if (c.nChannelIndex >= 0)
        return GetChannelDisplayName(device, c.nChannelIndex, true, m_pDeviceInfo, &c.strName);
    if (c.nInputIndex >= 0) {
        AlarmInChannelInfo input;
        if (m_pDeviceInfo->GetChnlInfoByIndex(c.strDeviceId.c_str(), 3, 0, c.nInputIndex, &input) != 0 ||
            input.nChannelIndex != c.nInputIndex)
            return -1;
        c.strName = JoinSourceName(device.strName, input.strName, true);
    }
    return 0;
}

void QAlarmSchemeSourceDlg::RefreshSourceTable(const char* name, int type)
{
    if (!m_pConfigProvider)
        return;
    m_pConfigProvider->LockConfigAlarmScheme();
    m_pModel->removeRows(0, m_pModel->rowCount());
    auto& list = m_pConfigProvider->GetConfigAlarmScheme()->lstSources;
    m_nSourceCount = int(list.size());
    for (auto it = list.begin(); it != list.end();) {
        AlarmSchemeSource_t c = *it;
        if ((name && c.strName.find(name) == std::string::npos) || c.strName.empty() ||
            (type != -1 && type != c.nAlarmType)) {
            ++it;
            continue;
        }
        if (UpdateSourceName(c) != 0) {
            it = list.erase(it);
            continue;
        }
        auto* number = new QStandardItem(QString::number(m_pModel->rowCount() + 1));
        number->setCheckable(true);
        number->setCheckState(Qt::Unchecked);
        number->setData(QVariant::fromValue(quintptr(&*it)), kRecordRole);
        m_pModel->appendRow({number, new QStandardItem(QString::fromStdString(c.strName)),
                             new QStandardItem(QCommon::CovertAlarmNameByType(c.nAlarmType))});
        ++it;
    }
    m_pConfigProvider->UnLockConfigAlarmScheme();
    TextWidth::FitNameColumn(m_listCtrlSource, 1);
}

void QAlarmSchemeSourceDlg::OnSelectAllSourceRows(int, bool bChecked)
{
    for (int r = 0; r < m_pModel->rowCount(); ++r)
        m_pModel->item(r, 0)->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
}

void QAlarmSchemeSourceDlg::tableItemChanged(QStandardItem* item)
{
    if (!item || item->column() != 0)
        return;
    const QModelIndexList selected = m_listCtrlSource->selectionModel()->selectedRows(0);
    if (selected.contains(item->index())) {
        const bool blocked = m_pModel->blockSignals(true);
        for (const QModelIndex& i : selected)
            m_pModel->itemFromIndex(i)->setCheckState(item->checkState());
        m_pModel->blockSignals(blocked);
        m_listCtrlSource->viewport()->update();
    }
    if (item->checkState() == Qt::Checked) {
        bool all = true;
        for (int r = 0; r < m_pModel->rowCount(); ++r)
            all = all && m_pModel->item(r, 0)->checkState() == Qt::Checked;
        m_pHeader->SetChecked(0, all);
    } else {
        m_pHeader->SetChecked(0, false);
    }
}

void QAlarmSchemeSourceDlg::OnBnClickedBtnClear()
{
    m_editDeviceName->setText(QString());
}

void QAlarmSchemeSourceDlg::OnEnChangeSearch(const QString& text)
{
    m_btnClear->setVisible(!text.isEmpty());
}

void QAlarmSchemeSourceDlg::OnBnClickedBtnFilter()
{
    const int type = m_cmbAlarmType->currentIndex() < 0 ? -1 : m_cmbAlarmType->currentData().toInt();
    const QByteArray name = m_editDeviceName->text().toUtf8();
    RefreshSourceTable(name.constData(), type);
}

void QAlarmSchemeSourceDlg::OnShowPage()
{
    FitAlarmTypeColumn();
    if (m_pConfigProvider) {
        m_pConfigProvider->LockConfigAlarmScheme();
        widgetAlarmSound->setVisible(m_pConfigProvider->GetConfigAlarmScheme()->nSoundMode != -1);
        m_pConfigProvider->UnLockConfigAlarmScheme();
    }
    m_editDeviceName->setFocus();
    const QModelIndexList selected = m_listCtrlSource->selectionModel()->selectedIndexes();
    if (!selected.isEmpty() && selected.first().isValid())
        OnTableViewAlarmSourceClicked(selected.first());
    else
        SetSoundText(QString());
}

void QAlarmSchemeSourceDlg::SetSoundText(const QString& text)
{
    disconnect(m_editAlarmSound, &QLineEdit::textChanged, this, &QAlarmSchemeSourceDlg::OnEditAlarmSound);
    m_editAlarmSound->setText(text);
    connect(m_editAlarmSound, &QLineEdit::textChanged, this, &QAlarmSchemeSourceDlg::OnEditAlarmSound);
}

void QAlarmSchemeSourceDlg::OnTableViewAlarmSourceClicked(const QModelIndex& nIndex)
{
    if (!m_pConfigProvider || !m_listCtrlSource->selectionModel()->isSelected(nIndex))
        return;
    m_pConfigProvider->LockConfigAlarmScheme();
    if (m_pConfigProvider->GetConfigAlarmScheme()->nSoundMode == -1) {
        widgetAlarmSound->hide();
    } else if (AlarmSchemeSource_t* s = RowSource(nIndex.row())) {
        widgetAlarmSound->show();
        SetSoundText(!s->strSoundFile.empty() ? QString::fromStdString(s->strSoundFile)
                                              : QStringLiteral("%1%2%3%4")
                                                    .arg(tr("Channel"), QString::fromStdString(s->strName),
                                                         tr("happen"), QString::fromStdString(s->strAlarmTypeName)));
    }
    m_pConfigProvider->UnLockConfigAlarmScheme();
}

void QAlarmSchemeSourceDlg::OnEditAlarmSound(const QString& text)
{
    if (!m_pConfigProvider)
        return;
    // Written under the wizard's lock like every other change of the scheme.
    m_pConfigProvider->LockConfigAlarmScheme();
    for (const QModelIndex& i : m_listCtrlSource->selectionModel()->selectedRows(0)) {
        AlarmSchemeSource_t* s = RowSource(i.row());
        if (!s)
            continue;
        if (text == DefaultAlarmSoundText(s->nAlarmType, s->strName.c_str()))
            s->strSoundFile.clear();
        else
            s->strSoundFile = Utf8(text);
    }
    m_pConfigProvider->UnLockConfigAlarmScheme();
}

void QAlarmSchemeSourceDlg::OnBnClickedPlay()
{
    if (!m_pAlarmSound || m_editAlarmSound->text().isEmpty())
        return;
    m_pAlarmSound->StopSpeak();
    m_pAlarmSound->hide();
    m_pAlarmSound->SpeakAlarmText(m_editAlarmSound->text().toUtf8(), false);
}

int QAlarmSchemeSourceDlg::CheckSources(bool finishing)
{
    if (m_nSourceCount > MAX_SOURCES) {
        QCommon::ShowMessageBox(this, tr("The max num of alarm source is 500!"), QCommon::MsgOk);
        return -2;
    }
    if (m_nSourceCount > 0)
        return 0;
    if (finishing)
        return QCommon::ShowMessageBox(this, tr("Are you sure not config the alarm source and link info to continue?"),
                                       QCommon::MsgOkCancel) == QCommon::AnswerOk
                   ? -1
                   : -2;
    QCommon::ShowMessageBox(this, tr("Please select the alarm source first!"), QCommon::MsgOk);
    return -1;
}

void QAlarmSchemeSourceDlg::resizeEvent(QResizeEvent* event)
{
    ISchemeSourcePage::resizeEvent(event);
    m_btnAll->move(m_groupBoxLeft->x(), m_groupBoxLeft->y() - m_btnAll->height() + 1);
    m_editDeviceName->setFixedWidth(110);
}

void QAlarmSchemeSourceDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OnBnClickedBtnFilter();
    else if (event->key() == Qt::Key_Escape)
        RefreshSourceTable(nullptr, -1);
}

} // namespace Wyn
