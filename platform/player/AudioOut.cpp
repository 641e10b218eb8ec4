#include "player/AudioOut.h"

#include <QAudioDeviceInfo>
#include <QAudioOutput>
#include <QCoreApplication>
#include <QMetaObject>

#include "qbx/DPrintLog.h"

namespace Lumo {

AudioOut::AudioOut()
{
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

AudioOut::~AudioOut()
{
    delete m_output;
}

void AudioOut::write(const QByteArray& pcm, int sampleRate, int channels)
{
    QMetaObject::invokeMethod(
        this, [this, pcm, sampleRate, channels] { writeNow(pcm, sampleRate, channels); }, Qt::QueuedConnection);
}

void AudioOut::writeNow(const QByteArray& pcm, int sampleRate, int channels)
{
    if (!m_output || sampleRate != m_rate || channels != m_channels) {
        delete m_output;
        m_output = nullptr;
        m_device = nullptr;
        m_rate = sampleRate;
        m_channels = channels;
        QAudioFormat format;
        format.setSampleRate(sampleRate);
        format.setChannelCount(channels);
        format.setSampleSize(16);
        format.setSampleType(QAudioFormat::SignedInt);
        format.setByteOrder(QAudioFormat::LittleEndian);
        format.setCodec("audio/pcm");
        const QAudioDeviceInfo device = QAudioDeviceInfo::defaultOutputDevice();
        if (device.isNull() || !device.isFormatSupported(format)) {
            if (!m_warned)
                QBX_ERROR("player", "no sound output for %d Hz, %d channels", sampleRate, channels);
            m_warned = true;
            return;
        }
        m_output = new QAudioOutput(device, format, this);
        m_output->setVolume(m_volume);
        m_device = m_output->start();
    }
    if (m_device && m_output->bytesFree() >= pcm.size())
        m_device->write(pcm);
}

void AudioOut::setVolume(double volume)
{
    QMetaObject::invokeMethod(
        this,
        [this, volume] {
            m_volume = volume;
            if (m_output)
                m_output->setVolume(volume);
        },
        Qt::QueuedConnection);
}

void AudioOut::stop()
{
    QMetaObject::invokeMethod(
        this,
        [this] {
            delete m_output;
            m_output = nullptr;
            m_device = nullptr;
            m_rate = m_channels = 0;
        },
        Qt::QueuedConnection);
}

} // namespace Lumo
