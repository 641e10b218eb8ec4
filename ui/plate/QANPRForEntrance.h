#pragma once
// The floating window that the map opens for a channel of an entrance
// device: the newest car's picture and a list of the last 100 cars with
// their owners.
#include <deque>
#include <map>
#include <memory>
#include <string>

#include <QModelIndex>
#include <QPoint>
#include <QString>

#include "components/ANPRMonitor/IBayNoticeListener.h"
#include "components/Common/Subscription.h"
#include "qbx/DMutex.h"
#include "ui/common/QBmpDialog.h"
#include "ui/plate/IEntrancePopup.h"
#include "model/ChannelInfo.h"

class QHeaderView;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;
class QWebView;

namespace Pavo {
class BayCarInfoNotifyMsg;
}

namespace Wyn {

class IANPRMonitorComponent;
class IDeviceInfoComponent;
class QPictureNetAccess;
struct EntranceProbe;

class QANPRForEntrance : public QBmpDialog, public IEntrancePopup, public IBayNoticeListener {
    Q_OBJECT
public:
    QANPRForEntrance(QWidget* parent, QPoint position);
    ~QANPRForEntrance() override;

    // The plate-monitor component brings the entrance's car notices.
    int Init(IANPRMonitorComponent* anpr, IDeviceInfoComponent* deviceInfo);
    void SetChannel(const char* channelId);
    void UnInit();
    // The picture address of a notice from the servers known to be reachable;
    // empty for a null record or when the notice names no usable server.
    QString BuildPictureUrl(const Pavo::BayCarInfoNotifyMsg* record) const;
    // IBayNoticeListener: a notice of the channel shown goes to the window's thread.
    void OnBayCarNotice(Pavo::BayCarInfoNotifyMsg* notice) override;

    QStandardItemModel* Model() const { return m_model; }
    QTableView* Table() const { return m_table; }
    QWebView* Picture() const { return m_picture; }
    QLabel* Label() const { return m_label; }
    int ChannelRights() const { return m_channelRights; }
    // The page last given to the picture view.
    QString PageHtml() const { return m_html; }
    QPictureNetAccess* NetAccess() const { return m_netAccess; }

    static QString BlankPage();
    static QString PicturePage(const QString& url);
    static QString NoRightPage(const QString& text);
    static QString OfflinePage(const QString& text);

    // IEntrancePopup
    void SetCamera(QString cameraId) override { SetChannel(cameraId.toUtf8().constData()); }
    void RemoveCallback() override { UnInit(); }
    QMetaObject::Connection ConnectWndClose(QObject* receiver, std::function<void()> slot,
                                            Qt::ConnectionType type) override;
    QMetaObject::Connection
    ConnectNotifyCarDetailInfo(QObject* receiver,
                               std::function<void(QString, int, QString, int, QString, QString)> slot,
                               Qt::ConnectionType type) override;

signals:
    void sgnWndClose();
    void sgnNotifyCarDetailInfo(QString plate, int licenceType, QString channelId, int direction, QString time,
                                QString url);
    void sgnBayCarInfoNotify(Pavo::BayCarInfoNotifyMsg* record);

public slots:
    void OnBtnClose();
    void OnBayCarInfoNotify(Pavo::BayCarInfoNotifyMsg* record);
    void OnListDoubleClicked(const QModelIndex& index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetPage(const QString& html);
    // Lists the notices waiting in order, starting a reachability test for
    // the first one whose servers are not known yet.
    void ListPending();
    void ListNotice(const Pavo::BayCarInfoNotifyMsg* record);
    bool KnowsServerOf(const Pavo::BayCarInfoNotifyMsg* record) const;
    void StartProbe(const Pavo::BayCarInfoNotifyMsg* record);
    void OnProbeDone(const std::string& first, int firstPort, bool firstUp, const std::string& second, int secondPort,
                     bool secondUp);

    QLabel* m_label = nullptr;
    QPushButton* m_btnClose = nullptr;
    QWebView* m_picture = nullptr;
    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
    QHeaderView* m_header = nullptr;
    QPictureNetAccess* m_netAccess = nullptr;
    Subscription m_bayNotices; // this window's, with the plate-monitor component
    IDeviceInfoComponent* m_deviceInfo = nullptr;
    std::string m_channelId;
    mutable qbx::DMutex m_channelLock; // the channel id is read on the SDK's thread
    int m_channelRights = Zqo::RIGHT_CHECKPOINT;
    std::map<std::string, int> m_reachable;
    QString m_html;
    std::deque<Pavo::BayCarInfoNotifyMsg*> m_pending;
    std::shared_ptr<EntranceProbe> m_probe;
    bool m_probing = false;
    // The server pair of the test that just ended: its notices are listed without another test.
    std::string m_probedFirst, m_probedSecond;
};

} // namespace Wyn
