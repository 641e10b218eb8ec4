#include "ui/RealMonitor/QRealMonitorUserNotify.h"

#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QTreeWidget>

#include "qbx/DStr.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"

Q_DECLARE_METATYPE(Wyn::DB_User_Info*)

namespace Wyn {

namespace {

const int kMaxRemark = 80;

QString attr(const pugi::xml_node& n, const char* name)
{
    return QString::fromUtf8(n.attribute(name).value());
}

int attrInt(const pugi::xml_node& n, const char* name)
{
    bool ok = false;
    int v = attr(n, name).toInt(&ok);
    return ok ? v : 0;
}

DB_User_Info* userOf(const QTreeWidgetItem* item)
{
    if (!item || item->data(0, QRealMonitorUserNotify::kRoleKind).toInt() != QRealMonitorUserNotify::KindUser)
        return nullptr;
    return item->data(0, Qt::UserRole).value<DB_User_Info*>();
}

} // namespace

QRealMonitorUserNotify::QRealMonitorUserNotify(QWidget* parent) : QBmpDialog(parent)
{
    setupUi();
    DiscribeTextEdit->setAcceptRichText(false);
    setObjectName(QStringLiteral("QRealMonitorUserNotify"));
    const QString here = QDir::currentPath();
    m_iconOnline = QIcon(here + QStringLiteral("/skin/theme/QRealMonitorCtrl/OnLine.png"));
    m_iconOffline = QIcon(here + QStringLiteral("/skin/theme/QRealMonitorCtrl/offLine.png"));
    m_iconFolder = QIcon(here + QStringLiteral("/skin/theme/QTreeWnd/addDir.png"));
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::FramelessWindowHint);
    InitUserNotifyDialog();
    treeWidget->header()->setMinimumSectionSize(219);
    treeWidget->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    QString sheet;
    if (QCommon::ReadFileToString(
            QStringLiteral("skin/theme/QRealMonitorCtrl/") + objectName() + QStringLiteral(".qss"), sheet))
        setStyleSheet(sheet);
}

QRealMonitorUserNotify::~QRealMonitorUserNotify()
{
    delete m_pOrg;
}

QString QRealMonitorUserNotify::HintText()
{
    return tr("Max length is 80");
}

