// The plate monitor module's form, tool bar, full screen, map panel and life cycle.
#include "ui/plate/QANPRMonitorCtrl.h"

#include <QComboBox>
#include <QCursor>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebView>
#include <cstring>

#include "components/ANPRMonitor/IANPRMonitorComponent.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QSliderX.h"
#include "ui/plate/CANPRCodeText.h"
#include "ui/plate/QANPRDevTreeMenu.h"
#include "ui/plate/QPicPlayWnd.h"

namespace Wyn {

namespace {

const int kSplits[] = {1, 4, 6, 8, 9, 13, 16, 20, 25, 36};
const char* const kTips[] = {"tip_1",  "tip_4",  "tip_6",  "tip_8",  "tip_9",
                             "tip_13", "tip_16", "tip_20", "tip_25", "tip_36"};

// Split tip pictures shared by every module; absent while none is loaded.
std::map<int, QPixmap>* g_tips = nullptr;

void Spacer(QBoxLayout* l, int w, int h, QSizePolicy::Policy hp = QSizePolicy::Fixed,
            QSizePolicy::Policy vp = QSizePolicy::Fixed)
{
    l->addItem(new QSpacerItem(w, h, hp, vp));
}

QPushButton* Button(QWidget* parent, const char* name)
{
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

int QANPRMonitorCtrl::SplitIndexToCount(int index)
{
    return index >= 0 && index < 10 ? kSplits[index] : 1;
}

int QANPRMonitorCtrl::SplitCountToIndex(int count)
{
    for (int i = 0; i < 10; ++i)
        if (kSplits[i] == count)
            return i;
    return -1;
}

QANPRMonitorCtrl::QANPRMonitorCtrl(QWidget* parent, int mode) : QWidget(parent), m_mode(mode)
{
    setObjectName(QStringLiteral("QANPRMonitorCtrl"));
    SetupForm();
    ApplyStyle();
    m_menuCmd = new QANPRDevTreeMenuCmd(this, m_grid, this);
    m_menu = new QANPRDevTreeMenu(this, m_menuCmd);
    m_codes = new CANPRCodeText(QStringLiteral("AscriptionOfCar.ini"));
    InitPicInfoTable();

    m_slider->setRange(0, 9);
    m_slider->setValue(1);
    m_slider->setPageStep(1);
    m_slider->setAttribute(Qt::WA_Hover);
    m_slider->installEventFilter(this);
    m_grid->SetSplitNum(4);

    connect(m_slider, &QSlider::valueChanged, this, &QANPRMonitorCtrl::OnNMSldChange);
    connect(m_grid, &QPicPlayWnd::sgnKeyPressed, this, &QANPRMonitorCtrl::OnKeyPressed);
    connect(m_btnFullScreen, &QPushButton::clicked, this, &QANPRMonitorCtrl::OnBnANPRFullScreen);
    connect(m_btnMinSplit, &QPushButton::clicked, this, &QANPRMonitorCtrl::OnBnClickedMinSplit);
    connect(m_btnMaxSplit, &QPushButton::clicked, this, &QANPRMonitorCtrl::OnBnClickedMaxSplit);
    connect(m_btnPicRefresh, &QPushButton::clicked, this, &QANPRMonitorCtrl::OnBnPicFlush);
    connect(this, &QANPRMonitorCtrl::sgnChangeFlushState, this, &QANPRMonitorCtrl::OnBnPicFlush);
    connect(m_grid, &QPicPlayWnd::sgnUpdateList, this, &QANPRMonitorCtrl::OnUpdateList);
    connect(m_grid, &QPicPlayWnd::sgnTreeItemDrag, this, &QANPRMonitorCtrl::OnTreeDragItem);
    connect(m_grid, &QPicPlayWnd::sgnWndClicked, this, &QANPRMonitorCtrl::OnWndClicked);
    connect(m_grid, &QPicPlayWnd::sgnFindCarInfo, this, &QANPRMonitorCtrl::sgnFindCarInfo);
    connect(m_table, &QTableView::doubleClicked, this, &QANPRMonitorCtrl::OnDClickedTableItem);
    connect(m_web, &QWebView::loadFinished, this, &QANPRMonitorCtrl::OnLoadFinished);
    connect(m_grid, &QPicPlayWnd::sgnOpenANPRUserNotifyDlg, this, &QANPRMonitorCtrl::sgnSendANPRUserNotify);
    connect(m_grid, &QPicPlayWnd::sgnNotifyChangeFlushState, this, &QANPRMonitorCtrl::OnNotifyChangeFlushState);

    m_splitTip = new QLabel(nullptr, Qt::ToolTip);
    m_splitTip->resize(1, 1);
    if (!g_tips) {
        g_tips = new std::map<int, QPixmap>;
        for (int i = 0; i < 10; ++i)
            (*g_tips)[i] = QPixmap(QStringLiteral("./skin/theme/public/%1.png").arg(QLatin1String(kTips[i])));
    }

    m_scale->addItem(QIcon(), tr("full screen"), 0);
    int data = 1;
    for (const char* s : {"1:1", "4:3", "3:4", "5:4", "4:5", "16:9", "9:16"})
        m_scale->addItem(QIcon(), QString::fromLatin1(s), data++);
    connect(m_scale, QOverload<int>::of(&QComboBox::currentIndexChanged), m_grid, &QPicPlayWnd::sgnWndScaleChanged);

    m_grid->SetHostMode(mode);
    if (mode == 1) {
        m_rightColumn->hide();
        m_toolBar->hide();
    }
    m_emapHide->setVisible(m_emapEnabled);
    m_webBack->setVisible(m_emapEnabled);
    connect(m_btnEmapHide, &QPushButton::clicked, this, &QANPRMonitorCtrl::OnBtnEmapHideClicked);
    connect(m_btnEmapShow, &QPushButton::clicked, this, &QANPRMonitorCtrl::OnBtnEmapShowClicked);
    ApplyStyle();
}

QANPRMonitorCtrl::~QANPRMonitorCtrl()
{
    delete m_codes;
    delete m_menu;
    delete m_menuCmd;
    delete m_splitTip;
    delete g_tips;
    g_tips = nullptr;
    m_table->setModel(nullptr);
    delete m_model;
}

void QANPRMonitorCtrl::ApplyStyle()
{
    QString style;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/") + objectName() + "/" + objectName() + ".qss", style))
        setStyleSheet(style);
}

void QANPRMonitorCtrl::SetupForm()
{
    resize(1045, 670);
    setWindowTitle(tr("QANPRMonitorCtrl"));
    auto* v7 = new QVBoxLayout(this);
    v7->setObjectName(QStringLiteral("verticalLayout_7"));
    v7->setSpacing(5);
    v7->setContentsMargins(5, 5, 5, 5);
    auto* h = new QHBoxLayout();
    h->setObjectName(QStringLiteral("horizontalLayout"));
    h->setSpacing(0);
    auto* v5 = new QVBoxLayout();
    v5->setObjectName(QStringLiteral("verticalLayout_5"));
    v5->setSpacing(0);
    m_grid = new QPicPlayWnd(this);
    m_grid->setObjectName(QStringLiteral("widgetRealPlay"));
    m_grid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_grid->setStyleSheet(QString());
    v5->addWidget(m_grid, 1);

    m_toolBar = new QWidget(this);
    m_toolBar->setObjectName(QStringLiteral("label_centertoolbg"));
    m_toolBar->setMinimumHeight(60);
    auto* v6 = new QVBoxLayout(m_toolBar);
    v6->setObjectName(QStringLiteral("verticalLayout_6"));
    v6->setContentsMargins(0, 0, 0, 0);
    auto* h2 = new QHBoxLayout();
    h2->setObjectName(QStringLiteral("horizontalLayout_2"));
    h2->setSpacing(0);
    h2->setContentsMargins(0, 0, 0, 0);
    Spacer(h2, 20, 60);
    Spacer(h2, 13, 60, QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_btnMinSplit = Button(m_toolBar, "buttonMinSlip");
    m_btnMinSplit->setFixedSize(31, 21);
    m_btnMinSplit->setAutoFillBackground(true);
    m_btnMinSplit->setFlat(false);
    h2->addWidget(m_btnMinSplit);
    Spacer(h2, 13, 57);
    m_slider = new QSliderX(m_toolBar);
    m_slider->setObjectName(QStringLiteral("SplitSlider"));
    m_slider->setOrientation(Qt::Horizontal);
    m_slider->setFixedWidth(120);
    h2->addWidget(m_slider);
    Spacer(h2, 13, 57);
    m_btnMaxSplit = Button(m_toolBar, "buttonMaxSplit");
    m_btnMaxSplit->setFixedSize(34, 28);
    h2->addWidget(m_btnMaxSplit);
    Spacer(h2, 13, 57);
    m_btnFullScreen = Button(m_toolBar, "buttonFullScreen");
    m_btnFullScreen->setFixedSize(31, 21);
    h2->addWidget(m_btnFullScreen);
    Spacer(h2, 40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    m_scale = new QComboBox(m_toolBar);
    m_scale->setObjectName(QStringLiteral("m_CmbScale"));
    m_scale->setMinimumSize(91, 23);
    h2->addWidget(m_scale);
    Spacer(h2, 50, 20);
    m_btnPicRefresh = Button(m_toolBar, "buttonPicRefresh");
    m_btnPicRefresh->setMinimumSize(80, 23);
    m_btnPicRefresh->setMaximumSize(160, 23);
    m_btnPicRefresh->setLayoutDirection(Qt::LeftToRight);
    m_btnPicRefresh->setAutoFillBackground(false);
    m_btnPicRefresh->setText(tr("UnRefresh"));
    h2->addWidget(m_btnPicRefresh);
    Spacer(h2, 30, 60);
    v6->addLayout(h2);
    v5->addWidget(m_toolBar);
    h->addLayout(v5, 1);
    Spacer(h, 5, 20);

    m_rightColumn = new QWidget(this);
    m_rightColumn->setObjectName(QStringLiteral("widget"));
    auto* v4 = new QVBoxLayout(m_rightColumn);
    v4->setObjectName(QStringLiteral("verticalLayout_4"));
    v4->setSpacing(0);
    v4->setContentsMargins(0, 0, 0, 0);
    auto* v3 = new QVBoxLayout();
    v3->setObjectName(QStringLiteral("verticalLayout_3"));
    v3->setSpacing(0);
    Spacer(v3, 20, 13, QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_tree = new QDeviceTreeWnd(m_rightColumn, 1);
    m_tree->setObjectName(QStringLiteral("widgetTree"));
    m_tree->setFixedWidth(184);
    v3->addWidget(m_tree, 1);
    m_emapHide = new QWidget(m_rightColumn);
    m_emapHide->setObjectName(QStringLiteral("m_widgetEmapHide"));
    m_emapHide->setFixedHeight(16);
    auto* v9 = new QVBoxLayout(m_emapHide);
    v9->setObjectName(QStringLiteral("verticalLayout_9"));
    v9->setContentsMargins(0, 0, 0, 0);
    m_btnEmapShow = Button(m_emapHide, "m_btnEMapShow");
    m_btnEmapShow->setFixedHeight(16);
    v9->addWidget(m_btnEmapShow);
    v3->addWidget(m_emapHide);
    m_webBack = new QWidget(m_rightColumn);
    m_webBack->setObjectName(QStringLiteral("m_widgetWebBack"));
    auto* v2 = new QVBoxLayout(m_webBack);
    v2->setObjectName(QStringLiteral("verticalLayout_2"));
    v2->setContentsMargins(0, 0, 0, 0);
    auto* h3 = new QHBoxLayout();
    h3->setObjectName(QStringLiteral("horizontalLayout_3"));
    h3->setSpacing(0);
    Spacer(h3, 3, 20);
    auto* v = new QVBoxLayout();
    v->setObjectName(QStringLiteral("verticalLayout"));
    v->setSpacing(0);
    m_btnEmapHide = Button(m_webBack, "m_btnEmapHide");
    m_btnEmapHide->setFixedHeight(16);
    v->addWidget(m_btnEmapHide);
    Spacer(v, 13, 6, QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_web = new QWebView(m_webBack);
    m_web->setObjectName(QStringLiteral("widgetWeb"));
    m_web->setStyleSheet(QString());
    v->addWidget(m_web);
    Spacer(v, 13, 6, QSizePolicy::Minimum, QSizePolicy::Fixed);
    h3->addLayout(v);
    Spacer(h3, 3, 20);
    v2->addLayout(h3);
    v3->addWidget(m_webBack);
    v4->addLayout(v3);
    h->addWidget(m_rightColumn);
    v7->addLayout(h);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("picInfoTable"));
    m_table->setFixedHeight(150);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    v7->addWidget(m_table);
}

int QANPRMonitorCtrl::Init(IANPRMonitorComponent* anpr, Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo,
                           IPtzComponent*, IRealStreamComponent*, IRenderComponent*, int, IClientInitComponent*,
                           CTreeMsgTransfer* treeTransfer, IPicAccessComponent* picAccess)
{
    if (!anpr || !entity || !deviceInfo || !treeTransfer)
        return -1;
    m_treeTransfer = treeTransfer;
    m_entity = entity;
    m_deviceInfo = deviceInfo;
    m_anpr = anpr;
    m_grid->SetComponents(anpr, deviceInfo, picAccess);
    InitDevTree();
    LoadEmapLocation();
    return 0;
}

void QANPRMonitorCtrl::SetPicDir(QString folder)
{
    m_grid->SetPicPath(folder);
}

int QANPRMonitorCtrl::SetEmapCtrl(QObject* map)
{
    if (!map)
        return -1;
    m_emap = map;
    return 0;
}

void QANPRMonitorCtrl::SetWndSplit(int count)
{
    m_grid->SetSplitNum(count);
    m_slider->setValue(SplitCountToIndex(count));
}

void QANPRMonitorCtrl::SetFlushState(int state)
{
    if (m_anpr)
        m_anpr->SetFlushState(state);
}

void QANPRMonitorCtrl::CloseAllMonitor()
{
    m_grid->CloseAllBays();
}

void QANPRMonitorCtrl::SetEmapShow(bool on)
{
    m_emapEnabled = on;
    if (!on)
        m_webBack->hide();
}

void QANPRMonitorCtrl::RefreshPicStatus()
{
    m_grid->OnBayDevStatusNotify();
}

void QANPRMonitorCtrl::SetHidden(int hidden)
{
    if (hidden)
        SetFlushState(1);
}

QMetaObject::Connection QANPRMonitorCtrl::ConnectSendANPRUserNotify(QObject* receiver,
                                                                    std::function<void(QStringList)> slot,
                                                                    Qt::ConnectionType type)
{
    return connect(this, &QANPRMonitorCtrl::sgnSendANPRUserNotify, receiver, std::move(slot), type);
}

QMetaObject::Connection QANPRMonitorCtrl::ConnectANPRSwitchShowCtrl(QObject* receiver,
                                                                    std::function<void(int, QWidget*)> slot,
                                                                    Qt::ConnectionType type)
{
    return connect(this, &QANPRMonitorCtrl::sgnANPRSwitchShowCtrl, receiver, std::move(slot), type);
}

void QANPRMonitorCtrl::OnBnClickedMinSplit()
{
    m_grid->SetSplitNum(SplitIndexToCount(1));
    m_slider->setValue(1);
}

void QANPRMonitorCtrl::OnBnClickedMaxSplit()
{
    m_grid->SetSplitNum(SplitIndexToCount(9));
    m_slider->setValue(9);
}

void QANPRMonitorCtrl::OnNMSldChange(int index)
{
    m_grid->SetSplitNum(SplitIndexToCount(index));
}

bool QANPRMonitorCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_slider)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::HoverLeave: m_splitTip->resize(0, 0); return false;
    case QEvent::HoverMove: {
        const QPoint p = static_cast<QHoverEvent*>(event)->pos();
        if (p.x() < 0 || p.x() > m_slider->width()) {
            m_splitTip->resize(0, 0);
            return true;
        }
        int value = m_slider->PixelPosToRangeValue(p);
        if (value != m_slider->value() && m_slider->IsOnHandle(p))
            value = m_slider->value();
        ShowSplitTip(value);
        return false;
    }
    case QEvent::MouseButtonPress: {
        const QPoint p = static_cast<QMouseEvent*>(event)->pos();
        if (p.x() < 0 || p.x() > m_slider->width())
            return true;
        int value = m_slider->PixelPosToRangeValue(p);
        if (value != m_slider->value() && m_slider->IsOnHandle(p))
            value = m_slider->value();
        if (value != m_slider->value())
            m_slider->setValue(value);
        return false;
    }
    default: return false;
    }
}

void QANPRMonitorCtrl::ShowSplitTip(int value)
{
    if (value < m_slider->minimum() || value > m_slider->maximum() || !g_tips)
        return;
    m_splitTip->resize(39, 39);
    m_splitTip->setPixmap((*g_tips)[value]);
    const int x = QCursor::pos().x() - m_splitTip->width() / 2;
    const int y = m_slider->mapToGlobal(QPoint(0, 0)).y() - m_splitTip->height();
    m_splitTip->move(x, y);
    m_splitTip->show();
}

void QANPRMonitorCtrl::SetPicWndFullScreen(bool on)
{
    if (!m_fullScreen && on) {
        m_gridGeometry = m_grid->geometry();
        m_grid->setWindowFlags(Qt::Window);
        m_grid->showFullScreen();
        m_fullScreen = true;
    } else if (m_fullScreen && !on) {
        m_grid->setWindowFlags(Qt::SubWindow);
        m_grid->move(m_gridGeometry.topLeft());
        m_grid->resize(m_gridGeometry.size());
        m_grid->showNormal();
        m_fullScreen = false;
    }
    m_grid->SetFullScreenFlag(m_fullScreen);
}

void QANPRMonitorCtrl::OnBnANPRFullScreen()
{
    SetPicWndFullScreen(true);
}

void QANPRMonitorCtrl::OnKeyPressed(QKeyEvent* event)
{
    if (event && event->key() == Qt::Key_Escape)
        SetPicWndFullScreen(false);
}

void QANPRMonitorCtrl::OnBnPicFlush()
{
    if (m_flushStopped) {
        SetFlushState(0);
        m_btnPicRefresh->setText(tr("UnRefresh"));
        m_flushStopped = false;
    } else {
        SetFlushState(1);
        m_btnPicRefresh->setText(tr("StartRefresh"));
        m_flushStopped = true;
    }
}

void QANPRMonitorCtrl::OnNotifyChangeFlushState()
{
    if (m_flushStopped)
        emit sgnChangeFlushState();
}

void QANPRMonitorCtrl::OnWndClicked(int WndID, int, int)
{
    std::string channelId;
    if (m_grid->GetBayCameraId(WndID, channelId))
        m_tree->LocateItem(channelId);
}

int QANPRMonitorCtrl::GetReachableEmapIp(const char* text, char* out, int port)
{
    if (!text || !out)
        return -1;
    const std::string all(text);
    const size_t bar = all.find('|');
    qbx::RemoteAddrStat list[2] = {};
    const std::string parts[2] = {all.substr(0, bar), bar == std::string::npos ? std::string() : all.substr(bar + 1)};
    const int count = bar == std::string::npos ? 1 : 2;
    for (int i = 0; i < count; ++i) {
        std::strncpy(list[i].szIp, parts[i].c_str(), 45);
        list[i].nPort = port;
    }
    if (qbx::DNetUtil::CheckTcpConnect(list, count, 3000, 0) != 0)
        return -1;
    for (int i = 0; i < count; ++i)
        if (list[i].bReachable) {
            std::memcpy(out, list[i].szIp, 46);
            return 0;
        }
    return -1;
}

void QANPRMonitorCtrl::LoadEmapLocation()
{
    if (!m_emapEnabled)
        return;
    {
        qbx::DMutexGuard g(m_mapGateLock);
        if (m_mapGate == 0)
            return;
        m_mapGate = 0;
    }
    m_emapHide->hide();
    m_webBack->show();
    QString code;
    if (TreeItem* item = m_tree->GetCurrentItem())
        if (item->GetTypeMask().Test(9) || item->GetTypeMask().Test(37))
            code = item->GetId();
    QString address = m_grid->EmapAddress();
    int port = m_grid->EmapPort();
    if (address.isEmpty() && m_anpr) {
        char text[100] = {};
        int p = 0;
        m_anpr->GetEmapIpAddress(text, &p);
        text[99] = 0;
        char picked[46] = {};
        if (GetReachableEmapIp(text, picked, p) == 0)
            address = QString::fromLatin1(picked);
        port = p;
        // The grid keeps the pick, so later loads skip the reachability test.
        QByteArray kept = address.toLatin1();
        m_grid->OnGetEmapIpAddress(kept.data(), port);
    }
    if (address.isEmpty())
        return;
    m_web->load(QUrl(QStringLiteral("http://%1:%2/emap/gis/mapLocation.jsp?code=%3").arg(address).arg(port).arg(code)));
    m_web->setContextMenuPolicy(Qt::NoContextMenu);
    m_web->show();
    m_web->page()->mainFrame()->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
    m_web->page()->mainFrame()->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
}

void QANPRMonitorCtrl::OnLoadFinished(bool)
{
    qbx::DMutexGuard g(m_mapGateLock);
    m_mapGate = 1;
}

void QANPRMonitorCtrl::OnBtnEmapHideClicked()
{
    m_emapHide->show();
    m_webBack->hide();
}

void QANPRMonitorCtrl::OnBtnEmapShowClicked()
{
    m_emapHide->hide();
    m_webBack->show();
}

int QANPRMonitorCtrl::UnInitModule()
{
    m_slider->removeEventFilter(this);
    m_tree->UnregisterTreeListener();
    m_grid->UnInit();
    m_entity = nullptr;
    m_deviceInfo = nullptr;
    m_anpr = nullptr;
    m_emap = nullptr;
    return 0;
}

int QANPRMonitorCtrl::OnCmsDisconnected()
{
    m_grid->SaveAndCloseAllBays();
    m_tree->ClearTree();
    return 0;
}

int QANPRMonitorCtrl::OnGrantChange()
{
    m_grid->OnChangeGrant();
    return 0;
}

} // namespace Wyn
