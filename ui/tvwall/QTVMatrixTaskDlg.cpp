#include "ui/tvwall/QTVMatrixTaskDlg.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/Task/ITVMatrixTaskComponent.h"
#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "sdk/Src/PavoCmdIds.h"
#include "ui/tvwall/QTVWallView.h"

namespace Wyn {

namespace {
const int kPanelWidth = 192;

// Windows of one layout screen: its rectangles, or the whole screen as window 0.
void AddWindows(TVWallScreen_Info& screen, QVector<TVWallViewWnd>& windows)
{
    const TVWallScreen_t& s = screen.Info();
    bool any = false;
    for (auto r = screen.GetFirstRect(); r; r = screen.GetNextRect()) {
        any = true;
        windows.push_back({s.id, r->id, QRectF(r->left, r->top, r->width, r->height), QString()});
    }
    if (!any)
        windows.push_back({s.id, 0, QRectF(s.left, s.top, s.width, s.height), QString()});
}
} // namespace

QTVMatrixTaskDlg::QTVMatrixTaskDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QTVMatrixTaskDlg"));
    auto* root = new QHBoxLayout(this);
    root->setContentsMargins(10, 0, 10, 10);
    auto* left = new QVBoxLayout;
    m_pWalls = new QComboBox(this);
    m_pWalls->setObjectName(QStringLiteral("cmbTvWall"));
    m_pTasks = new QListWidget(this);
    m_pTasks->setObjectName(QStringLiteral("lstTvWallTasks"));
    left->addWidget(new QLabel(tr("TV wall:"), this));
    left->addWidget(m_pWalls);
    left->addWidget(new QLabel(tr("Tasks:"), this));
    left->addWidget(m_pTasks, 1);
    m_btnPanel = new QPushButton(tr("Channels"), this);
    m_btnPanel->setObjectName(QStringLiteral("btnChannelPanel"));
    m_btnPanel->setCheckable(true);
    m_btnPanel->setChecked(true);
    left->addWidget(m_btnPanel);
    auto* leftBox = new QWidget(this);
    leftBox->setLayout(left);
    leftBox->setFixedWidth(180);
    left->setContentsMargins(0, 0, 0, 0);

    m_pView = new QTVWallView(this);

    m_pChannelPanel = new QWidget(this);
    m_pChannelPanel->setObjectName(QStringLiteral("channelPanel"));
    m_pChannelPanel->setFixedWidth(kPanelWidth);
    auto* right = new QVBoxLayout(m_pChannelPanel);
    right->setContentsMargins(0, 0, 0, 0);
    m_pChannels = new QListWidget(m_pChannelPanel);
    m_pChannels->setObjectName(QStringLiteral("lstTvWallChannels"));
    m_btnBind = new QPushButton(tr("Bind to window"), m_pChannelPanel);
    m_btnBind->setObjectName(QStringLiteral("btnBindChannel"));
    right->addWidget(new QLabel(tr("Channels:"), m_pChannelPanel));
    right->addWidget(m_pChannels, 1);
    right->addWidget(m_btnBind);

    root->addWidget(leftBox);
    root->addWidget(m_pView, 1);
    root->addWidget(m_pChannelPanel);

    connect(m_pWalls, QOverload<int>::of(&QComboBox::activated), this, &QTVMatrixTaskDlg::OnWallChanged);
    connect(m_btnPanel, &QPushButton::toggled, this, &QTVMatrixTaskDlg::OnPanelToggled);
    auto bindCurrent = [this] {
        if (QListWidgetItem* item = m_pChannels->currentItem())
            BoundChnlToWnd(item->data(Qt::UserRole).toString().toStdString());
    };
    connect(m_btnBind, &QPushButton::clicked, this, bindCurrent);
    connect(m_pChannels, &QListWidget::itemDoubleClicked, this, bindCurrent);
}

void QTVMatrixTaskDlg::Init(ITVMatrixTaskComponent* tvWall, IDeviceInfoComponent* deviceInfo)
{
    m_pTvWall = tvWall;
    m_pDeviceInfo = deviceInfo;
    if (m_pTvWall)
        FillWalls();
}

