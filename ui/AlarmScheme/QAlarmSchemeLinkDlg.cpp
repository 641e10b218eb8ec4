#include "ui/AlarmScheme/QAlarmSchemeLinkDlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "ui/AlarmScheme/IConfigAlarmSchemeProvider.h"
#include "ui/AlarmScheme/QAlarmSchemeLinkActionDlg.h"
#include "ui/AlarmScheme/QAlarmSchemeLinkVideoDlg.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/TextWidth.h"
#include "ui/common/QZVComboBox.h"

namespace Wyn {

namespace {

// The name filter's width, kept on every resize.
const int kNameEditWidth = 110;

// The page's own look; a skin file of the page replaces it.
const char kSheet[] =
    "QLineEdit { color: #DBDDE1; background-color: #161B22; border: none; height: 21px; }\n"
    "QLineEdit:disabled, QLineEdit:read-only { color: #9a9b9c; }\n"
    "QPushButton#m_btnAlarmSource { border: none; background: transparent; text-align: left; "
    "font-weight: bold; }\n"
    "QTableView::indicator { width: 17px; height: 17px; }\n"
    // The move, filter and clear buttons draw the wizard's pictures.
    "QPushButton#m_btnAdd { padding: 0px; image: url(skin/theme/QAlarmCtrl/source/add_n.svg); }\n"
    "QPushButton#m_btnAdd:hover { image: url(skin/theme/QAlarmCtrl/source/add_h.svg); }\n"
    "QPushButton#m_btnAdd:disabled { image: url(skin/theme/QAlarmCtrl/source/add_d.svg); }\n"
    "QPushButton#m_btnRemove { padding: 0px; image: url(skin/theme/QAlarmCtrl/source/remove_n.svg); }\n"
    "QPushButton#m_btnRemove:hover { image: url(skin/theme/QAlarmCtrl/source/remove_h.svg); }\n"
    "QPushButton#m_btnRemove:disabled { image: url(skin/theme/QAlarmCtrl/source/remove_d.svg); }\n"
    "QPushButton#m_btnFilter { padding: 0px; image: url(skin/theme/QAlarmCtrl/source/filter_n.svg); }\n"
    "QPushButton#m_btnFilter:hover { image: url(skin/theme/QAlarmCtrl/source/filter_h.svg); }\n"
    "QPushButton#m_btnFilter:disabled { image: url(skin/theme/QAlarmCtrl/source/filter_d.svg); }\n"
    "QPushButton#m_btnClear { padding: 0px; image: url(skin/theme/QAlarmCtrl/source/clear_n.svg); }\n"
    "QPushButton#m_btnClear:hover { image: url(skin/theme/QAlarmCtrl/source/clear_h.svg); }\n"
    "QPushButton#m_btnClear:disabled { image: url(skin/theme/QAlarmCtrl/source/clear_d.svg); }\n";
} // namespace

QAlarmSchemeLinkDlg::QAlarmSchemeLinkDlg(QWidget* parent) : ISchemeLinkPage(parent)
{
    BuildForm();
    connect(m_dlgLinkVideo, &QAlarmSchemeLinkVideoDlg::sgnCheckChosenAlarmSource, this,
            &QAlarmSchemeLinkDlg::OnCheckChosenAlarmSource);
    connect(m_dlgLinkVideo, &QAlarmSchemeLinkVideoDlg::sgnSaveLinkVideo, this, &QAlarmSchemeLinkDlg::OnSaveLinkVideo);
    connect(m_dlgLinkVideo, &QAlarmSchemeLinkVideoDlg::sgnGetLinkChl, this, &QAlarmSchemeLinkDlg::OnGetLinkChl);
    connect(m_dlgLinkAction, &QAlarmSchemeLinkActionDlg::sgnSaveLinkAction, this,
            &QAlarmSchemeLinkDlg::OnSaveLinkAction);
    connect(this, &QAlarmSchemeLinkDlg::sgnNoticeChosenAlarmSource, m_dlgLinkVideo,
            &QAlarmSchemeLinkVideoDlg::OnNoticeCheckedAlarmSource);
    connect(this, &QAlarmSchemeLinkDlg::sgnShowAlarmLinkVideo, m_dlgLinkVideo,
            &QAlarmSchemeLinkVideoDlg::ShowAlarmLinkVideo);
    connect(this, &QAlarmSchemeLinkDlg::sgnShowAlarmLinkAction, m_dlgLinkAction,
            &QAlarmSchemeLinkActionDlg::ShowAlarmLinkAction);
    connect(m_btnFilter, &QPushButton::clicked, this, &QAlarmSchemeLinkDlg::OnBnClickedBtnFilter);
    connect(m_btnLinkVideo, &QPushButton::clicked, this, &QAlarmSchemeLinkDlg::OnBtnLinkVideo);
    connect(m_btnAlarmOutput, &QPushButton::clicked, this, &QAlarmSchemeLinkDlg::OnBtnAlarmOutput);
    connect(m_listCtrlSource, &QTableView::clicked, this, &QAlarmSchemeLinkDlg::OnTableViewAlarmSourceClicked);
    connect(m_btnClear, &QPushButton::clicked, this, &QAlarmSchemeLinkDlg::OnBnClickedBtnClear);
    connect(m_editDeviceName, &QLineEdit::textChanged, this, &QAlarmSchemeLinkDlg::OnEnChangeSearch);
    m_btnClear->hide();
    stkSchemLinks->setCurrentIndex(0);
    setStyleSheet(QLatin1String(kSheet));
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
}

QAlarmSchemeLinkDlg::~QAlarmSchemeLinkDlg() = default;

void QAlarmSchemeLinkDlg::BuildForm()
{
    setObjectName(QStringLiteral("QAlarmSchemeLinkDlg"));
    setWindowTitle(tr("QAlarmSchemeLinkDlg"));
    resize(740, 560);
    auto* outer = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* caption = new QPushButton(tr("AlarmSource"), this);
    caption->setObjectName(QStringLiteral("m_btnAlarmSource"));
    caption->setFocusPolicy(Qt::NoFocus);
    TextWidth::AtLeast(caption, 101);
    left->addWidget(caption, 0, Qt::AlignLeft);
    auto* leftBox = new QWidget(this);
    leftBox->setObjectName(QStringLiteral("m_widgetLeft"));
    leftBox->setFixedWidth(365);
    auto* leftColumn = new QVBoxLayout(leftBox);
    // The filter row's fixed widths and its two captions fill the column's 365 pixels: narrow side
    // margins and little room between.
    leftColumn->setContentsMargins(4, 9, 4, 9);
    auto* filters = new QHBoxLayout;
    filters->setSpacing(2);
    auto* label = new QLabel(tr("Alarm type:"), leftBox);
    label->setObjectName(QStringLiteral("label"));
    m_cmbAlarmType = new QZVComboBox(leftBox);
    m_cmbAlarmType->setObjectName(QStringLiteral("m_cmbAlarmType"));
    m_cmbAlarmType->setFixedSize(100, 23);
    TextWidth::TipFollowsText(m_cmbAlarmType);
    auto* nameLabel = new QLabel(tr("Name:"), leftBox);
    nameLabel->setObjectName(QStringLiteral("m_labFilter"));
    m_editDeviceName = new QLineEdit(leftBox);
    m_editDeviceName->setObjectName(QStringLiteral("m_editDeviceName"));
    m_editDeviceName->setFixedWidth(kNameEditWidth);
    m_btnClear = new QPushButton(leftBox);
    m_btnClear->setObjectName(QStringLiteral("m_btnClear"));
    m_btnClear->setFixedSize(12, 23);
    m_btnFilter = new QPushButton(leftBox);
    m_btnFilter->setObjectName(QStringLiteral("m_btnFilter"));
    m_btnFilter->setFixedWidth(30);
    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(m_cmbAlarmType),
                       static_cast<QWidget*>(nameLabel), static_cast<QWidget*>(m_editDeviceName),
                       static_cast<QWidget*>(m_btnClear), static_cast<QWidget*>(m_btnFilter)})
        filters->addWidget(w);
    filters->addStretch(1);
    leftColumn->addLayout(filters);
    m_listCtrlSource = new QTableView(leftBox);
    m_listCtrlSource->setObjectName(QStringLiteral("m_listCtrlSource"));
    m_listCtrlSource->setFrameShape(QFrame::StyledPanel);
    leftColumn->addWidget(m_listCtrlSource, 1);
    left->addWidget(leftBox, 1);
    outer->addLayout(left);

    auto* right = new QVBoxLayout;
    auto* tabs = new QHBoxLayout;
    m_btnLinkVideo = new QPushButton(tr("Video"), this);
    m_btnLinkVideo->setObjectName(QStringLiteral("m_btnLinkVideo"));
    m_btnLinkVideo->setFixedSize(81, 22);
    m_btnAlarmOutput = new QPushButton(tr("Alarm"), this);
    m_btnAlarmOutput->setObjectName(QStringLiteral("m_btnAlarmOutput"));
    m_btnAlarmOutput->setFixedSize(101, 22);
    tabs->addWidget(m_btnLinkVideo);
    tabs->addWidget(m_btnAlarmOutput);
    tabs->addStretch(1);
    right->addLayout(tabs);
    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("m_groupBoxRight"));
    auto* groupLayout = new QVBoxLayout(group);
    auto* inner = new QWidget(group);
    inner->setObjectName(QStringLiteral("m_widgetRight"));
    auto* innerLayout = new QVBoxLayout(inner);
    innerLayout->setContentsMargins(0, 0, 0, 0);
    stkSchemLinks = new QStackedWidget(inner);
    stkSchemLinks->setObjectName(QStringLiteral("stkSchemLinks"));
    auto* pgVideo = new QWidget;
    pgVideo->setObjectName(QStringLiteral("pgLinkVideo"));
    auto* videoLayout = new QVBoxLayout(pgVideo);
    videoLayout->setContentsMargins(0, 0, 0, 0);
    m_dlgLinkVideo = new QAlarmSchemeLinkVideoDlg(pgVideo);
    videoLayout->addWidget(m_dlgLinkVideo);
    auto* pgAction = new QWidget;
    pgAction->setObjectName(QStringLiteral("pgLinkAction"));
    auto* actionLayout = new QVBoxLayout(pgAction);
    actionLayout->setContentsMargins(0, 0, 0, 0);
    m_dlgLinkAction = new QAlarmSchemeLinkActionDlg(pgAction);
    actionLayout->addWidget(m_dlgLinkAction);
    stkSchemLinks->addWidget(pgVideo);
    stkSchemLinks->addWidget(pgAction);
    innerLayout->addWidget(stkSchemLinks);
    groupLayout->addWidget(inner);
    right->addWidget(group, 1);
    outer->addLayout(right, 1);

    m_pModel = new QStandardItemModel(0, 3, this);
    m_pModel->setHorizontalHeaderLabels({tr("No."), tr("AlarmDevice"), tr("AlarmType")});
    m_listCtrlSource->setModel(m_pModel);
    m_listCtrlSource->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_listCtrlSource->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_listCtrlSource->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_listCtrlSource->verticalHeader()->hide();
    m_listCtrlSource->verticalHeader()->setDefaultSectionSize(23);
    m_listCtrlSource->setColumnWidth(0, 60);
    m_listCtrlSource->horizontalHeader()->setStretchLastSection(true);
    m_listCtrlSource->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void QAlarmSchemeLinkDlg::SetTreeDataManager(ITreeDataMgrComponent*)
{
    // The trees read the tree message worker's documents.
}

