// The player's sound: the sound thread decoding to the sound callback and the output, and the
// output's volume.
#include "player/CLumoPlayer.h"

#include <QByteArray>

#include <pthread.h>

#include <chrono>
#include <mutex>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/samplefmt.h>
}

#include "player/AudioOut.h"
#include "player/AvDecoder.h"
#include "player/CLumoPlayerImpl.h"
#include "player/FrameQueue.h"

namespace {

using Lumo::MediaFrame;

// A float sample as 16 bits: out-of-range values are clipped, not converted (that is undefined).
int FloatSample(double s)
{
    if (!(s == s))
        return 0;
    s *= 32767.0;
    return s <= -32768.0 ? -32768 : s >= 32767.0 ? 32767 : int(s);
}

// 16-bit interleaved copy of a decoded sound block.
QByteArray ToS16(const AVFrame* f)
{
    const int channels = f->ch_layout.nb_channels > 0 ? f->ch_layout.nb_channels : 1;
    QByteArray out(f->nb_samples * channels * 2, Qt::Uninitialized);
    int16_t* o = reinterpret_cast<int16_t*>(out.data());
    const AVSampleFormat fmt = AVSampleFormat(f->format);
    const bool planar = av_sample_fmt_is_planar(fmt);
    for (int i = 0; i < f->nb_samples; ++i)
        for (int c = 0; c < channels; ++c) {
            const int plane = planar ? c : 0;
            const int index = planar ? i : i * channels + c;
            int v = 0;
            switch (av_get_packed_sample_fmt(fmt)) {
            case AV_SAMPLE_FMT_S16: v = reinterpret_cast<const int16_t*>(f->extended_data[plane])[index]; break;
            case AV_SAMPLE_FMT_U8: v = (int(f->extended_data[plane][index]) - 128) * 256; break;
            case AV_SAMPLE_FMT_S32: v = reinterpret_cast<const int32_t*>(f->extended_data[plane])[index] >> 16; break;
            case AV_SAMPLE_FMT_FLT:
                v = FloatSample(reinterpret_cast<const float*>(f->extended_data[plane])[index]);
                break;
            case AV_SAMPLE_FMT_DBL:
                v = FloatSample(reinterpret_cast<const double*>(f->extended_data[plane])[index]);
                break;
            default: break;
            }
            *o++ = int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
        }
    return out;
}

} // namespace

void CLumoPlayer::audioLoop()
{
    pthread_setname_np(pthread_self(), "lumoSound");
    Lumo::AvDecoder decoder;
    MediaFrame frame;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(d->mutex);
            d->changed.wait(lock, [&] { return d->stopping || !m_paused; });
            if (d->stopping)
                break;
        }
        if (!d->audio->pop(frame, 100) || frame.generation < currentGeneration())
            continue;
        if (!m_isFile) {
            std::unique_lock<std::mutex> lock(d->mutex);
            const int held = d->delayMs;
            if (held > 0)
                d->changed.wait_until(lock, frame.arrival + std::chrono::milliseconds(held),
                                      [&] { return d->stopping || d->delayMs < held; });
            if (d->stopping)
                break;
        }
        LumoAudioCallback cb;
        void* user;
        {
            std::lock_guard<std::mutex> lock(d->callbackMutex);
            cb = d->audioCb;
            user = d->audioUser;
        }
        if (!m_sound && !cb)
            continue;
        const int codec = frame.codecId ? frame.codecId : Lumo::CodecIdForEncodeType(2, frame.encodeType);
        if (!codec)
            continue;
        if (decoder.codecId() != codec && !decoder.open(codec, 1, frame.sampleRate, frame.channels))
            continue;
        decoder.decode(frame.data.data(), int(frame.data.size()), frame.timestampMs, [&](AVFrame* block) {
            const QByteArray pcm = ToS16(block);
            const int channels = block->ch_layout.nb_channels > 0 ? block->ch_layout.nb_channels : 1;
            if (cb)
                cb(reinterpret_cast<const int16_t*>(pcm.constData()), block->nb_samples, block->sample_rate, channels,
                   user);
            if (m_sound && d->audioOut)
                d->audioOut->write(pcm, block->sample_rate, channels);
        });
    }
}

// The sound thread starts with the first sound frame: most cameras send none.
void CLumoPlayer::startAudioThread()
{
    std::lock_guard<std::mutex> lock(d->mutex);
    if (d->running && !d->stopping && !d->audioThread.joinable())
        d->audioThread = Lumo::LoopThread([this] { audioLoop(); });
}

int CLumoPlayer::openSound()
{
    if (!isOpen())
        return LUMO_ERR_STATE;
    if (!d->audioOut) {
        d->audioOut = new Lumo::AudioOut;
        d->audioOut->setVolume(m_volume / 65535.0);
    }
    m_sound = true;
    return LUMO_OK;
}

int CLumoPlayer::closeSound()
{
    m_sound = false;
    if (d->audioOut)
        d->audioOut->stop();
    return LUMO_OK;
}

int CLumoPlayer::setVolume(int volume)
{
    if (volume < 0 || volume > 65535)
        return LUMO_ERR_PARAM;
    m_volume = volume;
    if (d->audioOut)
        d->audioOut->setVolume(volume / 65535.0);
    return LUMO_OK;
}