void QTVMatrixTaskDlg::ShowChannelPanel(bool show)
{
    // The button's toggled signal shows or hides the panel, once per change.
    m_btnPanel->setChecked(show);
}

void QTVMatrixTaskDlg::OnPanelToggled(bool show)
{
    m_pChannelPanel->setVisible(show);
    emit sgnChannelPanelShow(show);
}

void QTVMatrixTaskDlg::RefreshWalls()
{
    if (m_pTvWall)
        m_pTvWall->GetTVWallList();
}

QString QTVMatrixTaskDlg::ChannelName(const std::string& channelId) const
{
    ChannelInfo info;
    if (m_pDeviceInfo && m_pDeviceInfo->GetChnlBaseInfo(channelId.c_str(), &info) == 0 && !info.strName.empty())
        return QString::fromStdString(info.strName);
    return QString::fromStdString(channelId);
}

void QTVMatrixTaskDlg::OfferChannels(const std::vector<std::string>& channels)
{
    m_pChannels->clear();
    for (const std::string& id : channels) {
        auto* item = new QListWidgetItem(ChannelName(id), m_pChannels);
        item->setData(Qt::UserRole, QString::fromStdString(id));
    }
    if (m_pChannels->count() > 0)
        m_pChannels->setCurrentRow(0);
}

void QTVMatrixTaskDlg::SetChannels(std::vector<std::string>& channels)
{
    if (!m_bTreeLoaded) {
        m_pending.swap(channels);
        OfferChannels(m_pending);
        return;
    }
    OfferChannels(channels);
    const int start = m_pView->Selected();
    if (start < 0)
        return;
    const QVector<TVWallViewWnd> windows = m_pView->Windows();
    for (size_t i = 0; i < channels.size() && start + int(i) < windows.size(); ++i) {
        const TVWallViewWnd& w = windows[start + int(i)];
        BindTo(w.screenId, w.wndId, channels[i]);
    }
}

void QTVMatrixTaskDlg::SetTreeLoaded(bool loaded)
{
    m_bTreeLoaded = loaded;
    if (loaded && !m_pending.empty()) {
        std::vector<std::string> pending;
        pending.swap(m_pending);
        SetChannels(pending);
    }
}

int QTVMatrixTaskDlg::BoundChnlToWnd(const std::string& channelId)
{
    const TVWallViewWnd* w = m_pView->SelectedWnd();
    if (!w)
        return -1;
    return BindTo(w->screenId, w->wndId, channelId);
}

int QTVMatrixTaskDlg::BindTo(int screenId, int wndId, const std::string& channelId)
{
    if (!m_pTvWall || channelId.empty())
        return -1;
    TVWallWndChannelMap channels;
    TVWallScreenWndMap screens;
    m_pTvWall->GetWndInfo(&channels, &screens);
    // The screen is split into the windows its layout describes (screen mode 2).
    TVWallScreenWnds& wnds = screens[screenId];
    wnds.mode = 1;
    wnds.windows.clear();
    for (const TVWallViewWnd& v : m_pView->Windows()) {
        if (v.screenId != screenId)
            continue;
        TVWallSubTv_t sub;
        sub.left = float(v.rect.left());
        sub.top = float(v.rect.top());
        sub.width = float(v.rect.width());
        sub.height = float(v.rect.height());
        wnds.windows[v.wndId] = sub;
    }
    wnds.wndNum = int(wnds.windows.size());
    TVWallChannel_t c;
    c.channelId = channelId;
    c.name = ChannelName(channelId).toStdString();
    if (m_pDeviceInfo)
        m_pDeviceInfo->GetDevIdOfChnl(channelId, &c.deviceId);
    channels[TVWallWndKey(screenId, wndId)] = {c};
    m_pTvWall->SetWndInfo(&channels, &screens);
    TVWallSendParam p;
    p.kind = 1;
    p.wallId = m_pWalls->currentData().toInt();
    p.screenId = screenId;
    p.value = wndId;
    const int result = m_pTvWall->SendTaskToMatrix(p);
    if (result >= 0)
        m_pView->SetChannelName(screenId, wndId, QString::fromStdString(c.name));
    else
        emit sgnShowNotify(tr("The channel could not be sent to the TV wall."));
    return result;
}

