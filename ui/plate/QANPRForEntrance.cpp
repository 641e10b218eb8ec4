#include "ui/plate/QANPRForEntrance.h"

#include <cstring>
#include <mutex>
#include <thread>

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHostAddress>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebSettings>
#include <QWebView>

#include "components/ANPRMonitor/IANPRMonitorComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DNetUtil.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoRecordsBay.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/common/TextWidth.h"
#include "ui/plate/QPictureNetAccess.h"
#include "model/ChannelInfo.h"

Q_DECLARE_METATYPE(Pavo::BayCarInfoNotifyMsg*)

namespace Wyn {

// Hands a finished reachability test back to the window, unless the window is gone.
struct EntranceProbe {
    std::mutex lock;
    QObject* receiver = nullptr;
};

namespace {

const char* const kLog = "QANPRForEntrance";
const int kMaxRows = 100;
const int kProbeTimeoutMs = 3000;

QString Text(const char* s, size_t n)
{
    return QString::fromUtf8(s, int(strnlen(s, n)));
}

// A numeric address that may stand in a picture address, or empty.
QString UsableHost(const char* text, size_t n, int port)
{
    const QString host = Text(text, n);
    QHostAddress address;
    if (host.isEmpty() || !address.setAddress(host) || port <= 0 || port > 65535)
        return QString();
    return address.toString();
}

QString HostPart(const QString& host)
{
    return host.contains(':') ? "[" + host + "]" : host;
}

// The notice's picture path: the first picture path past its four leading
// characters, percent-encoded so that it cannot leave the path.
QString PicturePath(const Pavo::BayCarInfoNotifyMsg* r)
{
    const QByteArray path = QByteArray(r->strCarImgUrl, int(strnlen(r->strCarImgUrl, sizeof r->strCarImgUrl)));
    if (path.size() <= 4)
        return QString();
    return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(path.mid(4)), "/"));
}

} // namespace

