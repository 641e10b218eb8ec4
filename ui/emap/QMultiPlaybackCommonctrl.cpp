#include "ui/emap/QMultiPlaybackCommonctrl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopWidget>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScreen>
#include <cmath>

#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/Query/IQueryComponent.h"
#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/QTimePlayBackWnd.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QLocalIni.h"
#include "ui/query/QQuerySubsscriber.h"

namespace Wyn {

namespace {
const int kQueryBusy = -7308;
const QPoint kHome(200, 200);
const QSize kNormal(511, 397);

} // namespace

QMultiPlaybackCommonctrl::QMultiPlaybackCommonctrl(qint64 id, QWidget* parent)
    : QPlaybackCommonCtrl(id, parent, kHome.x(), kHome.y()),
      m_pSettings(new QLocalIni(QDir::currentPath() + QStringLiteral("/Localcfg.ini")))
{
    m_nSource = m_pSettings->ReadInt(QStringLiteral("LinkRecord"), QStringLiteral("RecordSource"), 3);
    setObjectName(QStringLiteral("QMultiPlaybackCommonctrl"));
    setWindowTitle(QCoreApplication::translate("QMultiPlaybackCommonctrl", "QMultiPlaybackCommonctrl"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    setMinimumSize(286, 340);
    resize(kNormal);

    auto* grid = qobject_cast<QGridLayout*>(layout());
    QList<QLayoutItem*> items;
    while (grid && grid->count() > 0)
        items << grid->takeAt(0);
    if (grid) {
        grid->setContentsMargins(2, 35, 2, 5);
        auto* source = new QHBoxLayout;
        source->setContentsMargins(0, 0, 0, 5);
        m_pDeviceBtn = new QRadioButton(QCoreApplication::translate("QObject", "Device Records"), this);
        m_pDeviceBtn->setObjectName(QStringLiteral("m_pDeviceRecBtn"));
        m_pCenterBtn = new QRadioButton(QCoreApplication::translate("QObject", "Center Records"), this);
        m_pCenterBtn->setObjectName(QStringLiteral("m_pCenterRecBtn"));
        source->insertWidget(0, m_pDeviceBtn);
        source->insertWidget(1, m_pCenterBtn);
        source->addStretch(1);
        grid->addLayout(source, 0, 0);
        for (int i = 0; i < items.size(); ++i)
            grid->addItem(items[i], i + 1, 0);
    }
    PlayWnd()->setMinimumSize(0, 250);
    PlayWnd()->SetSplitNum(4);
    SetWindowCount(4);
    (m_nSource == 3 ? m_pCenterBtn : m_pDeviceBtn)->setChecked(true);
    connect(m_pDeviceBtn, &QRadioButton::clicked, this, &QMultiPlaybackCommonctrl::OnDeviceRecSrcClicked);
    connect(m_pCenterBtn, &QRadioButton::clicked, this, &QMultiPlaybackCommonctrl::OnCenterRecSrcClicked);
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QEmapCtrl/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
}

QMultiPlaybackCommonctrl::~QMultiPlaybackCommonctrl() = default;

int QMultiPlaybackCommonctrl::SetWndCount(int n)
{
    if (n < 1 || n > kWnds)
        return -1;
    PlayWnd()->SetSplitNum(n);
    return QPlaybackCommonCtrl::SetWindowCount(n);
}

void QMultiPlaybackCommonctrl::StartPlayback(QVariantList list)
{
    QList<Request> requests;
    for (const QVariant& v : list) {
        const QVariantMap m = v.toMap();
        Request r;
        r.begin = m.value(QStringLiteral("begin")).toLongLong();
        r.end = m.value(QStringLiteral("end")).toLongLong();
        r.source = m.value(QStringLiteral("source")).toInt();
        r.channel = m.value(QStringLiteral("channel")).toString();
        requests << r;
    }
    QueryAndPlay(requests);
}

int QMultiPlaybackCommonctrl::QueryAndPlay(QList<Request> requests)
{
    show();
    if (!Playback() || !PlayWnd())
        return -1;
    m_requests = requests;
    const int n = int(requests.size());
    if (n > 0)
        SetQuery(requests.first().begin, requests.first().end, m_nSource);
    std::vector<RecordQueryItem> items(size_t(qMax(n, 0)));
    QString title;
    for (int k = 0; k < n; ++k) {
        RecordQueryItem& item = items[size_t(k)];
        const QByteArray id = requests[k].channel.toUtf8();
        qstrncpy(item.szChannelId, id.constData(), sizeof item.szChannelId);
        item.nRecordSource = m_nSource;
        item.nRecordType = 0;
        item.nBeginTime = requests.first().begin;
        item.nEndTime = requests.first().end;
        item.nStreamType = 0;
        item.pSubscriber = QuerySubscriber();
        EncChannelInfo channel;
        if (DeviceInfo() && DeviceInfo()->GetEncChannelInfo(id.constData(), &channel) == 0) {
            if (!title.isEmpty())
                title += QLatin1Char(',');
            title += QStringLiteral("%1:").arg(k + 1) + QString::fromStdString(channel.strName);
        }
    }
    m_strTitle = title;
    QBX_INFO("QMultiPlaybackCommonctrl", "link record title %s", title.toUtf8().constData());
    IQueryComponent* query = QueryComponent();
    if (query && n > 0) {
        int result = query->QueryRecord(items.data(), n);
        if (result == kQueryBusy) {
            if (QCommon::ShowMessageBox(this, QCoreApplication::translate("QObject", "Querying now,cancel or not!"),
                                        QCommon::MsgOkCancel) != QCommon::AnswerOk)
                return -1;
            query->CanncelQueryRequest();
            result = query->QueryRecord(items.data(), n);
        }
        if (result == 0) {
            SetQuerying(true);
            UpdateTitle();
        }
    }
    StopAllPlayback();
    for (int i = 0; i < qMin(n, int(kWnds)); ++i) {
        PlayWnd()->ResetWnd(i, false);
        PlayWnd()->SetWndText(i, QCoreApplication::translate("QObject", "Querying record,please wait!"));
    }
    return 0;
}

void QMultiPlaybackCommonctrl::SwitchSource(int source)
{
    if (source == m_nSource)
        return;
    m_nSource = source;
    if (QueryAndPlay(m_requests) != 0) {
        QRadioButton* other = source == 2 ? m_pCenterBtn : m_pDeviceBtn;
        other->setChecked(true);
        m_nSource = source == 2 ? 3 : 2;
        return;
    }
    m_pSettings->WriteInt(QStringLiteral("LinkRecord"), QStringLiteral("RecordSource"), m_nSource);
}

void QMultiPlaybackCommonctrl::OnDeviceRecSrcClicked()
{
    SwitchSource(2);
}

void QMultiPlaybackCommonctrl::OnCenterRecSrcClicked()
{
    SwitchSource(3);
}

void QMultiPlaybackCommonctrl::UpdateTitle()
{
    QLabel* label = TitleLabel();
    const QFontMetrics fm = label->fontMetrics();
    label->setText(fm.elidedText(m_strTitle, Qt::ElideRight, qMax(0, label->width() - 20)));
    const QScreen* screen = this->screen();
    const int limit = (screen ? screen->geometry().width() : 1024) * 2 / 3;
    const int pixels = fm.horizontalAdvance(m_strTitle);
    const int lines = qMax(1, int(std::ceil(double(pixels) / qMax(1, limit))));
    const int chars = qMax(1, int(std::ceil(double(m_strTitle.size()) / lines)));
    QStringList pieces;
    for (int i = 0; i < lines; ++i)
        pieces << m_strTitle.mid(i * chars, chars);
    label->setToolTip(pieces.join(QLatin1Char('\n')));
}

void QMultiPlaybackCommonctrl::mouseDoubleClickEvent(QMouseEvent* event)
{
    QWidget::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    if (m_bMaximised) {
        setGeometry(QRect(kHome, kNormal));
        m_bMaximised = false;
    } else {
        const QScreen* screen = this->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
        setGeometry(QRect(QPoint(0, 0), area.size()));
        m_bMaximised = true;
    }
    UpdateTitle();
}

} // namespace Wyn
