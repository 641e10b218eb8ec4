#include "ui/plate/QMiniAnprMonitorWnd.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "qbx/DPrintLog.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QZVLabel.h"
#include "ui/plate/QANPRMonitorCtrl.h"
#include "ui/plate/QPicPlayWnd.h"

namespace Wyn {

QMiniAnprMonitorWnd::QMiniAnprMonitorWnd(QWidget* parent, QPoint position) : QBmpDialog(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QMiniAnprMonitorWnd"));
    resize(431, 415);
    setWindowTitle(tr("QMiniAnprMonitorWnd"));
    auto* v = new QVBoxLayout(this);
    v->setObjectName(QStringLiteral("verticalLayout"));
    v->setSpacing(5);
    v->setContentsMargins(2, 5, 2, 5);
    auto* h = new QHBoxLayout();
    h->setObjectName(QStringLiteral("horizontalLayout"));
    h->setSpacing(6);
    h->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_title = new QZVLabel(this);
    m_title->setObjectName(QStringLiteral("m_pLabelTitle"));
    m_title->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_title->setMinimumSize(60, 20);
    m_title->setMaximumSize(6555555, 20);
    h->addWidget(m_title);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_btnClose->setFixedSize(20, 20);
    h->addWidget(m_btnClose);
    h->addItem(new QSpacerItem(2, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    v->addLayout(h);
    m_placeholder = new QWidget(this);
    m_placeholder->setObjectName(QStringLiteral("widget"));
    v->addWidget(m_placeholder, 1);
    m_title->SetElidedText(tr("AnprMonitorWnd    "));

    setWindowFlags(windowFlags() | Qt::Dialog);
    setAttribute(Qt::WA_DeleteOnClose);
    m_normalX = position.x();
    m_normalY = position.y();
    m_normalWidth = width();
    m_normalHeight = height();
    setGeometry(m_normalX, m_normalY, m_normalWidth, m_normalHeight);
    CreateANPRMonitorCtrl();
    connect(m_btnClose, &QPushButton::clicked, this, &QMiniAnprMonitorWnd::OnBtnClose);
    QString style;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QEmapCtrl/") + objectName() + ".qss", style))
        setStyleSheet(style);
}

QMiniAnprMonitorWnd::~QMiniAnprMonitorWnd() = default;

bool QMiniAnprMonitorWnd::CreateANPRMonitorCtrl()
{
    if (m_monitor)
        return true;
    m_monitor = new QANPRMonitorCtrl(this, 1);
    if (m_monitor->winId() == 0)
        QBX_INFO("QMiniAnprMonitorWnd", "-----Create QANPRMonitorCtrl faild!");
    m_monitor->SetWndSplit(1);
    connect(m_monitor, &QANPRMonitorCtrl::sgnSendANPRUserNotify, this, &QMiniAnprMonitorWnd::sgnSendANPRUserNotify);
    PlaceMonitor();
    return true;
}

int QMiniAnprMonitorWnd::Init(IANPRMonitorComponent* anpr, Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo,
                              IPtzComponent* ptz, IRealStreamComponent* live, IRenderComponent* render, int value,
                              IClientInitComponent* login, CTreeMsgTransfer* treeTransfer,
                              IPicAccessComponent* picAccess)
{
    if (!m_monitor)
        return -1;
    const int result =
        m_monitor->Init(anpr, entity, deviceInfo, ptz, live, render, value, login, treeTransfer, picAccess);
    PlaceMonitor();
    return result;
}

void QMiniAnprMonitorWnd::PlaceMonitor()
{
    if (m_monitor)
        m_monitor->setGeometry(m_placeholder->geometry());
}

void QMiniAnprMonitorWnd::SetPicDir(QString folder)
{
    if (m_monitor && !folder.isEmpty())
        m_monitor->SetPicDir(folder);
}

void QMiniAnprMonitorWnd::OpenChannel(const char* channelId)
{
    if (!m_monitor || !channelId)
        return;
    m_monitor->OpenAnprMonitor(channelId);
    const QString name = m_monitor->GetChannelName(QString::fromUtf8(channelId));
    if (!name.isEmpty())
        m_title->SetElidedText(name);
}

QString QMiniAnprMonitorWnd::Title() const
{
    return m_title->toolTip().isEmpty() ? m_title->text() : m_title->toolTip();
}

int QMiniAnprMonitorWnd::UnInitModule()
{
    return m_monitor ? m_monitor->UnInitModule() : 0;
}

int QMiniAnprMonitorWnd::OnCmsDisconnected()
{
    return m_monitor ? m_monitor->OnCmsDisconnected() : 0;
}

int QMiniAnprMonitorWnd::OnGrantChange()
{
    return m_monitor ? m_monitor->OnGrantChange() : 0;
}

int QMiniAnprMonitorWnd::OnDeviceChange(const char* devId, int changeType)
{
    return m_monitor ? m_monitor->OnDeviceChange(devId, changeType) : 0;
}

int QMiniAnprMonitorWnd::OnDevStatusChange(const char* id, int nodeType, int status)
{
    return m_monitor ? m_monitor->OnDevStatusChange(id, nodeType, status) : 0;
}

void QMiniAnprMonitorWnd::RefreshStatus()
{
    if (m_monitor)
        m_monitor->Grid()->OnBayDevStatusNotify();
}

QMetaObject::Connection QMiniAnprMonitorWnd::ConnectWndClose(QObject* receiver, std::function<void()> slot,
                                                             Qt::ConnectionType type)
{
    return connect(this, &QMiniAnprMonitorWnd::sgnWndClose, receiver, std::move(slot), type);
}

void QMiniAnprMonitorWnd::OnBtnClose()
{
    if (m_monitor)
        m_monitor->CloseAllMonitor();
    close();
    if (m_monitor)
        m_monitor->UnInitModule();
    emit sgnWndClose();
}

void QMiniAnprMonitorWnd::resizeEvent(QResizeEvent* event)
{
    QBmpDialog::resizeEvent(event);
    PlaceMonitor();
}

void QMiniAnprMonitorWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (m_maximised) {
        setGeometry(m_normalX, m_normalY, m_normalWidth, m_normalHeight);
        m_maximised = false;
    } else {
        const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
        setGeometry(0, 0, area.width(), area.height());
        m_maximised = true;
    }
}

void QMiniAnprMonitorWnd::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(event);
}

} // namespace Wyn
