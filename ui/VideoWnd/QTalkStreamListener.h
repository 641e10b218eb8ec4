#pragma once
// Qt bridge of the talk component's listener: each notification becomes a
// signal (emitted on the component's thread), the device id as UTF-8 text.
#include <QObject>
#include <QString>

#include "components/TalkStream/ITalkStreamListener.h"

namespace Wyn {

class QTalkStreamListener : public QObject, public ITalkStreamListener {
    Q_OBJECT
public:
    explicit QTalkStreamListener(QObject* parent = nullptr) : QObject(parent) {}

    int OnStartTalkResult(int result, const char* cameraId, int session, int audioType, int bits, int rate,
                          int callbackState) override;
    int OnStopTalkResult(int result, const char* cameraId, int callbackState) override;
    int OnRestartTalkResult(int result, int session, int audioType, int callbackState) override;
    int OnTalkException(int result, int session, const char* cameraId, int callbackState) override;
    int OnTalkTimeout(int result, const char* cameraId, int callbackState) override;

signals:
    void sgnStartTalkResult(int result, QString cameraId, int session, long audioType, long bits, long rate,
                            long callbackState);
    void sgnStopTalkResult(int result, QString cameraId, long callbackState);
    void sgnReStartTalkResult(int result, long session, long audioType, long callbackState);
    void sgnTalkStreamException(int result, long session, QString cameraId, long callbackState);
    void sgnTalkStreamTimeOut(int result, QString cameraId, long callbackState);
};

} // namespace Wyn
