#pragma once
// The player's state, shared by the files that make up CLumoPlayer: the input
// side, the decoding, the picture path and the sound.
#include <QImage>
#include <QPointer>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include "player/AvDecoder.h"
#include "player/BandConverter.h"
#include "player/CLumoPlayer.h"
#include "player/DecodePool.h"
#include "player/ExactSeek.h"
#include "player/FrameQueue.h"
#include "player/LoopThread.h"
#include "player/MediaFrame.h"

// The video work of one player between its start and stop, run slice by
// slice on the shared decode pool.
struct CLumoPlayer::VideoWork {
    using Clock = std::chrono::steady_clock;

    // Packets are numbered in their timestamps, so a picture (which frame
    // threads hand out some packets later) finds the place and times of its own.
    struct Sent {
        int64_t timestampMs = -1, wallTime = 0, fileOffset = -1;
    };
    // A decoded picture waiting for its time (or for a pause to end).
    struct Picture {
        AVFrame* frame = nullptr;
        Sent own;
        int rate = 25;
        Clock::time_point arrival{};
        bool delayed = false; // its play delay is over
        bool paced = false;   // its time is set
        Clock::time_point due{};
        QImage converted; // converted while it was decoded, when it was
    };

    VideoWork() { decoder.setBands(&bands); }

    Lumo::BandConverter bands; // before the decoder, which hands it bands
    Lumo::AvDecoder decoder;
    Lumo::PictureSizeProbe probe;
    uint64_t generation = 0;
    bool needKey = true;
    bool shownOne = false; // since the last flush: the first picture is shown at once
    bool endDue = false;   // the file-end callback runs once the pictures before it are shown
    int unknownCodec = -1;
    Clock::time_point due = Clock::now();
    Lumo::MediaFrame frame;
    std::array<Sent, 64> sent;
    int64_t packets = 0, lastPreroll = -1;
    std::deque<Picture> pictures;
    // The window's keeps seen last, and pictures shown since one was kept.
    unsigned long long keeps = 0;
    int steady = 0;

    ~VideoWork() { dropPictures(); }
    void dropPictures()
    {
        for (Picture& p : pictures)
            av_frame_free(&p.frame);
        pictures.clear();
    }
    // After a flush (start, seek, reset): nothing decoded before counts.
    void restart(uint64_t g)
    {
        generation = g;
        decoder.flush();
        needKey = true;
        shownOne = false;
        endDue = false;
        dropPictures();
    }
};

struct CLumoPlayer::Impl {
    std::mutex mutex; // state below, guarded
    std::condition_variable changed;
    bool open = false;
    bool running = false;
    bool stopping = false;
    int mode = STREAM_AUTO;
    double speed = 1.0;
    int delayMs = 0;
    int steps = 0;
    std::atomic<bool> held{false}; // the video thread waits in a pause (set under mutex, read without)
    uint64_t generation = 0;

    std::mutex inputMutex; // parser handles
    int sp = -1;
    AVCodecParserContext* esParser = nullptr;
    AVCodecContext* esContext = nullptr;
    std::vector<uint8_t> esInput; // the parser's input with its zeroed tail
    // Bare H.264 files: pictures handed out and bytes read since the last
    // seek, and the picture count the seek started from, for timestamps.
    int64_t esFrames = 0;
    int64_t esBase = 0;
    int64_t esBytes = 0;
    int64_t esTotalFrames = 0, esTotalBytes = 0;
    int rawCodec = 0; // bare sound: its libavcodec codec, 0 for containers
    int rawRate = 0;

    size_t maxFrames = 200;
    size_t maxBytes = 8u << 20;
    int threads = 2;
    std::unique_ptr<Lumo::FrameQueue> video, audio;
    Lumo::LoopThread reader, audioThread;
    // The video work on the decode pool while running.
    std::mutex jobMutex;
    Lumo::DecodePool::JobRef job;
    std::unique_ptr<VideoWork> work;
    // The video work waits for the time of a picture in hand: frames queued
    // meanwhile are decoded after it is shown, so they need not wake it.
    std::atomic<bool> pictureWaits{false};
    // Until a stream's first picture is shown, video frames queued are
    // decoded by the thread that put them in, at the end of its input call,
    // when the decode pool is idle: a worker's wake would only put the
    // picture off. Frames queued meanwhile wake no worker.
    std::atomic<bool> decodeHere{false};
    bool queuedHere = false; // under inputMutex: such a frame was queued
    // Meanwhile the start of the video frame being gathered, once it shows
    // its sequence header, readies the decoder before the frame is whole.
    bool readied = false;   // under inputMutex: for the frame being gathered
    Lumo::MediaFrame ready; // under mutex: taken by the video work (empty: none)

    // File mode.
    std::string path;
    int64_t fileSize = 0;
    std::atomic<int64_t> seekTo{-1};
    std::atomic<bool> seekExact{true};
    std::atomic<int64_t> readOffset{0};
    std::atomic<bool> inputDone{false};
    bool endReported = false;
    // Under inputMutex: the open file, the read buffer and the generation read last.
    FILE* file = nullptr;
    std::vector<uint8_t> chunk;
    uint64_t readGeneration = 0;
    // Under inputMutex: the seek in progress.
    Lumo::ExactSeek exact;
    bool seekRetry = false;
    // Video frames queued after the seek's picture; -2 before a key-frame
    // seek's key frame, -1 once the picture is shown.
    std::atomic<int> afterSeek{-1};
    uint64_t shownGeneration = 0; // under mutex: the last generation a picture was shown of

    // Picture state.
    mutable std::mutex pictureMutex;
    AVFrame* last = nullptr;
    int64_t firstTimestamp = -1;
    int64_t lastTimestamp = -1;
    int64_t wallTime = 0;
    int64_t shownOffset = -1;
    int frameRate = 0;
    int64_t frameNumber = 0;
    int64_t shownSinceReset = 0; // pictures shown since the open or the last buffer reset

    std::shared_ptr<Lumo::PictureSlot> slot;
    QPointer<QWidget> surface;
    Lumo::AudioOut* audioOut = nullptr;

    std::mutex callbackMutex;
    LumoDecodeCallback decodeCb = nullptr;
    void* decodeUser = nullptr;
    LumoFileEndCallback endCb = nullptr;
    void* endUser = nullptr;
    LumoErrorCallback errorCb = nullptr;
    void* errorUser = nullptr;
    LumoDrawCallback drawCb = nullptr;
    void* drawUser = nullptr;
    long drawPort = 0;
    LumoIvsCallback ivsCb = nullptr;
    LumoBufferLevelCallback levelCb = nullptr;
    void* levelUser = nullptr;
    void* ivsUser = nullptr;
    LumoAudioCallback audioCb = nullptr;
    void* audioUser = nullptr;

    std::atomic<unsigned long long> framesIn{0}, decoded{0}, drawn{0}, errors{0};
};