QANPRForEntrance::QANPRForEntrance(QWidget* parent, QPoint position) : QBmpDialog(parent)
{
    static const int registered = qRegisterMetaType<Pavo::BayCarInfoNotifyMsg*>("Pavo::BayCarInfoNotifyMsg*");
    (void)registered;
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QANPRForEntrance"));
    resize(480, 450);
    setWindowTitle(QCoreApplication::translate("QANPRForEntrance", "QANPRForEntrance"));
    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    outer->setSpacing(5);
    outer->setContentsMargins(5, 5, 5, 5);
    auto* v = new QVBoxLayout();
    v->setObjectName(QStringLiteral("verticalLayout"));
    v->setSpacing(6);
    auto* h = new QHBoxLayout();
    h->setObjectName(QStringLiteral("horizontalLayout"));
    h->setSpacing(6);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_label->setFixedSize(300, 22);
    h->addWidget(m_label);
    h->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_btnClose->setFixedSize(20, 20);
    h->addWidget(m_btnClose);
    v->addLayout(h, 22);
    m_picture = new QWebView(this);
    m_picture->setObjectName(QStringLiteral("picture"));
    v->addWidget(m_picture, 270);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableView"));
    m_table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    v->addWidget(m_table, 180);
    outer->addLayout(v);

    setWindowFlags(windowFlags() | Qt::Dialog);
    setAttribute(Qt::WA_DeleteOnClose);

    const QStringList headers = {QObject::tr("PlateNum"), QObject::tr("CarOwner"), QObject::tr("Phone"),
                                 QObject::tr("CarType"),  QObject::tr("CapTime"),  tr("ChnlNo"),
                                 tr("CarColor"),          tr("CarDirect"),         tr("Url")};
    m_header = new QHeaderView(Qt::Horizontal, m_table);
    m_table->setHorizontalHeader(m_header);
    m_model = new QStandardItemModel(0, headers.size(), this);
    m_table->setModel(m_model);
    m_header->setDefaultAlignment(Qt::AlignLeft);
    m_header->setStretchLastSection(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(20);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_table->setAlternatingRowColors(true);
    for (int i = 0; i < headers.size(); ++i) {
        m_model->setHeaderData(i, Qt::Horizontal, headers[i], Qt::EditRole);
        m_model->setHeaderData(i, Qt::Horizontal, int(Qt::AlignLeft), Qt::TextAlignmentRole);
    }
    const int widths[] = {75, 50, 70, 70};
    for (int i = 0; i < 4; ++i)
        m_table->setColumnWidth(i, widths[i]);
    for (int i = 5; i < headers.size(); ++i)
        m_table->setColumnHidden(i, true);
    TextWidth::KeepSectionsReadable(m_header);

    // The view shows pictures only: no scripts, no plug-ins, http to the notice's server only.
    m_picture->setContextMenuPolicy(Qt::NoContextMenu);
    QWebSettings* web = m_picture->settings();
    web->setAttribute(QWebSettings::JavascriptEnabled, false);
    web->setAttribute(QWebSettings::PluginsEnabled, false);
    web->setAttribute(QWebSettings::JavaEnabled, false);
    m_netAccess = new QPictureNetAccess(this);
    m_picture->page()->setNetworkAccessManager(m_netAccess);
    SetPage(BlankPage());

    setGeometry(position.x(), position.y(), width(), height());

    connect(m_btnClose, &QPushButton::clicked, this, &QANPRForEntrance::OnBtnClose);
    connect(this, &QANPRForEntrance::sgnBayCarInfoNotify, this, &QANPRForEntrance::OnBayCarInfoNotify);
    connect(m_table, &QTableView::doubleClicked, this, &QANPRForEntrance::OnListDoubleClicked);

    QString style;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QEmapCtrl/") + objectName() + ".qss", style))
        setStyleSheet(style);
}

QANPRForEntrance::~QANPRForEntrance()
{
    UnInit();
    if (m_probe) {
        std::lock_guard<std::mutex> g(m_probe->lock);
        m_probe->receiver = nullptr;
    }
    for (Pavo::BayCarInfoNotifyMsg* r : m_pending)
        r->release();
}

QString QANPRForEntrance::BlankPage()
{
    return QStringLiteral("<div style='background:#5C6576;position:absolute;left:0px;top:0px;width:100%%;height:100%%'>"
                          "\t\t\t\t\t\t\t  </div>");
}

QString QANPRForEntrance::PicturePage(const QString& url)
{
    return QStringLiteral("<div style='position:absolute;left:0px;top:0px;width:100%%;height:100%%'>\t\t\t\t\t\t "
                          "<img src='%1' width=100%% height=100%%/></div>")
        .arg(url.toHtmlEscaped().replace('\'', QLatin1String("&#39;")));
}

QString QANPRForEntrance::NoRightPage(const QString& text)
{
    return QStringLiteral(
               "<html>\t\t\t\t<body style='margin:0;padding:0;'>\t\t\t\t<div "
               "style='background:#5C6576;position:relative;left:0px;top:0px;width:100%;height:100%;margin:0;"
               "padding:0;'>\t\t\t\t<div "
               "style='text-align:center;vertical-align:middle;position:relative;width:100%;height:0%;top:50%;"
               "'>\t\t\t\t<font size='5'color='#C2C2C5'>%1</font>\t\t\t\t</div>\t\t\t\t</div>\t\t\t\t</"
               "body>\t\t\t\t</html>")
        .arg(text);
}

QString QANPRForEntrance::OfflinePage(const QString& text)
{
    const QString gap = QStringLiteral("\t\t\t\t\t\t\t\t\t  ");
    return QStringLiteral(
               "<html>%2<body style='margin:0;padding:0;'>%2<div "
               "style='background:#5C6576;position:relative;left:0px;top:0px;width:100%;height:100%;margin:0;"
               "padding:0;'>%2<div "
               "style='text-align:center;vertical-align:middle;position:relative;width:100%;height:0%;top:50%;"
               "'>%2<font size='5'color='#C2C2C5'>%1</font>%2</div>%2</div>%2</body>%2</html>")
        .arg(text, gap);
}

void QANPRForEntrance::SetPage(const QString& html)
{
    m_html = html;
    m_picture->setHtml(html, QUrl());
}

int QANPRForEntrance::Init(IANPRMonitorComponent* anpr, IDeviceInfoComponent* deviceInfo)
{
    m_deviceInfo = deviceInfo;
    if (anpr && !m_bayNotices.Through(anpr) && anpr->AddBayNoticeListener(this) == 0)
        m_bayNotices = Subscription(anpr, [anpr, this] { anpr->DelBayNoticeListener(this); });
    return 0;
}

void QANPRForEntrance::UnInit()
{
    m_bayNotices.Reset();
    m_deviceInfo = nullptr;
}

void QANPRForEntrance::SetChannel(const char* channelId)
{
    if (!channelId)
        return;
    {
        qbx::DMutexGuard g(m_channelLock);
        m_channelId = channelId;
    }
    if (!m_deviceInfo)
        return;
    BayChannelInfo channel;
    if (m_deviceInfo->GetBayChnlInfo(channelId, &channel) != 0) {
        QBX_INFO(kLog, "SetChannel:%s is not a checkpoint channel", channelId);
        return;
    }
    if (channel.nChannelType != 2 && channel.nChannelType != 3)
        return;
    m_label->setText(QString::fromStdString(channel.strName));
    DeviceInfo device;
    m_deviceInfo->GetDeviceInfo(channel.strDeviceId.c_str(), &device);
    int status = 0;
    if (m_deviceInfo->GetDeviceStatus(channel.strDeviceId.c_str(), &status) != 0)
        status = device.nStatus;
    if (status == 0 || status == 2) {
        SetPage(OfflinePage(QObject::tr("Device is offline")));
        return;
    }
    m_channelRights = int(uint32_t(channel.nRights));
    if (!(m_channelRights & Zqo::RIGHT_CHECKPOINT))
        SetPage(NoRightPage(QObject::tr("No Right")));
}

void QANPRForEntrance::OnBayCarNotice(Pavo::BayCarInfoNotifyMsg* notice)
{
    if (!notice)
        return;
    {
        qbx::DMutexGuard g(m_channelLock);
        if (std::strncmp(notice->strChnlNo, m_channelId.c_str(), sizeof notice->strChnlNo) != 0 ||
            m_channelId.size() >= sizeof notice->strChnlNo)
            return;
    }
    notice->addref();
    emit sgnBayCarInfoNotify(notice);
}

bool QANPRForEntrance::KnowsServerOf(const Pavo::BayCarInfoNotifyMsg* r) const
{
    const QString first = UsableHost(r->strPTSIP, sizeof r->strPTSIP, r->nPicPort);
    const QString second = UsableHost(r->strPTSIPY, sizeof r->strPTSIPY, r->nPicPortY);
    return (!first.isEmpty() && m_reachable.count(first.toStdString())) ||
           (!second.isEmpty() && m_reachable.count(second.toStdString()));
}

QString QANPRForEntrance::BuildPictureUrl(const Pavo::BayCarInfoNotifyMsg* r) const
{
    if (!r)
        return QString();
    const QString first = UsableHost(r->strPTSIP, sizeof r->strPTSIP, r->nPicPort);
    const QString second = UsableHost(r->strPTSIPY, sizeof r->strPTSIPY, r->nPicPortY);
    const QString path = PicturePath(r);
    const QString form = QStringLiteral("http://%1:%2%3");
    if (!first.isEmpty() && m_reachable.count(first.toStdString()))
        return form.arg(HostPart(first), QString::number(r->nPicPort), path);
    if (!second.isEmpty() && m_reachable.count(second.toStdString()))
        return form.arg(HostPart(second), QString::number(r->nPicPortY), path);
    if (first.isEmpty())
        return QString();
    return QStringLiteral("http://%1:%2").arg(HostPart(first), QString::number(r->nPicPort));
}

void QANPRForEntrance::OnBayCarInfoNotify(Pavo::BayCarInfoNotifyMsg* record)
{
    if (!record)
        return;
    if (!(m_channelRights & Zqo::RIGHT_CHECKPOINT)) {
        record->release();
        return;
    }
    m_pending.push_back(record);
    ListPending();
}

void QANPRForEntrance::ListPending()
{
    while (!m_probing && !m_pending.empty()) {
        Pavo::BayCarInfoNotifyMsg* r = m_pending.front();
        const std::string first = UsableHost(r->strPTSIP, sizeof r->strPTSIP, r->nPicPort).toStdString();
        const std::string second = UsableHost(r->strPTSIPY, sizeof r->strPTSIPY, r->nPicPortY).toStdString();
        const bool justTested =
            (!first.empty() || !second.empty()) && first == m_probedFirst && second == m_probedSecond;
        if (!KnowsServerOf(r) && !justTested && (!first.empty() || !second.empty())) {
            StartProbe(r);
            return;
        }
        m_pending.pop_front();
        ListNotice(r);
        r->release();
    }
    if (!m_probing) {
        m_probedFirst.clear();
        m_probedSecond.clear();
    }
}

void QANPRForEntrance::StartProbe(const Pavo::BayCarInfoNotifyMsg* r)
{
    if (!m_probe) {
        m_probe = std::make_shared<EntranceProbe>();
        m_probe->receiver = this;
    }
    m_probing = true;
    const std::string first = UsableHost(r->strPTSIP, sizeof r->strPTSIP, r->nPicPort).toStdString();
    const std::string second = UsableHost(r->strPTSIPY, sizeof r->strPTSIPY, r->nPicPortY).toStdString();
    qbx::RemoteAddrStat list[2] = {};
    std::strncpy(list[0].szIp, first.c_str(), sizeof list[0].szIp - 1);
    list[0].nPort = r->nPicPort;
    std::strncpy(list[1].szIp, second.c_str(), sizeof list[1].szIp - 1);
    list[1].nPort = r->nPicPortY;
    std::shared_ptr<EntranceProbe> probe = m_probe;
    // The test may take its whole time-out; it runs off the user-interface thread.
    std::thread([probe, e0 = list[0], e1 = list[1], first, second] {
        qbx::RemoteAddrStat entries[2] = {e0, e1};
        // Only the usable addresses are tried.
        qbx::RemoteAddrStat* start = first.empty() ? entries + 1 : entries;
        const int n = (first.empty() ? 0 : 1) + (second.empty() ? 0 : 1);
        const bool done = qbx::DNetUtil::CheckTcpConnect(start, n, kProbeTimeoutMs, 0) == 0;
        const bool firstUp = done && !first.empty() && entries[0].bReachable;
        const bool secondUp = done && !second.empty() && entries[1].bReachable;
        std::lock_guard<std::mutex> g(probe->lock);
        if (!probe->receiver)
            return;
        auto* window = static_cast<QANPRForEntrance*>(probe->receiver);
        QMetaObject::invokeMethod(
            window,
            [window, first, second, firstUp, secondUp, p0 = e0.nPort, p1 = e1.nPort] {
                window->OnProbeDone(first, p0, firstUp, second, p1, secondUp);
            },
            Qt::QueuedConnection);
    }).detach();
}

void QANPRForEntrance::OnProbeDone(const std::string& first, int firstPort, bool firstUp, const std::string& second,
                                   int secondPort, bool secondUp)
{
    m_probing = false;
    if (firstUp)
        m_reachable[first] = firstPort;
    else if (secondUp)
        m_reachable[second] = secondPort;
    m_probedFirst = first;
    m_probedSecond = second;
    ListPending();
}

void QANPRForEntrance::ListNotice(const Pavo::BayCarInfoNotifyMsg* r)
{
    const QString url = BuildPictureUrl(r);
    const QUrl address(url);
    m_netAccess->Allow(url.isEmpty() ? QString() : address.host(), address.port(80));
    if (!url.isEmpty())
        SetPage(PicturePage(url));
    if (m_model->rowCount() >= kMaxRows)
        m_model->removeRow(0);
    const int row = m_model->rowCount();
    m_model->insertRow(row);
    QString carType;
    if (r->nAlarmType == 1)
        carType = QString::fromLocal8Bit("内部车");
    else if (r->nAlarmType == 2)
        carType = QString::fromLocal8Bit("外部车");
    const QString cells[] = {
        Text(r->strPlateNumber, sizeof r->strPlateNumber),
        Text(r->strOwnerName, sizeof r->strOwnerName),
        Text(r->strOwnerTel, sizeof r->strOwnerTel),
        carType,
        QNoDstDateTime::fromTime_t(uint(uint64_t(r->nCapTime) & 0xffffffffu))
            .toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")),
        Text(r->strChnlNo, sizeof r->strChnlNo),
        QString::number(r->nLicenType),
        QString::number(r->nCarDirect),
        BuildPictureUrl(r),
    };
    for (int c = 0; c < 9; ++c)
        m_model->setData(m_model->index(row, c), cells[c], Qt::EditRole);
    m_table->selectRow(row);
    QBX_INFO(kLog, "rows %d, first %s, newest: %s | %s | %s | %s | %s", m_model->rowCount(),
             m_model->index(0, 0).data().toString().toUtf8().constData(), cells[0].toUtf8().constData(),
             cells[1].toUtf8().constData(), cells[2].toUtf8().constData(), cells[3].toUtf8().constData(),
             cells[8].toUtf8().constData());
}

void QANPRForEntrance::OnListDoubleClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    auto cell = [&](int c) { return m_model->index(row, c).data().toString(); };
    emit sgnNotifyCarDetailInfo(cell(0), cell(6).toInt(), cell(5), cell(7).toInt(), cell(4), cell(8));
}

void QANPRForEntrance::OnBtnClose()
{
    close();
    UnInit();
    emit sgnWndClose();
}

void QANPRForEntrance::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return;
    QWidget::keyPressEvent(event);
}

QMetaObject::Connection QANPRForEntrance::ConnectWndClose(QObject* receiver, std::function<void()> slot,
                                                          Qt::ConnectionType type)
{
    return connect(this, &QANPRForEntrance::sgnWndClose, receiver, std::move(slot), type);
}

QMetaObject::Connection QANPRForEntrance::ConnectNotifyCarDetailInfo(
    QObject* receiver, std::function<void(QString, int, QString, int, QString, QString)> slot, Qt::ConnectionType type)
{
    return connect(this, &QANPRForEntrance::sgnNotifyCarDetailInfo, receiver, std::move(slot), type);
}

} // namespace Wyn
