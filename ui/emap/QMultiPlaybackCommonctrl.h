#pragma once
// Playback of up to four linked channels over one span, side by side, with a
// choice between device and central records kept in "Localcfg.ini".
#include <QVariantList>
#include <memory>

#include "ui/emap/IPlaybackPopup.h"
#include "ui/emap/QPlaybackCommonCtrl.h"

class QLocalIni;
class QRadioButton;

namespace Wyn {

class QMultiPlaybackCommonctrl : public QPlaybackCommonCtrl, public IPlaybackPopup {
    Q_OBJECT
public:
    // One channel's request: begin and end (seconds since 1970) and the channel.
    struct Request {
        int64_t begin = 0;
        int64_t end = 0;
        int source = 3;
        QString channel;
    };

    QMultiPlaybackCommonctrl(qint64 id, QWidget* parent);
    ~QMultiPlaybackCommonctrl() override;

    int SetWndCount(int n);
    // 0 when the query was handed over (or there is no query component), -1 otherwise.
    int QueryAndPlay(QList<Request> requests);
    int RecordSource() const { return m_nSource; }
    QString TitleText() const { return m_strTitle; }
    QRadioButton* DeviceButton() const { return m_pDeviceBtn; }
    QRadioButton* CenterButton() const { return m_pCenterBtn; }

    // IPlaybackPopup
    void SetWindowCount(int n) override { SetWndCount(n); }
    void StartPlayback(QVariantList requests) override;
    void StopPlayback() override { StopAllPlayback(); }
    void OnDevStatus(QString id, int nodeType) override { OnDeviceStatusChange(id.toStdString(), nodeType); }
    void OnDeviceChange(QString devId, int changeType) override { OnDeviceDelete(devId.toStdString(), changeType); }
    void RefreshRights() override { OnGrantChange(); }
    QMetaObject::Connection ConnectClosePlayback(QObject* receiver, std::function<void(int)> slot,
                                                 Qt::ConnectionType type) override
    {
        return QPlaybackCommonCtrl::ConnectClosePlayback(receiver, std::move(slot), type);
    }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private slots:
    // Device (2) or central (3) records of the same requests.
    void OnDeviceRecSrcClicked();
    void OnCenterRecSrcClicked();

private:
    void SwitchSource(int source);
    void UpdateTitle();

    std::unique_ptr<QLocalIni> m_pSettings;
    int m_nSource = 3;
    QList<Request> m_requests;
    QString m_strTitle;
    bool m_bMaximised = false;
    QRadioButton* m_pDeviceBtn = nullptr;
    QRadioButton* m_pCenterBtn = nullptr;
};

} // namespace Wyn