void QTVMatrixTaskDlg::OnTaskNotify(int cmd, int result, int, int)
{
    if (!m_pTvWall)
        return;
    if (cmd == Pavo::PAVO_CMD_MAP_TO_TV_WALL && result != 0) {
        emit sgnShowNotify(tr("The TV wall refused the channel (%1).").arg(result));
        return;
    }
    if (result != 0)
        return;
    if (cmd == Pavo::PAVO_CMD_GET_TV_WALL_LIST)
        FillWalls();
    else if (cmd == Pavo::PAVO_CMD_GET_TV_WALL_SCHEME_LIST)
        FillTasks();
    else if (cmd == Pavo::PAVO_CMD_GET_TV_WALL_INFO)
        FillScreens();
}

void QTVMatrixTaskDlg::FillWalls()
{
    std::vector<std::pair<int, std::string>> walls;
    m_pTvWall->GetValidTVWallList(walls);
    const QVariant kept = m_pWalls->currentData();
    m_pWalls->clear();
    for (const auto& w : walls)
        m_pWalls->addItem(QString::fromStdString(w.second), w.first);
    const int index = kept.isValid() ? qMax(0, m_pWalls->findData(kept)) : 0;
    if (m_pWalls->count() > 0) {
        m_pWalls->setCurrentIndex(index);
        OnWallChanged(index);
    }
}

void QTVMatrixTaskDlg::FillTasks()
{
    std::vector<TVWallTaskEntry> tasks;
    m_pTvWall->GetTaskList(tasks);
    m_pTasks->clear();
    for (const TVWallTaskEntry& t : tasks) {
        auto* item = new QListWidgetItem(QString::fromStdString(t.name), m_pTasks);
        item->setData(Qt::UserRole, t.id);
        item->setToolTip(QString::fromStdString(t.desc));
    }
}

void QTVMatrixTaskDlg::FillScreens()
{
    m_pTvWall->BuildScreenInfo();
    TVWallScreenMap cfg;
    m_pTvWall->GetScreenInfo(&cfg);
    QVector<TVWallViewScreen> screens;
    QVector<TVWallViewWnd> windows;
    std::unique_ptr<TVWall_Info> wall = m_pTvWall->GetCurrentWallLayout();
    auto addScreen = [&](TVWallScreen_Info& s) {
        const TVWallScreen_t& i = s.Info();
        for (const TVWallViewScreen& known : screens)
            if (known.screenId == i.id)
                return;
        auto it = cfg.find(i.id);
        screens.push_back({i.id, QString::fromStdString(i.name), QRectF(i.left, i.top, i.width, i.height),
                           it != cfg.end() && !it->second.decoderId.empty()});
        AddWindows(s, windows);
    };
    if (wall) {
        for (auto s = wall->GetFirstScreen(); s; s = wall->GetNextScreen())
            addScreen(*s);
        for (auto g = wall->GetFirstGroup(); g; g = wall->GetNextGroup()) {
            for (auto s = g->GetFirstScreen1(); s; s = g->GetNextScreen1())
                addScreen(*s);
            for (auto s = g->GetFirstScreen2(); s; s = g->GetNextScreen2())
                addScreen(*s);
        }
    }
    m_pView->SetWall(screens, windows);
}

void QTVMatrixTaskDlg::OnWallChanged(int index)
{
    if (!m_pTvWall || index < 0)
        return;
    const int wall = m_pWalls->itemData(index).toInt();
    m_pView->SetWall({}, {});
    m_pTvWall->SelectTVWall(wall);
    m_pTvWall->GetTaskListFromServer(wall);
}

} // namespace Wyn
