#include "components/Render/QtAudioCapture.h"

#include <QAudioDeviceInfo>
#include <QAudioInput>
#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {
// Runs fn on the application's thread (where the audio input lives) and waits.
template <class Fn>
void OnAppThread(Fn fn)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        fn();
    else
        QMetaObject::invokeMethod(app, fn, Qt::BlockingQueuedConnection);
}
} // namespace

QtAudioCapture::QtAudioCapture() = default;

QtAudioCapture::~QtAudioCapture()
{
    Stop();
}

int QtAudioCapture::Start(int sampleRate, int bits, int blockBytes, fAudioCaptureCallback deliver, void* user)
{
    if (!QCoreApplication::instance() || bits != 16 || sampleRate <= 0 || blockBytes <= 0 || !deliver)
        return -1;
    Stop();
    int rc = -1;
    OnAppThread([&] {
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(1);
        format.setSampleSize(16);
        format.setSampleType(QAudioFormat::SignedInt);
        format.setByteOrder(QAudioFormat::LittleEndian);
        format.setCodec("audio/pcm");
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultInputDevice();
        if (device.isNull() || !device.isFormatSupported(format)) {
            QBX_ERROR("render", "no sound input takes %d Hz 16-bit mono", sampleRate);
            return;
        }
        {
            std::lock_guard<std::mutex> lock(m_lock);
            m_block = blockBytes;
            m_deliver = deliver;
            m_user = user;
            m_pending.clear();
        }
        m_input = new QAudioInput(device, format);
        m_device = m_input->start();
        if (!m_device) {
            delete m_input;
            m_input = nullptr;
            return;
        }
        QObject::connect(m_device, &QIODevice::readyRead, m_device, [this] { Read(); });
        rc = 0;
    });
    return rc;
}

void QtAudioCapture::Read()
{
    const QByteArray data = m_device ? m_device->readAll() : QByteArray();
    std::lock_guard<std::mutex> lock(m_lock);
    m_pending.insert(m_pending.end(), data.begin(), data.end());
    size_t at = 0;
    for (; m_deliver && m_pending.size() - at >= size_t(m_block); at += size_t(m_block))
        m_deliver(&m_pending[at], m_block, m_user);
    m_pending.erase(m_pending.begin(), m_pending.begin() + long(at));
}

void QtAudioCapture::Stop()
{
    OnAppThread([this] {
        if (m_input) {
            m_input->stop();
            delete m_input;
        }
        m_input = nullptr;
        m_device = nullptr;
    });
    std::lock_guard<std::mutex> lock(m_lock);
    m_deliver = nullptr;
    m_pending.clear();
}

} // namespace Wyn
