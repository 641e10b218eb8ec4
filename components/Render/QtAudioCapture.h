#pragma once
// Capture from the sound card through Qt Multimedia: 16-bit mono PCM at
// the asked rate, delivered in blocks of the asked length from the
// application's thread.
#include <memory>
#include <mutex>
#include <vector>

#include "components/Render/IRenderComponent.h"

class QAudioInput;
class QIODevice;

namespace Wyn {

class QtAudioCapture : public IAudioCaptureSource {
public:
    QtAudioCapture();
    ~QtAudioCapture() override;
    int Start(int sampleRate, int bits, int blockBytes, fAudioCaptureCallback deliver, void* user) override;
    void Stop() override;

private:
    void Read();

    std::mutex m_lock;
    QAudioInput* m_input = nullptr;
    QIODevice* m_device = nullptr;
    std::vector<char> m_pending;
    int m_block = 0;
    fAudioCaptureCallback m_deliver = nullptr;
    void* m_user = nullptr;
};

} // namespace Wyn
