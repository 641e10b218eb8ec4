#include "ui/AlarmManage/QAlarmManageBayPicShowDlg.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QFutureWatcher>
#include <QPushButton>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>
#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>
#include <cstring>

#include "qbx/DNetUtil.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"

namespace Wyn {

namespace {

const char* const kCarColors[] = {QT_TRANSLATE_NOOP("Wyn::QAlarmManageBayPicShowDlg", "White"),
                                  QT_TRANSLATE_NOOP("Wyn::QAlarmManageBayPicShowDlg", "Black"),
                                  QT_TRANSLATE_NOOP("Wyn::QAlarmManageBayPicShowDlg", "Red"),
                                  QT_TRANSLATE_NOOP("Wyn::QAlarmManageBayPicShowDlg", "Yellow"),
                                  QT_TRANSLATE_NOOP("Wyn::QAlarmManageBayPicShowDlg", "Gray"),
                                  QT_TRANSLATE_NOOP("Wyn::QAlarmManageBayPicShowDlg", "Blue"),
                                  QT_TRANSLATE_NOOP("Wyn::QAlarmManageBayPicShowDlg", "Green")};
const char* const kPlateColors[] = {QT_TRANSLATE_NOOP("Wyn::QAlarmManageBayPicShowDlg", "Blue"),
                                    QT_TRANSLATE_NOOP("Wyn::QAlarmManageBayPicShowDlg", "Yellow"),
                                    QT_TRANSLATE_NOOP("Wyn::QAlarmManageBayPicShowDlg", "White"),
                                    QT_TRANSLATE_NOOP("Wyn::QAlarmManageBayPicShowDlg", "Black"),
                                    QT_TRANSLATE_NOOP("Wyn::QAlarmManageBayPicShowDlg", "White"),
                                    QT_TRANSLATE_NOOP("Wyn::QAlarmManageBayPicShowDlg", "White"),
                                    QT_TRANSLATE_NOOP("Wyn::QAlarmManageBayPicShowDlg", "White")};

QLabel* Caption(QWidget* parent, const char* name, const QString& text, int width)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setMinimumWidth(width);
    label->setFixedHeight(16);
    label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    return label;
}

// A numeric address of at most 45 characters, as the reachability check takes it.
bool NumericAddress(const QString& address)
{
    QHostAddress parsed;
    return address.size() <= 45 && !address.isEmpty() && parsed.setAddress(address);
}

} // namespace

QAlarmManageBayPicShowDlg::QAlarmManageBayPicShowDlg(QWidget* parent) : QBmpDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    setObjectName(QStringLiteral("QAlarmManageBayPicShowDlg"));
    BuildForm();
    QCoreApplication::addLibraryPath(QStringLiteral("./"));
    QString style;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/style.qss"), style))
        setStyleSheet(style);
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QAlarmCtrl/QAlarmManageBayPicShowDlg.qss"), style))
        setStyleSheet(style);
}

QAlarmManageBayPicShowDlg::~QAlarmManageBayPicShowDlg() = default;

