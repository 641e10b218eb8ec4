#pragma once
// Sound output of one player through Qt Multimedia: 16-bit PCM blocks
// written from any thread, played on the application's thread.
#include <QByteArray>
#include <QObject>

class QAudioOutput;
class QIODevice;

namespace Lumo {

class AudioOut : public QObject {
    Q_OBJECT
public:
    AudioOut();
    ~AudioOut() override;

    // Any thread. Blocks that do not fit in the output buffer are dropped.
    void write(const QByteArray& pcm, int sampleRate, int channels);
    // 0.0 to 1.0; any thread.
    void setVolume(double volume);
    void stop();

private:
    void writeNow(const QByteArray& pcm, int sampleRate, int channels);

    QAudioOutput* m_output = nullptr;
    QIODevice* m_device = nullptr;
    int m_rate = 0, m_channels = 0;
    double m_volume = 1.0;
    bool m_warned = false;
};

} // namespace Lumo
