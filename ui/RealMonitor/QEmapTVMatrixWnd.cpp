#include "ui/RealMonitor/QEmapTVMatrixWnd.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "components/Task/ITVMatrixTaskComponent.h"
#include "control/WynData/IDeviceInfoComponent.h"
#include "sdk/Src/PavoCmdIds.h"
#include "ui/RealMonitor/QMatrixTaskListener.h"
#include "ui/common/QCommon.h"

namespace Wyn {

namespace {
QString Ctx(const char* text)
{
    return QCoreApplication::translate("QEmapTVMatrixWnd", text);
}
} // namespace

QEmapTVMatrixWnd::QEmapTVMatrixWnd(QWidget* parent) : QBmpDialog(parent)
{
    setObjectName(QStringLiteral("QEmapTVMatrixWnd"));
    setWindowTitle(Ctx("QEmapTVMatrixWnd"));
    setModal(false);
    resize(913, 529);
    auto* root = new QVBoxLayout(this);
    root->setObjectName(QStringLiteral("verticalLayout"));
    root->setSpacing(6);
    root->setContentsMargins(0, 5, 0, 0);
    auto* title = new QHBoxLayout;
    title->setObjectName(QStringLiteral("horizontalLayout"));
    title->setSpacing(4);
    title->addSpacing(10);
    m_pTitle = new QLabel(Ctx("TVMatrix"), this);
    m_pTitle->setObjectName(QStringLiteral("m_pLabelTitle"));
    m_pTitle->setFixedSize(60, 20);
    title->addWidget(m_pTitle);
    title->addStretch(1);
    m_btnMax = new QPushButton(this);
    m_btnMax->setObjectName(QStringLiteral("m_btnMax"));
    m_btnMax->setFixedSize(20, 20);
    m_btnMax->setFocusPolicy(Qt::NoFocus);
    m_btnMax->setToolTip(Ctx("Max"));
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(20, 20);
    m_btnClose->setFocusPolicy(Qt::NoFocus);
    m_btnClose->setToolTip(Ctx("Close"));
    title->addWidget(m_btnMax);
    title->addWidget(m_btnClose);
    title->addSpacing(10);
    root->addLayout(title);

    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 0, 10, 10);
    auto* left = new QVBoxLayout;
    m_pWalls = new QComboBox(this);
    m_pWalls->setObjectName(QStringLiteral("cmbTvWall"));
    m_pTasks = new QListWidget(this);
    m_pTasks->setObjectName(QStringLiteral("lstTvWallTasks"));
    left->addWidget(new QLabel(Ctx("TV wall:"), this));
    left->addWidget(m_pWalls);
    left->addWidget(new QLabel(Ctx("Tasks:"), this));
    left->addWidget(m_pTasks, 1);
    auto* right = new QVBoxLayout;
    m_pChannelList = new QListWidget(this);
    m_pChannelList->setObjectName(QStringLiteral("lstTvWallChannels"));
    right->addWidget(new QLabel(Ctx("Channels:"), this));
    right->addWidget(m_pChannelList, 1);
    body->addLayout(left, 1);
    body->addLayout(right, 1);
    root->addLayout(body, 1);

    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::hide);
    connect(m_btnMax, &QPushButton::clicked, this, &QEmapTVMatrixWnd::OnBtnMaxClicked);
    connect(m_pWalls, QOverload<int>::of(&QComboBox::activated), this, &QEmapTVMatrixWnd::OnWallChanged);
    QString sheet;
    if (QCommon::ReadFileToString(
            QStringLiteral("skin/theme/QEmapTVMatrixWnd/") + objectName() + QStringLiteral(".qss"), sheet))
        setStyleSheet(sheet);
}

QEmapTVMatrixWnd::~QEmapTVMatrixWnd()
{
    UnInit();
}

void QEmapTVMatrixWnd::Init(ITVMatrixTaskComponent* tvWall, IClientInitComponent* login,
                            IDeviceInfoComponent* deviceInfo, Pavo::IPavoEntity* entity,
                            IRealStreamComponent* liveStream, IRenderComponent* render, IOprLogHandleComponent* oprLog,
                            ITreeDataMgrComponent* transfer, IPtzComponent* ptz, int)
{
    if (m_pTvWall || !tvWall || !login || !deviceInfo || !entity || !liveStream || !render || !oprLog || !transfer ||
        !ptz)
        return;
    m_pTvWall = tvWall;
    m_pDeviceInfo = deviceInfo;
    m_pListener = new QMatrixTaskListener(this);
    connect(m_pListener, &QMatrixTaskListener::SgnTaskNotify, this, &QEmapTVMatrixWnd::OnTaskNotify,
            Qt::QueuedConnection);
    m_pTvWall->AddListener(m_pListener);
    m_pTvWall->GetSchemeFile();
    m_pTvWall->GetTVWallList();
    m_pTvWall->GetCurrentTask();
}

void QEmapTVMatrixWnd::UnInit()
{
    if (m_pTvWall && m_pListener)
        m_pTvWall->DelListener(m_pListener);
    m_pTvWall = nullptr;
    m_pDeviceInfo = nullptr;
}

void QEmapTVMatrixWnd::SetOnline(bool online)
{
    m_bOnline = online;
}

void QEmapTVMatrixWnd::SetChannel(const QStringList& channels)
{
    m_channels = channels;
    m_pChannelList->clear();
    for (const QString& id : channels) {
        QString name = id;
        ChannelInfo info;
        if (m_pDeviceInfo && m_pDeviceInfo->GetChnlBaseInfo(id.toUtf8().constData(), &info) == 0 &&
            !info.strName.empty())
            name = QString::fromStdString(info.strName);
        auto* item = new QListWidgetItem(name, m_pChannelList);
        item->setData(Qt::UserRole, id);
    }
}

void QEmapTVMatrixWnd::RefreshRights()
{
    if (m_pTvWall)
        m_pTvWall->GetTVWallList();
}

void QEmapTVMatrixWnd::OnGroupChange(int, const QString&)
{
    RefreshRights();
}

void QEmapTVMatrixWnd::OnTaskNotify(int cmd, int result, int, int)
{
    if (result != 0 || !m_pTvWall)
        return;
    if (cmd == Pavo::PAVO_CMD_GET_TV_WALL_LIST)
        FillWalls();
    else if (cmd == Pavo::PAVO_CMD_GET_TV_WALL_SCHEME_LIST)
        FillTasks();
}

void QEmapTVMatrixWnd::FillWalls()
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

void QEmapTVMatrixWnd::FillTasks()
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

void QEmapTVMatrixWnd::OnWallChanged(int index)
{
    if (!m_pTvWall || index < 0)
        return;
    const int wall = m_pWalls->itemData(index).toInt();
    m_pTvWall->SelectTVWall(wall);
    m_pTvWall->GetTaskListFromServer(wall);
}

void QEmapTVMatrixWnd::OnBtnMaxClicked()
{
    if (isMaximized())
        showNormal();
    else
        showMaximized();
}

} // namespace Wyn