void QRealMonitorUserNotify::setupUi()
{
    setObjectName(QStringLiteral("QRealMonitorUserNotify"));
    resize(488, 423);
    setWindowTitle(QStringLiteral("QRealMonitorUserNotify"));
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(450, 3, 36, 23);
    Titlelabel = new QLabel(tr("TextLabel"), this);
    Titlelabel->setObjectName(QStringLiteral("Titlelabel"));
    Titlelabel->setGeometry(11, 3, 165, 23);
    btnOK = new QPushButton(tr("Send"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setGeometry(306, 386, 75, 23);
    btnCancel = new QPushButton(tr("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setGeometry(390, 386, 75, 23);
    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(20, 52, 454, 322);
    auto* horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    treeWidget = new QTreeWidget(widget);
    treeWidget->setObjectName(QStringLiteral("treeWidget"));
    treeWidget->setFixedSize(221, 320);
    treeWidget->setColumnCount(1);
    treeWidget->setHeaderLabels({tr("  OnlineUser")});
    groupBox = new QGroupBox(widget);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    groupBox->setFixedSize(225, 320);
    horizontalLayout->addWidget(treeWidget);
    horizontalLayout->addWidget(groupBox);
    m_groupBox_2 = new QGroupBox(groupBox);
    m_groupBox_2->setObjectName(QStringLiteral("m_groupBox_2"));
    m_groupBox_2->setGeometry(0, 0, 225, 25);
    SendIDLabel = new QLabel(tr("SendInfo"), groupBox);
    SendIDLabel->setObjectName(QStringLiteral("SendIDLabel"));
    SendIDLabel->setGeometry(9, 0, 200, 23);
    DeviceInfoLabel = new QLabel(tr("DeviceInfo"), groupBox);
    DeviceInfoLabel->setObjectName(QStringLiteral("DeviceInfoLabel"));
    DeviceInfoLabel->setGeometry(7, 40, 85, 23);
    DeviceInfoLineEdit = new QLineEdit(groupBox);
    DeviceInfoLineEdit->setObjectName(QStringLiteral("DeviceInfoLineEdit"));
    DeviceInfoLineEdit->setGeometry(95, 40, 120, 23);
    DeviceInfoLineEdit->setReadOnly(true);
    ChannelInfoLabel = new QLabel(tr("ChannelInfo"), groupBox);
    ChannelInfoLabel->setObjectName(QStringLiteral("ChannelInfoLabel"));
    ChannelInfoLabel->setGeometry(7, 90, 85, 23);
    ChannelInfoLineEdit = new QLineEdit(groupBox);
    ChannelInfoLineEdit->setObjectName(QStringLiteral("ChannelInfoLineEdit"));
    ChannelInfoLineEdit->setGeometry(95, 90, 120, 23);
    ChannelInfoLineEdit->setReadOnly(true);
    AlarmDiscribe = new QLabel(tr("AlarmDiscribe"), groupBox);
    AlarmDiscribe->setObjectName(QStringLiteral("AlarmDiscribe"));
    AlarmDiscribe->setGeometry(10, 140, 200, 23);
    DiscribeTextEdit = new QTextEdit(groupBox);
    DiscribeTextEdit->setObjectName(QStringLiteral("DiscribeTextEdit"));
    DiscribeTextEdit->setGeometry(7, 170, 208, 140);
}

void QRealMonitorUserNotify::InitUserNotifyDialog()
{
    connect(m_btnClose, &QPushButton::clicked, this, &QRealMonitorUserNotify::CancelUserNotify, Qt::UniqueConnection);
    connect(btnCancel, &QPushButton::clicked, this, &QRealMonitorUserNotify::CancelUserNotify, Qt::UniqueConnection);
    connect(btnOK, &QPushButton::clicked, this, &QRealMonitorUserNotify::OnOkBtnClicked, Qt::UniqueConnection);
    connect(treeWidget->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &QRealMonitorUserNotify::OnScrollbarchange, Qt::UniqueConnection);
    connect(treeWidget, &QTreeWidget::itemClicked, this, &QRealMonitorUserNotify::on_treeWidget_itemClicked,
            Qt::UniqueConnection);
    if (m_shareInfo.empty())
        m_shareInfo.resize(1);
    if (!m_pRootItem) {
        m_pRootItem = new QTreeWidgetItem;
        treeWidget->addTopLevelItem(m_pRootItem);
    }
    QPalette palette = SendIDLabel->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        palette.setColor(QPalette::ColorGroup(group), QPalette::WindowText, QColor(QStringLiteral("#000000")));
    SendIDLabel->setPalette(palette);
    QFont bold = SendIDLabel->font();
    bold.setBold(true);
    SendIDLabel->setFont(bold);
    DiscribeTextEdit->setPlainText(HintText());
    DiscribeTextEdit->installEventFilter(this);
    DiscribeTextEdit->viewport()->installEventFilter(this);
}

void QRealMonitorUserNotify::ClearTree()
{
    if (m_pRootItem)
        qDeleteAll(m_pRootItem->takeChildren());
    m_itemUsers.clear();
    if (!m_pRootItem) {
        m_pRootItem = new QTreeWidgetItem;
        treeWidget->addTopLevelItem(m_pRootItem);
    }
    delete m_pOrg;
    m_pOrg = nullptr;
}

void QRealMonitorUserNotify::LoadUserOrgTree(QString text)
{
    ClearTree();
    const QByteArray utf8 = text.toUtf8();
    pugi::xml_document doc;
    if (!doc.load_buffer(utf8.constData(), size_t(utf8.size()), pugi::parse_default, pugi::encoding_utf8))
        return;
    pugi::xml_node tree = doc.child("UserOrgTree");
    pugi::xml_node first = tree.first_child();
    while (first && first.type() != pugi::node_element)
        first = first.next_sibling();
    if (!tree || !first)
        return;
    m_pOrg = new OrgRecord;
    if (strcmp(first.name(), "Organization") == 0) {
        m_pOrg->name = attr(first, "Name");
        m_pOrg->coding = attr(first, "Coding");
    }
    m_pRootItem->setText(0, m_pOrg->name);
    m_pRootItem->setToolTip(0, m_pOrg->name);
    m_pRootItem->setIcon(0, m_iconFolder);
    m_pRootItem->setData(0, Qt::UserRole, QVariant::fromValue<void*>(m_pOrg));
    m_pRootItem->setData(0, kRoleKind, KindOrganization);
    m_pRootItem->setFlags(m_pRootItem->flags() & ~Qt::ItemIsUserCheckable);
    if (first.first_child())
        AddChildren(first.first_child(), m_pRootItem);
    m_pRootItem->setExpanded(true);
}

void QRealMonitorUserNotify::AddChildren(pugi::xml_node first, QTreeWidgetItem* parent)
{
    for (pugi::xml_node e = first; e; e = e.next_sibling()) {
        if (e.type() != pugi::node_element)
            continue;
        QTreeWidgetItem* item = nullptr;
        if (strcmp(e.name(), "User") == 0) {
            qbx::DRef<DB_User_Info> user = qbx::DRef<DB_User_Info>::adopt(new DB_User_Info);
            user->loginName = attr(e, "loginName");
            user->status = attrInt(e, "status");
            user->userId = attrInt(e, "id");
            user->kind = KindUser;
            m_mapUsers[user->userId] = user;
            m_itemUsers.push_back(user);
            item = new QTreeWidgetItem(parent);
            item->setText(0, user->loginName);
            item->setToolTip(0, user->loginName);
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(0, Qt::Unchecked);
            item->setData(0, Qt::UserRole, QVariant::fromValue(user.get()));
            item->setData(0, kRoleKind, KindUser);
            ShowUserState(item, user->status);
        } else if (strcmp(e.name(), "Organization") == 0) {
            m_pOrg->name = attr(e, "Name");
            m_pOrg->coding = attr(e, "Coding");
            item = new QTreeWidgetItem(parent);
            item->setText(0, m_pOrg->name);
            item->setToolTip(0, m_pOrg->name);
            item->setIcon(0, m_iconFolder);
            item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(m_pOrg));
            item->setData(0, kRoleKind, KindOrganization);
        } else if (strcmp(e.name(), "UserOrgTree") == 0) {
            item = new QTreeWidgetItem(parent);
            item->setText(0, QStringLiteral("UserOrgTree"));
            item->setToolTip(0, QStringLiteral("UserOrgTree"));
            item->setIcon(0, m_iconFolder);
        }
        if (item && strcmp(e.name(), "User") != 0)
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        if (item && e.first_child())
            AddChildren(e.first_child(), item);
    }
}

void QRealMonitorUserNotify::ShowUserState(QTreeWidgetItem* item, int status)
{
    const bool online = status == 1;
    item->setIcon(0, online ? m_iconOnline : m_iconOffline);
    item->setDisabled(!online);
}

void QRealMonitorUserNotify::SetMode(int mode)
{
    m_nMode = mode;
    AlarmDiscribe->show();
    DiscribeTextEdit->show();
}

void QRealMonitorUserNotify::SetShareVideoInfo(Pavo::ShareVideoInfo* records, int count)
{
    if (records && count >= 1) {
        m_shareInfo.assign(size_t(count), Pavo::ShareVideoInfo());
        for (int i = 0; i < count; ++i) {
            Pavo::ShareVideoInfo& to = m_shareInfo[size_t(i)];
            qbx::DStr::strncpy_x(to.channelId, sizeof to.channelId, records[i].channelId, sizeof records[i].channelId);
            to.shareParam1 = records[i].shareParam1;
            to.shareParam2 = records[i].shareParam2;
            to.shareParam3 = 0;
            to.shareParam4 = records[i].shareParam4;
            to.shareParam5 = 0;
            to.shareParam6 = 0;
        }
    }
    delete[] records;
}

QTreeWidgetItem* QRealMonitorUserNotify::FindUser(QTreeWidgetItem* item, int userId) const
{
    for (int i = 0; item && i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (DB_User_Info* u = userOf(child)) {
            if (u->userId == userId)
                return child;
        }
        if (QTreeWidgetItem* found = FindUser(child, userId))
            return found;
    }
    return nullptr;
}

QTreeWidgetItem* QRealMonitorUserNotify::UserItem(int userId) const
{
    return FindUser(m_pRootItem, userId);
}

void QRealMonitorUserNotify::SetUserState(int userId, int state)
{
    QTreeWidgetItem* item = FindUser(m_pRootItem, userId);
    if (!item)
        return;
    if (item->checkState(0) == Qt::Checked)
        item->setCheckState(0, Qt::Unchecked);
    ShowUserState(item, state);
}

void QRealMonitorUserNotify::OnSetChannelAndDeviceName(QString strQDeviceName, QString strQChannelName)
{
    QString shown;
    QCommon::ElideTextMiddle(DeviceInfoLineEdit->fontMetrics(), DeviceInfoLineEdit->width(), strQDeviceName, shown);
    DeviceInfoLineEdit->setText(shown);
    DeviceInfoLineEdit->setToolTip(strQDeviceName);
    shown.clear();
    QCommon::ElideTextMiddle(ChannelInfoLineEdit->fontMetrics(), ChannelInfoLineEdit->width(), strQChannelName, shown);
    ChannelInfoLineEdit->setText(shown);
    ChannelInfoLineEdit->setToolTip(strQChannelName);
}

void QRealMonitorUserNotify::CollectRecipients(QTreeWidgetItem* item)
{
    for (int i = 0; item && i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        DB_User_Info* u = userOf(child);
        if (u && child->checkState(0) == Qt::Checked)
            m_lstRecipients.append(u->userId);
        else if (!u)
            CollectRecipients(child);
    }
}

void QRealMonitorUserNotify::OnOkBtnClicked()
{
    m_lstRecipients.clear();
    CollectRecipients(m_pRootItem);
    if (m_lstRecipients.isEmpty()) {
        QCommon::ShowMessageBox(this, QObject::tr("Please Choose One Onlineuser"), QCommon::MsgOk);
        return;
    }
    m_recipientArray.assign(m_lstRecipients.begin(), m_lstRecipients.end());
    QString remark = DiscribeTextEdit->toPlainText();
    if (remark == HintText())
        remark.clear();
    if (remark.size() > kMaxRemark) {
        QCommon::ShowMessageBox(this, tr("Remark's max length is 80"), QCommon::MsgOk);
        return;
    }
    if (remark.isEmpty() && QCommon::ShowMessageBox(this, QObject::tr("Remark's is empty,are you sure send!"),
                                                    QCommon::MsgOkCancel) != QCommon::AnswerOk)
        return;
    const QByteArray text = remark.toUtf8();
    emit sgnVideoShareInfo(m_shareInfo.data(), int(m_shareInfo.size()), m_recipientArray.data(),
                           int(m_recipientArray.size()), text.constData());
    CancelUserNotify();
}

void QRealMonitorUserNotify::UncheckAll(QTreeWidgetItem* item)
{
    for (int i = 0; item && i < item->childCount(); ++i) {
        QTreeWidgetItem* child = item->child(i);
        if (child->checkState(0) == Qt::Checked)
            child->setCheckState(0, Qt::Unchecked);
        UncheckAll(child);
    }
}

void QRealMonitorUserNotify::CancelUserNotify()
{
    if (!m_pRootItem)
        return;
    UncheckAll(m_pRootItem);
    DiscribeTextEdit->clear();
    DiscribeTextEdit->setPlainText(HintText());
    hide();
}

void QRealMonitorUserNotify::on_treeWidget_itemClicked(QTreeWidgetItem*, int)
{
    m_bTreeClicked = true;
    m_nScrollPos = treeWidget->horizontalScrollBar()->value();
}

void QRealMonitorUserNotify::OnScrollbarchange(int)
{
    if (!m_bTreeClicked)
        return;
    m_bTreeClicked = false;
    treeWidget->horizontalScrollBar()->setValue(m_nScrollPos);
}

void QRealMonitorUserNotify::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        OnOkBtnClicked();
        return;
    }
    QBmpDialog::keyPressEvent(event);
}

bool QRealMonitorUserNotify::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DiscribeTextEdit || watched == DiscribeTextEdit->viewport()) {
        const QEvent::Type type = event->type();
        if ((type == QEvent::MouseButtonPress || type == QEvent::FocusIn) &&
            DiscribeTextEdit->toPlainText() == HintText())
            DiscribeTextEdit->clear();
        else if (type == QEvent::FocusOut && DiscribeTextEdit->toPlainText().isEmpty())
            DiscribeTextEdit->setPlainText(HintText());
    }
    return QBmpDialog::eventFilter(watched, event);
}

} // namespace Wyn
