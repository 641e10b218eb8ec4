#pragma once
// The player: takes a stream (pushed by the caller) or a file, splits it into
// frames with the stream parser, decodes video and sound with libavcodec on
// threads of its own and draws into a window through Qt.
//
// Input side -> bounded queue per decoder -> video work on the decode pool
// shared by every player / sound thread. The video work paces pictures by the
// stream's frame rate times the speed.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "player/DecodePool.h"

struct AVFrame;
class QWidget;
class QImage;
class QPainter;

namespace Lumo {
class AudioOut;
class FrameQueue;
struct MediaFrame;
struct PictureSlot;
} // namespace Lumo

// Results of the player's calls.
enum {
    LUMO_OK = 0,
    LUMO_ERR_STATE = -1, // not open, or the call does not fit the mode
    LUMO_ERR_PARAM = -2, // bad argument
    LUMO_ERR_OPEN = -3,  // file or parser could not be opened
    LUMO_ERR_NO_PICTURE = -4,
    LUMO_ERR_SAVE = -5,  // picture could not be written
    LUMO_ERR_BUFFER = -6 // caller's buffer too small
};

// Errors reported through the error callback while playing.
enum { LUMO_EVENT_DECODE_ERROR = 1, LUMO_EVENT_UNKNOWN_CODEC = 2, LUMO_EVENT_BAD_FRAME = 3 };

// queryPlayInfo kinds (each answers a 4-byte integer).
enum { LUMO_INFO_WIDTH = 1, LUMO_INFO_FRAME_RATE = 2, LUMO_INFO_HEIGHT = 3, LUMO_INFO_FRAME_VALUE = 4 };

enum { LUMO_PICTURE_BMP = 0, LUMO_PICTURE_JPEG = 1 };

// A decoded picture as the decoded-frame callback sees it (planar YUV 4:2:0
// for the usual codecs; format is libavutil's pixel format).
struct LumoFrameInfo {
    int width = 0;
    int height = 0;
    int format = 0;
    const uint8_t* plane[3] = {};
    int stride[3] = {};
    int64_t timestampMs = -1;
    int64_t frameNumber = 0;
};

typedef void (*LumoDecodeCallback)(const LumoFrameInfo* frame, void* user);
typedef void (*LumoFileEndCallback)(void* user);
typedef void (*LumoErrorCallback)(int event, void* user);
// Drawing hook after each painted picture: the port given at registration and
// the painter over the window (its device has the window's size).
typedef void (*LumoDrawCallback)(long port, QPainter* painter, void* user);
// Intelligent-video data frames: (buffer, data kind, length, real length, reserved, user).
typedef void (*LumoIvsCallback)(char* buffer, long kind, long length, long realLength, void* reserved, void* user);
// The video queue filled past three quarters (high 1) or drained below a
// quarter (high 0): a source that can wait should hold or go on.
typedef void (*LumoBufferLevelCallback)(int high, void* user);
// Decoded sound: 16-bit interleaved PCM.
typedef void (*LumoAudioCallback)(const int16_t* samples, int frames, int sampleRate, int channels, void* user);

class CLumoPlayer {
public:
    enum StreamMode { STREAM_AUTO = 0, STREAM_H264_ES = 1 };

    CLumoPlayer();
    ~CLumoPlayer();
    CLumoPlayer(const CLumoPlayer&) = delete;
    CLumoPlayer& operator=(const CLumoPlayer&) = delete;

    // Queue bounds of each decoder (before open).
    void setQueueLimits(size_t maxFrames, size_t maxBytes);
    // Frame threads of the video decoder for pictures of at least
    // kFrameThreadPixels (0 = libavcodec's choice); smaller pictures decode on
    // the video thread alone. Before open.
    static constexpr int kFrameThreadPixels = 1280 * 720;
    void setDecodeThreads(int threads);
    int decodeThreads() const;
    // The decoder threads a picture of this size gets with threads set.
    static int ThreadsForPicture(int threads, int width, int height);

    // Stream mode: the caller pushes data with inputData. STREAM_AUTO finds the
    // container (PS, TS, ...) by its magic; STREAM_H264_ES takes Annex B H.264.
    int openStream(int mode = STREAM_AUTO);
    // A file that starts with an Annex B start code is read as bare H.264.
    int openFile(const char* path);
    void close();
    bool isOpen() const;
    bool isFile() const { return m_isFile; }