void QAlarmManageBayPicShowDlg::BuildForm()
{
    resize(623, 580);
    setWindowTitle(tr("QAlarmManageBayPicShowDlg"));
    auto* root = new QVBoxLayout(this);
    auto* title = new QHBoxLayout;
    auto* label = new QLabel(tr("Wanted car alarm"), this);
    label->setObjectName(QStringLiteral("label"));
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(50, 23);
    title->addWidget(label);
    title->addStretch();
    title->addWidget(m_btnClose);
    root->addLayout(title);

    auto* pictures = new QGridLayout;
    for (int i = 0; i < PICTURE_COUNT; ++i) {
        auto* view = new QWebView(this);
        view->setObjectName(QStringLiteral("m_webViewPic%1").arg(i + 1));
        view->setContextMenuPolicy(Qt::NoContextMenu);
        view->setAcceptDrops(false);
        // A picture, never a program: no scripts, plug-ins or followed links.
        QWebSettings* settings = view->settings();
        settings->setAttribute(QWebSettings::JavascriptEnabled, false);
        settings->setAttribute(QWebSettings::PluginsEnabled, false);
        settings->setAttribute(QWebSettings::JavaEnabled, false);
        view->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
        view->page()->mainFrame()->setScrollBarPolicy(Qt::Horizontal, Qt::ScrollBarAlwaysOff);
        view->page()->mainFrame()->setScrollBarPolicy(Qt::Vertical, Qt::ScrollBarAlwaysOff);
        m_views[i] = view;
        pictures->addWidget(view, i / 2, i % 2);
    }
    root->addLayout(pictures, 1);

    auto row = [&](std::initializer_list<QWidget*> widgets) {
        auto* line = new QHBoxLayout;
        for (QWidget* w : widgets)
            line->addWidget(w);
        line->addStretch();
        root->addLayout(line);
    };
    m_labelCarNOValue = AddValue("m_labelCarNOValue", 140);
    m_labelCarBkColorValue = AddValue("m_labelCarBkColorValue", 61);
    m_labelCarColorValue = AddValue("m_labelCarColorValue", 100);
    row({Caption(this, "m_labelCarNO", tr("Car NO:"), 64), m_labelCarNOValue,
         Caption(this, "m_labelCarBkColor", tr("CarNo Color:"), 64), m_labelCarBkColorValue,
         Caption(this, "m_labelCarColor", tr("Car Color:"), 64), m_labelCarColorValue});
    m_labelBayTypeValue = AddValue("m_labelBayTypeValue", 140);
    m_labelWayValue = AddValue("m_labelWayValue", 60);
    m_labelDesValue = AddValue("m_labelDesValue", 100);
    row({Caption(this, "m_labelBayType", tr("BayType:"), 64), m_labelBayTypeValue,
         Caption(this, "m_labelWay", tr("Way:"), 64), m_labelWayValue, Caption(this, "m_labelDes", tr("Des:"), 64),
         m_labelDesValue});
    m_labelTimeValue = AddValue("m_labelTimeValue", 140);
    row({Caption(this, "m_labelTime", tr("Time:"), 64), m_labelTimeValue});
    auto* divider = new QFrame(this);
    divider->setObjectName(QStringLiteral("m_linediv"));
    divider->setFrameShape(QFrame::HLine);
    divider->setFrameShadow(QFrame::Sunken);
    root->addWidget(divider);
    m_btnNext = new QPushButton(tr("Next"), this);
    m_btnNext->setObjectName(QStringLiteral("m_btnNext"));
    m_btnNext->setFixedSize(75, 23);
    m_labelNumValue = AddValue("m_labelNumValue", 80);
    m_labelNumValue->setText(tr("0"));
    row({m_btnNext, Caption(this, "m_labelNum", tr("Num:"), 35), m_labelNumValue});

    connect(m_btnNext, &QPushButton::clicked, this, &QAlarmManageBayPicShowDlg::OnBtnNextClicked);
    connect(m_btnClose, &QPushButton::clicked, this, &QAlarmManageBayPicShowDlg::OnClose);
}

QLabel* QAlarmManageBayPicShowDlg::AddValue(const char* name, int width)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setFixedSize(width, 16);
    return label;
}

bool QAlarmManageBayPicShowDlg::IsBayAlarmType(int type)
{
    return type >= 321 && type <= 583 && type != 326 && type != 572 && (type < 574 || type > 579);
}

QString QAlarmManageBayPicShowDlg::CarColorText(int code)
{
    return tr(code >= 0 && code <= 6 ? kCarColors[code] : "White");
}

QString QAlarmManageBayPicShowDlg::PlateColorText(int code)
{
    return tr(code >= 0 && code <= 6 ? kPlateColors[code] : "White");
}

bool QAlarmManageBayPicShowDlg::CutPicturePath(const QString& path, QString& out)
{
    int at = path.indexOf(QLatin1Char('/'));
    if (at < 0)
        at = path.indexOf(QLatin1Char('\\'));
    if (at < 0)
        return false;
    out = path.mid(at + 1);
    return true;
}

QUrl QAlarmManageBayPicShowDlg::PictureUrl(const QString& address, int port, const QString& path)
{
    if (!NumericAddress(address) || port < 1 || port > 65535)
        return QUrl();
    static const QRegularExpression kSeparators(QStringLiteral("[/\\\\]"));
    if (path.split(kSeparators).contains(QStringLiteral("..")))
        return QUrl();
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(address);
    url.setPort(port);
    // Decoded: every character of the path is a path character, '?' and '#' included.
    url.setPath(QLatin1Char('/') + path, QUrl::DecodedMode);
    return url.isValid() ? url : QUrl();
}

void QAlarmManageBayPicShowDlg::ShowBayAlarm(const Alarm_Info* alarm)
{
    if (!alarm || m_queue.size() > QUEUE_LIMIT || !IsBayAlarmType(alarm->nAlarmType))
        return;
    AlarmInfoPtr copy = AdoptAlarm(new Alarm_Info(*alarm));
    raise();
    if (isVisible()) {
        m_queue.append(copy);
        m_labelNumValue->setText(QString::number(m_queue.size()));
        return;
    }
    show();
    ShowAlarmInfo(copy.get());
}

bool QAlarmManageBayPicShowDlg::CachedServer(const Alarm_Info& alarm, Server& out) const
{
    if (m_servers.contains(alarm.strPicAddr1)) {
        out = {alarm.strPicAddr1, alarm.nPicPort1};
        return true;
    }
    if (m_servers.contains(alarm.strPicAddr2)) {
        out = {alarm.strPicAddr2, alarm.nPicPort2};
        return true;
    }
    return false;
}

