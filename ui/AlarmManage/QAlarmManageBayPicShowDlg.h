#pragma once
// The checkpoint picture window: plate, colours, type, lane, source and time
// of one vehicle alarm with up to six pictures from the picture server;
// alarms arriving while it is open wait in a queue that "Next" steps through.
// Which server answers is checked on a worker thread, never on this one.
#include <QList>
#include <QMap>
#include <QUrl>

#include "ui/AlarmManage/Alarm_Info.h"
#include "ui/common/QBmpDialog.h"

class QLabel;
class QPushButton;
class QWebView;

namespace Wyn {

class QAlarmManageBayPicShowDlg : public QBmpDialog {
    Q_OBJECT
public:
    enum { PICTURE_COUNT = 6, QUEUE_LIMIT = 1000, CHECK_TIMEOUT_MS = 3000 };

    explicit QAlarmManageBayPicShowDlg(QWidget* parent = nullptr);
    ~QAlarmManageBayPicShowDlg() override;

    // Takes a checkpoint alarm: shown at once when the window is hidden, queued when it is open.
    void ShowBayAlarm(const Alarm_Info* alarm);
    void ShowAlarmInfo(const Alarm_Info* alarm);
    void ClearBayInfo();
    void SetNetFlag(bool on) { m_bNetFlag = on; }
    bool NetFlag() const { return m_bNetFlag; }

    static bool IsBayAlarmType(int type);
    static QString CarColorText(int code);
    static QString PlateColorText(int code);
    // The picture path after its first "/" (else its first "\"); false when it has neither.
    static bool CutPicturePath(const QString& path, QString& out);
    // The picture's http URL; invalid for an address that is not numeric, a
    // port outside 1-65535 or a path with a ".." segment.
    static QUrl PictureUrl(const QString& address, int port, const QString& path);

    int QueueSize() const { return m_queue.size(); }
    QWebView* View(int index) const { return m_views[index]; }
    // Server checks still running, for tests.
    int PendingChecks() const { return m_nChecking; }

signals:
    void sgnServerChecked();

public slots:
    void OnBtnNextClicked();
    void OnClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Server {
        QString address;
        int port = 0;
    };
    struct Checked {
        Server server;
        bool found = false;
    };
    void BuildForm();
    QLabel* AddValue(const char* name, int width);
    // The cached server of the record, first before second; false when neither is cached.
    bool CachedServer(const Alarm_Info& alarm, Server& out) const;
    void LoadPicture(int index, const Server& server, const QString& path);
    void StartServerCheck(const Alarm_Info& alarm, int display);
    void OnServerChecked(int display, const Server& server, bool found);

    QWebView* m_views[PICTURE_COUNT] = {};
    QList<AlarmInfoPtr> m_queue;
    QMap<QString, int> m_servers;
    // Pictures of the shown record that wait for a server check.
    QMap<int, QString> m_waiting;
    int m_nDisplay = 0;
    int m_nChecking = 0;
    bool m_bNetFlag = true;
    QLabel* m_labelCarNOValue = nullptr;
    QLabel* m_labelCarBkColorValue = nullptr;
    QLabel* m_labelCarColorValue = nullptr;
    QLabel* m_labelBayTypeValue = nullptr;
    QLabel* m_labelWayValue = nullptr;
    QLabel* m_labelDesValue = nullptr;
    QLabel* m_labelTimeValue = nullptr;
    QLabel* m_labelNumValue = nullptr;
    QPushButton* m_btnNext = nullptr;
    QPushButton* m_btnClose = nullptr;
};

} // namespace Wyn