void QAlarmSchemeLinkDlg::Init(IDeviceInfoComponent* deviceInfo, IClientInitComponent* clientLogin, IPtzComponent* ptz,
                               CTreeMsgTransfer* treeMsgTransfer)
{
    m_dlgLinkAction->Init(deviceInfo, clientLogin, treeMsgTransfer);
    m_dlgLinkVideo->Init(deviceInfo, clientLogin, ptz, treeMsgTransfer);
    m_pDeviceInfo = deviceInfo;
}

void QAlarmSchemeLinkDlg::UnInit()
{
    m_dlgLinkVideo->UnInit();
    m_dlgLinkAction->UnInit();
}

void QAlarmSchemeLinkDlg::InitLinkSources(const AlarmTypeSoundMap* alarmTypes)
{
    m_mapAlarmType = alarmTypes ? *alarmTypes : AlarmTypeSoundMap();
    m_cmbAlarmType->clear();
    m_cmbAlarmType->addItem(QObject::tr("All"), -1);
    for (const auto& e : m_mapAlarmType)
        m_cmbAlarmType->addItem(QCommon::CovertAlarmNameByType(e.first), e.first);
    m_cmbAlarmType->setCurrentIndex(0);
    FillSourceTable(nullptr, -1);
    m_editDeviceName->setText(QString());
    m_dlgLinkVideo->ResetLinkVideo();
    m_dlgLinkAction->ResetLinkAction();
    stkSchemLinks->setCurrentIndex(0);
}