    // Stream mode, any thread. LUMO_OK, or LUMO_ERR_STATE when not open.
    // Before the stream's first picture, a frame this brings out may be
    // decoded and shown on this thread before it returns, with the
    // callbacks that come with it.
    int inputData(const uint8_t* data, int length);
    // Stream mode: from now on the data are bare sound of this form (a talk's
    // voice), not a container; RAW_AUDIO_NONE goes back to containers.
    // AMR-NB comes in its storage format, one or more frames a block.
    enum RawAudio {
        RAW_AUDIO_NONE = 0,
        RAW_AUDIO_PCM16 = 1, // signed 16-bit little-endian
        RAW_AUDIO_PCM8 = 2,  // unsigned 8-bit
        RAW_AUDIO_ALAW = 3,
        RAW_AUDIO_MULAW = 4,
        RAW_AUDIO_AMR_NB = 5,
        RAW_AUDIO_G722 = 6,
        RAW_AUDIO_AAC = 7 // ADTS
    };
    int setRawAudio(int form, int sampleRate);
    // No more data will come: the rest plays out, then the file-end callback runs.
    void setInputEnd();
    void clearInputEnd();

    // Starts the decoder threads; draws into window when it is not null (GUI thread).
    int play(QWidget* window);
    int stop();
    int pause(bool on);
    bool isPaused() const { return m_paused; }
    // 1/16 to 16.
    int setSpeed(double speed);
    double speed() const;
    // Stream mode: each picture and sound block is held until delayMs after
    // its arrival (0 to kMaxPlayDelayMs; 0 plays as soon as decoded). The
    // first picture after opening or a flush is shown at once.
    static constexpr int kMaxPlayDelayMs = 10000;
    int setPlayDelay(int delayMs);
    int playDelay() const;
    // Shows the next picture and stays paused.
    int stepForward();
    // Drops queued data and decoder state; the next picture shown is from new data.
    void resetBuffers();

    int openSound();
    int closeSound();
    bool soundOpen() const { return m_sound; }
    // 0 to 65535.
    int setVolume(int volume);
    int volume() const { return m_volume; }

    // File mode: position as a fraction of the file (0.0 to 1.0). An exact
    // seek draws the picture at pos first: decoding starts at the key frame
    // before it and the pictures between are not shown. A key-frame seek
    // draws the first key frame read from pos on (quicker, for coarse moves).
    enum SeekMode { SEEK_EXACT = 0, SEEK_KEY_FRAME = 1 };
    double playPos() const;
    int setPlayPos(double pos, int mode = SEEK_EXACT);
    // Milliseconds of stream played since the first picture.
    int64_t playedTimeMs() const;
    // Seconds since 1970 carried by the current picture, 0 when the stream has none.
    int64_t frameWallTime() const;

    int pictureSize(int* width, int* height) const;
    // The current picture at its own size.
    QImage currentPicture() const;
    int snapshot(const char* path, int type) const;
    int getPicture(uint8_t* buffer, int capacity, int* written, int type) const;

    int queryPlayInfo(int kind, void* buffer, int length) const;

    void setDecodeCallBack(LumoDecodeCallback callback, void* user);
    void setFileEndCallBack(LumoFileEndCallback callback, void* user);
    void setErrorCallBack(LumoErrorCallback callback, void* user);
    void registerDrawFun(long port, LumoDrawCallback callback, void* user);
    void setIVSCallBack(LumoIvsCallback callback, void* user);
    void setAudioCallBack(LumoAudioCallback callback, void* user);
    void setBufferLevelCallBack(LumoBufferLevelCallback callback, void* user);

    struct Stats {
        unsigned long long framesIn = 0;
        unsigned long long framesDecoded = 0;
        unsigned long long framesDrawn = 0;
        unsigned long long framesDropped = 0;
        unsigned long long decodeErrors = 0;
        unsigned long long paints = 0;
        bool videoHeld = false; // the video thread waits in a pause: nothing more is shown until it ends
    };
    Stats stats() const;

private:
    struct Impl;
    uint64_t currentGeneration() const;
    void takeFrames(bool wait, uint64_t generation);
    void readyDecoder(uint64_t generation);
    bool openEsParser();
    int parseEs(const uint8_t* data, int length, bool wait, uint64_t generation);
    void readEsChunk(const uint8_t* data, size_t n, bool fresh, uint64_t generation, bool wait);
    void readStep(bool wait);
    void endOfFile(uint64_t generation);
    void pushRawAudio(const uint8_t* data, int length);
    void pushFrame(Lumo::MediaFrame&& frame, bool wait);
    void queueFrame(Lumo::MediaFrame&& frame, bool wait);
    void finishSeek(bool wait);
    void readerLoop();
    struct VideoWork;
    void takePicture(VideoWork& work, AVFrame* picture);
    int decoderThreads(VideoWork& work, const Lumo::MediaFrame& frame, int codec, bool* sized);
    bool showPicture(VideoWork& work, Lumo::DecodePool::Next& wait);
    Lumo::DecodePool::Next videoSlice();
    void wakeVideo();
    void decodeFirstHere();
    void audioLoop();
    void startThreads();
    void startAudioThread();
    void stopThreads();
    void report(int event);

    std::unique_ptr<Impl> d;
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_sound{false};
    std::atomic<int> m_volume{65535};
    bool m_isFile = false;
};