void QAlarmManageBayPicShowDlg::ShowAlarmInfo(const Alarm_Info* alarm)
{
    if (!alarm)
        return;
    ++m_nDisplay;
    m_waiting.clear();
    m_labelCarNOValue->setText(alarm->strPlateNo);
    m_labelCarColorValue->setText(CarColorText(alarm->nCarColor));
    m_labelCarBkColorValue->setText(PlateColorText(alarm->nPlateColor));
    m_labelWayValue->setText(QString::number(alarm->nLane));
    QString source;
    QCommon::ElideTextMiddle(m_labelDesValue->fontMetrics(), m_labelDesValue->width(), alarm->strChannelName, source);
    m_labelDesValue->setText(source);
    m_labelDesValue->setToolTip(alarm->strChannelName);
    m_labelBayTypeValue->setText(QCommon::CovertAlarmNameByType(alarm->nAlarmType));
    m_labelTimeValue->setText(alarm->tmAlarmTime.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));

    Server server;
    const bool cached = CachedServer(*alarm, server);
    for (int i = 0; i < PICTURE_COUNT; ++i) {
        const QString& path = alarm->strPicPath[i];
        QString cut;
        if (path.isEmpty())
            m_views[i]->hide();
        else if (!CutPicturePath(path, cut))
            continue;
        else if (cached)
            LoadPicture(i, server, cut);
        else
            m_waiting.insert(i, cut);
    }
    if (!m_waiting.isEmpty())
        StartServerCheck(*alarm, m_nDisplay);
    m_views[0]->show();
}

void QAlarmManageBayPicShowDlg::LoadPicture(int index, const Server& server, const QString& path)
{
    const QUrl url = PictureUrl(server.address, server.port, path);
    if (!url.isValid())
        return;
    m_views[index]->show();
    m_views[index]->load(url);
}

void QAlarmManageBayPicShowDlg::StartServerCheck(const Alarm_Info& alarm, int display)
{
    // Only numeric addresses are probed; the others can never answer.
    QList<Server> candidates;
    for (const Server& s : {Server{alarm.strPicAddr1, alarm.nPicPort1}, Server{alarm.strPicAddr2, alarm.nPicPort2}})
        if (NumericAddress(s.address) && s.port >= 1 && s.port <= 65535)
            candidates << s;
    if (candidates.isEmpty())
        return;
    ++m_nChecking;
    // The watcher goes with the window, and with it the answer of a check still running.
    auto* watcher = new QFutureWatcher<Checked>(this);
    connect(watcher, &QFutureWatcher<Checked>::finished, this, [this, watcher, display] {
        const Checked result = watcher->result();
        watcher->deleteLater();
        OnServerChecked(display, result.server, result.found);
    });
    watcher->setFuture(QtConcurrent::run([candidates] {
        qbx::RemoteAddrStat probes[2] = {};
        const int count = candidates.size();
        for (int i = 0; i < count; ++i) {
            const QByteArray address = candidates[i].address.toLatin1();
            std::memcpy(probes[i].szIp, address.constData(), size_t(address.size()));
            probes[i].nPort = candidates[i].port;
        }
        Checked out;
        if (qbx::DNetUtil::CheckTcpConnect(probes, count, CHECK_TIMEOUT_MS, 0) != 0)
            return out;
        for (int i = 0; i < count && !out.found; ++i) {
            if (probes[i].bReachable) {
                out.server = candidates[i];
                out.found = true;
            }
        }
        return out;
    }));
}

void QAlarmManageBayPicShowDlg::OnServerChecked(int display, const Server& server, bool found)
{
    --m_nChecking;
    if (found) {
        m_servers.insert(server.address, server.port);
        if (display == m_nDisplay) {
            for (auto it = m_waiting.constBegin(); it != m_waiting.constEnd(); ++it)
                LoadPicture(it.key(), server, it.value());
            m_waiting.clear();
        }
    }
    emit sgnServerChecked();
}

void QAlarmManageBayPicShowDlg::OnBtnNextClicked()
{
    if (m_queue.isEmpty())
        return;
    const AlarmInfoPtr next = m_queue.takeFirst();
    ShowAlarmInfo(next.get());
    m_labelNumValue->setText(QString::number(m_queue.size()));
}

void QAlarmManageBayPicShowDlg::ClearBayInfo()
{
    m_queue.clear();
    m_waiting.clear();
    ++m_nDisplay;
    m_labelNumValue->setText(QStringLiteral("0"));
    m_labelCarNOValue->clear();
    m_labelCarColorValue->clear();
    m_labelCarBkColorValue->clear();
    m_labelDesValue->clear();
    for (QWebView* view : m_views)
        view->load(QUrl());
}

void QAlarmManageBayPicShowDlg::OnClose()
{
    ClearBayInfo();
    hide();
}

void QAlarmManageBayPicShowDlg::closeEvent(QCloseEvent* event)
{
    ClearBayInfo();
    QBmpDialog::closeEvent(event);
}

} // namespace Wyn