void QAlarmSchemeLinkDlg::FillSourceTable(const char* name, int type)
{
    if (!m_pConfigProvider)
        return;
    m_pConfigProvider->LockConfigAlarmScheme();
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (AlarmSchemeSource_t& s : m_pConfigProvider->GetConfigAlarmScheme()->lstSources) {
        if ((name && s.strName.find(name) == std::string::npos) || s.strName.empty() ||
            (type != -1 && type != s.nAlarmType))
            continue;
        auto* number = new QStandardItem(QString::number(m_pModel->rowCount() + 1));
        number->setData(QVariant::fromValue(quintptr(&s)), Qt::UserRole);
        m_pModel->appendRow({number, new QStandardItem(QString::fromStdString(s.strName)),
                             new QStandardItem(QCommon::CovertAlarmNameByType(s.nAlarmType))});
    }
    m_pConfigProvider->UnLockConfigAlarmScheme();
    TextWidth::FitNameColumn(m_listCtrlSource, 1);
}

AlarmSchemeSource_t* QAlarmSchemeLinkDlg::CurrentSource() const
{
    const QModelIndex current = m_listCtrlSource->currentIndex();
    if (!current.isValid())
        return nullptr;
    QStandardItem* item = m_pModel->item(current.row(), 0);
    return item ? reinterpret_cast<AlarmSchemeSource_t*>(item->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

void QAlarmSchemeLinkDlg::OnBnClickedBtnFilter()
{
    const QByteArray name = m_editDeviceName->text().toUtf8();
    const int type = m_cmbAlarmType->currentIndex() < 0 ? -1 : m_cmbAlarmType->currentData().toInt();
    FillSourceTable(name.constData(), type);
}

void QAlarmSchemeLinkDlg::OnEnChangeSearch(const QString& text)
{
    m_btnClear->setVisible(!text.isEmpty());
}

void QAlarmSchemeLinkDlg::OnBnClickedBtnClear()
{
    m_editDeviceName->setText(QString());
}

void QAlarmSchemeLinkDlg::OnBtnLinkVideo()
{
    stkSchemLinks->setCurrentIndex(0);
}

void QAlarmSchemeLinkDlg::OnBtnAlarmOutput()
{
    stkSchemLinks->setCurrentIndex(1);
}

void QAlarmSchemeLinkDlg::OnTableViewAlarmSourceClicked(const QModelIndex& index)
{
    QStandardItem* item = m_pModel->item(index.row(), 0);
    if (!item || !m_pConfigProvider)
        return;
    auto* s = reinterpret_cast<AlarmSchemeSource_t*>(item->data(Qt::UserRole).value<quintptr>());
    VideoLinkList videos;
    ActionLinkList actions;
    m_pConfigProvider->LockConfigAlarmScheme();
    if (s) {
        videos = s->lstLinkVideos;
        actions = s->lstLinkActions;
    }
    m_pConfigProvider->UnLockConfigAlarmScheme();
    m_dlgLinkVideo->SetLinkVideoList(videos);
    m_dlgLinkAction->SetLinkActionList(actions);
}

void QAlarmSchemeLinkDlg::OnCheckChosenAlarmSource()
{
    if (CurrentSource()) {
        emit sgnNoticeChosenAlarmSource();
        return;
    }
    m_dlgLinkVideo->ClearLinkList();
    QCommon::ShowMessageBox(this, tr("Please select the alarm source firstly!"), QCommon::MsgOk);
}

void QAlarmSchemeLinkDlg::OnSaveLinkVideo(VideoLinkList& listLink)
{
    AlarmSchemeSource_t* s = CurrentSource();
    if (!s || !m_pConfigProvider) {
        m_dlgLinkVideo->ClearLinkList();
        QCommon::ShowMessageBox(this, tr("Please select the alarm source firstly!"), QCommon::MsgOk);
        return;
    }
    // Under the lock like every other write into the scheme.
    m_pConfigProvider->LockConfigAlarmScheme();
    if (&s->lstLinkVideos != &listLink)
        s->lstLinkVideos = listLink;
    m_pConfigProvider->UnLockConfigAlarmScheme();
    emit sgnShowAlarmLinkVideo();
}

void QAlarmSchemeLinkDlg::OnSaveLinkAction(ActionLinkList& listLink)
{
    AlarmSchemeSource_t* s = CurrentSource();
    if (!s || !m_pConfigProvider) {
        m_dlgLinkAction->ClearLinkList();
        QCommon::ShowMessageBox(this, tr("Please select the alarm source firstly!"), QCommon::MsgOk);
        return;
    }
    m_pConfigProvider->LockConfigAlarmScheme();
    if (&s->lstLinkActions != &listLink)
        s->lstLinkActions = listLink;
    m_pConfigProvider->UnLockConfigAlarmScheme();
    emit sgnShowAlarmLinkAction();
}

void QAlarmSchemeLinkDlg::OnGetLinkChl()
{
    AlarmSchemeSource_t* s = CurrentSource();
    if (!s || s->nChannelIndex == -1)
        return;
    std::list<std::string> ids;
    if (m_pDeviceInfo) {
        BayChannel_Info bay;
        if (m_pDeviceInfo->GetBayChannelInfo(s->strDeviceId.c_str(), 1, s->nChannelIndex, &bay) == 0) {
            for (const std::string* id : {&bay.strLinkChl1, &bay.strLinkChl2, &bay.strLinkChl3, &bay.strLinkChl4})
                if (!id->empty())
                    ids.push_back(*id);
        }
    }
    m_dlgLinkVideo->AddLinkChannels(ids);
}

int QAlarmSchemeLinkDlg::CheckLinkInfo()
{
    if (m_pConfigProvider) {
        m_pConfigProvider->LockConfigAlarmScheme();
        bool linked = false;
        for (int r = 0; r < m_pModel->rowCount() && !linked; ++r) {
            auto* s =
                reinterpret_cast<AlarmSchemeSource_t*>(m_pModel->item(r, 0)->data(Qt::UserRole).value<quintptr>());
            linked = s && (!s->lstLinkVideos.empty() || !s->lstLinkActions.empty());
        }
        m_pConfigProvider->UnLockConfigAlarmScheme();
        if (linked)
            return 0;
    }
    return QCommon::ShowMessageBox(parentWidget(), tr("Sure not to set link info"), QCommon::MsgOkCancel) ==
                   QCommon::AnswerOk
               ? 0
               : -1;
}

void QAlarmSchemeLinkDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        OnBnClickedBtnFilter();
}

void QAlarmSchemeLinkDlg::resizeEvent(QResizeEvent* event)
{
    ISchemeLinkPage::resizeEvent(event);
    m_editDeviceName->setFixedWidth(kNameEditWidth);
}

} // namespace Wyn
