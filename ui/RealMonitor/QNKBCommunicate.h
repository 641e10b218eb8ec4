#pragma once
// Serial control keyboard: configures the port the reader thread opened,
// checks each frame and turns it into a window command or a PTZ operation.
#include <QByteArray>
#include <QObject>
#include <atomic>

#include "ui/RealMonitor/INkbCommunicate.h"

namespace Wyn {

class QNKBDataComThread;

class QNKBCommunicate : public QObject, public INkbCommunicate {
    Q_OBJECT
public:
    explicit QNKBCommunicate(QObject* parent = nullptr);
    ~QNKBCommunicate() override;

    void StartNKB(bool enable);
    void SetCOMPort(int port);
    bool IsStopping() const { return m_stop.load(); }

    // Checks one frame and emits what it asks for.
    void Dispatch(const unsigned char* frame);

    // INkbCommunicate
    void SetEnable(bool on) override { StartNKB(on); }
    void SetComPort(int port) override { SetCOMPort(port); }
    QMetaObject::Connection ConnectMsgSplitOrSelWnd(QObject* receiver, std::function<void(int, bool)> slot,
                                                    Qt::ConnectionType type) override;
    QMetaObject::Connection ConnectMsgPtzOpr(QObject* receiver, std::function<void(int, int, int)> slot,
                                             Qt::ConnectionType type) override;

signals:
    void sgnMsgSplitOrSelWnd(int nWndNumOrWndId, bool bSelWnd = true);
    void sgnMsgPtzOpr(int PtzFuncOpr, int nStep, int nParam);

public slots:
    void OnOpenNKBSuccess(int hHandle);
    void OnOpenNKBFailed();
    void OnReadFileSuccess(QByteArray frame);
    void OnReadFileFailed();

private:
    bool DispatchWindowCommand(unsigned char command, unsigned char state, unsigned char param);
    void DispatchPtzCommand(unsigned char command, unsigned char state, unsigned char param);

    std::atomic<bool> m_stop{false};
    QNKBDataComThread* m_thread = nullptr;
    unsigned char m_frame[8] = {};
};

} // namespace Wyn
