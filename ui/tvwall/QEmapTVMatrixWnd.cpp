#include "ui/tvwall/QEmapTVMatrixWnd.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "ui/common/QCommonSkin.h"
#include "ui/tvwall/QTVMatrixTaskCtrl.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {
const int kFormWidth = 913;
const int kFormHeight = 529;
const int kTreeWidth = 192;

} // namespace

QEmapTVMatrixWnd::QEmapTVMatrixWnd(QWidget* parent) : QBmpDialog(parent)
{
    resize(kFormWidth, kFormHeight);
    setWindowTitle(QCoreApplication::translate("QEmapTVMatrixWnd", "QEmapTVMatrixWnd"));
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_pLayout->setSpacing(6);
    m_pLayout->setContentsMargins(0, 5, 0, 0);
    auto* title = new QHBoxLayout;
    title->setObjectName(QStringLiteral("horizontalLayout"));
    title->setSpacing(4);
    title->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pLabelTitle = new QLabel(QCoreApplication::translate("QEmapTVMatrixWnd", "TVMatrix"), this);
    m_pLabelTitle->setObjectName(QStringLiteral("m_pLabelTitle"));
    m_pLabelTitle->setFixedHeight(20);
    TextWidth::AtLeast(m_pLabelTitle, 60);
    title->addWidget(m_pLabelTitle);
    title->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnMax = new QPushButton(this);
    m_btnMax->setObjectName(QStringLiteral("m_btnMax"));
    m_btnMax->setFixedSize(20, 20);
    m_btnMax->setFocusPolicy(Qt::NoFocus);
    m_btnMax->setFlat(false);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(20, 20);
    m_btnClose->setFocusPolicy(Qt::NoFocus);
    title->addWidget(m_btnMax);
    title->addWidget(m_btnClose);
    title->addItem(new QSpacerItem(10, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pLayout->addLayout(title);
    m_pPlaceholder = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    m_pLayout->addItem(m_pPlaceholder);

    setWindowFlags(windowFlags() | Qt::Dialog);
    connect(m_btnClose, &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnMax, &QPushButton::clicked, this, &QEmapTVMatrixWnd::OnBtnMax);
    m_btnMax->setToolTip(QCoreApplication::translate("QEmapTVMatrixWnd", "Max"));
    m_btnClose->setToolTip(QCoreApplication::translate("QEmapTVMatrixWnd", "Close"));
    setObjectName(QStringLiteral("QEmapTVMatrixWnd"));
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QCommonCtrl/") + objectName() + QStringLiteral(".qss"),
                                  sheet)) {
        setStyleSheet(sheet);
        // The background child was polished before this sheet existed (under a parent's sheet).
        m_pBgWidget->style()->unpolish(m_pBgWidget);
        m_pBgWidget->style()->polish(m_pBgWidget);
    }
}

QRect QEmapTVMatrixWnd::PlaceholderGeometry() const
{
    m_pLayout->activate();
    return m_pPlaceholder->geometry();
}

void QEmapTVMatrixWnd::Init(ITVMatrixTaskComponent* tvWall, IClientInitComponent* login,
                            IDeviceInfoComponent* deviceInfo, Pavo::IPavoEntity* entity,
                            IRealStreamComponent* liveStream, IRenderComponent* render, IOprLogHandleComponent* oprLog,
                            ITreeDataMgrComponent* transfer, IPtzComponent* ptz, int flag)
{
    if (!tvWall || !login || !deviceInfo || !entity || !liveStream || !render || !oprLog || !transfer || !ptz)
        return;
    if (!m_pTaskCtrl) {
        m_pTaskCtrl = new QTVMatrixTaskCtrl(this, 1);
        m_pTaskCtrl->SetTreeMsgTransfer(m_pTreeWorker);
        // The hosted widget's tree panel shown or hidden widens or narrows the dialog.
        connect(m_pTaskCtrl, &QTVMatrixTaskCtrl::sgnTreeShowNotify, this, &QEmapTVMatrixWnd::OnTreeShow);
        m_pTaskCtrl->setGeometry(PlaceholderGeometry());
    }
    m_pTaskCtrl->Init(tvWall, login, deviceInfo, entity, liveStream, render, oprLog, transfer, ptz, flag);
    m_pTaskCtrl->show();
}

void QEmapTVMatrixWnd::UnInit()
{
    if (m_pTaskCtrl)
        m_pTaskCtrl->UnInitModule();
}

void QEmapTVMatrixWnd::SetChannels(std::vector<std::string>& channels)
{
    if (m_pTaskCtrl)
        m_pTaskCtrl->SetChannels(channels);
}

void QEmapTVMatrixWnd::BoundChnlToWnd(std::string channelId)
{
    if (m_pTaskCtrl)
        m_pTaskCtrl->BoundChnlToWnd(channelId);
}

void QEmapTVMatrixWnd::SetTreeLoaded(bool loaded)
{
    if (m_pTaskCtrl)
        m_pTaskCtrl->SetOnline(loaded);
}

int QEmapTVMatrixWnd::NotifyGroupChange(int type, QString depCode)
{
    return m_pTaskCtrl ? m_pTaskCtrl->OnGroupChange(type, depCode) : -1;
}

void QEmapTVMatrixWnd::OnGrantChange()
{
    if (m_pTaskCtrl)
        m_pTaskCtrl->OnGrantChange();
}

int QEmapTVMatrixWnd::ChangeConfigInfo(bool multicast)
{
    return m_pTaskCtrl ? m_pTaskCtrl->ChangeConfigInfo(multicast) : -1;
}

void QEmapTVMatrixWnd::ShowOnTop()
{
    show();
    raise();
    // It takes the keyboard, so that Escape closes it.
    activateWindow();
}

void QEmapTVMatrixWnd::Hide()
{
    hide();
}

ITvMatrixWindow* NewTvMatrixWindow(QWidget* parent)
{
    auto* window = new QEmapTVMatrixWnd(parent);
    window->setModal(false);
    return window;
}

void QEmapTVMatrixWnd::Close()
{
    if (m_pTaskCtrl)
        m_pTaskCtrl->ClosePreview();
    close();
}

void QEmapTVMatrixWnd::OnBtnClose()
{
    Close();
}

void QEmapTVMatrixWnd::OnTreeShow(bool bShow)
{
    resize(width() + (bShow ? kTreeWidth : -kTreeWidth), height());
}

void QEmapTVMatrixWnd::ToggleMax(const QRect& a)
{
    if (!m_bMax) {
        setGeometry(0, 0, a.width(), a.height());
        m_btnMax->setToolTip(QCoreApplication::translate("QEmapTVMatrixWnd", "Normal"));
        m_bMax = true;
        return;
    }
    if (a.width() >= kFormWidth && a.height() >= kFormHeight)
        setGeometry(a.left() + (a.width() - kFormWidth) / 2, a.top() + (a.height() - kFormHeight) / 2, kFormWidth,
                    kFormHeight);
    else
        setGeometry(a.left(), a.top(), kFormWidth, kFormHeight);
    m_btnMax->setToolTip(QCoreApplication::translate("QEmapTVMatrixWnd", "Max"));
    m_bMax = false;
}

void QEmapTVMatrixWnd::OnBtnMax()
{
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    ToggleMax(screen ? screen->availableGeometry() : QRect(0, 0, kFormWidth, kFormHeight));
}

void QEmapTVMatrixWnd::resizeEvent(QResizeEvent* event)
{
    QBmpDialog::resizeEvent(event);
    if (m_pTaskCtrl)
        m_pTaskCtrl->setGeometry(PlaceholderGeometry());
}

} // namespace Wyn
