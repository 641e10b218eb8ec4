#include "ui/VideoWnd/QTalkStreamListener.h"

namespace Wyn {

namespace {
QString Utf8(const char* text)
{
    return QString::fromUtf8(text ? text : "");
}
} // namespace

int QTalkStreamListener::OnStartTalkResult(int result, const char* cameraId, int session, int audioType, int bits,
                                           int rate, int callbackState)
{
    emit sgnStartTalkResult(result, Utf8(cameraId), session, audioType, bits, rate, callbackState);
    return 0;
}

int QTalkStreamListener::OnStopTalkResult(int result, const char* cameraId, int callbackState)
{
    emit sgnStopTalkResult(result, Utf8(cameraId), callbackState);
    return 0;
}

int QTalkStreamListener::OnRestartTalkResult(int result, int session, int audioType, int callbackState)
{
    emit sgnReStartTalkResult(result, session, audioType, callbackState);
    return 0;
}

int QTalkStreamListener::OnTalkException(int result, int session, const char* cameraId, int callbackState)
{
    emit sgnTalkStreamException(result, session, Utf8(cameraId), callbackState);
    return 0;
}

int QTalkStreamListener::OnTalkTimeout(int result, const char* cameraId, int callbackState)
{
    emit sgnTalkStreamTimeOut(result, Utf8(cameraId), callbackState);
    return 0;
}

} // namespace Wyn
