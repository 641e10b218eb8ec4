#pragma once
// Reader thread of the serial control keyboard: opens the port, reads and
// assembles 8-byte frames, drops repeated presses of continuous keys and
// hands each accepted frame to its owner by a queued signal.
#include <QByteArray>
#include <QThread>
#include <condition_variable>
#include <mutex>

namespace Wyn {

class QNKBCommunicate;

class QNKBDataComThread : public QThread {
    Q_OBJECT
public:
    static const int kFrameSize = 8;
    static const unsigned char kStartByte = 0x90;
    static const int kMaxFailedPasses = 100;

    // The owner is the parent; without one the thread does nothing.
    explicit QNKBDataComThread(QObject* parent);
    ~QNKBDataComThread() override;

    void SetCOMPort(int port);
    // Closes an open port under the handle lock; the handle becomes "closed".
    void ClosePort();
    // Wakes the reader out of its pause (after a stop request).
    void Wake();
    // Configures fd when it is still the open port; false otherwise.
    bool ConfigurePort(int fd);

    // Adds bytes read from the port to the frame buffer, skipping anything
    // before a start byte and sliding past a start byte whose frame fails its
    // checksum; true when at least one frame was completed.
    bool Assemble(const unsigned char* data, int n);
    static bool IsChecksumValid(const unsigned char* frame);
    static bool IsContinuousCommand(unsigned char command);

signals:
    void sgnOpenNKBSuccess(int handle);
    void sgnOpenNKBFailed();
    // One whole frame (8 bytes starting with 0x90, valid checksum).
    void sgnReadFileSuccess(QByteArray frame);
    void sgnReadFileFailed();

protected:
    void run() override;

private:
    enum { kHandleNone = -1, kHandleClosed = -2 };

    bool Stopping() const;
    // Waits ms unless the owner stops; false when stopping.
    bool Pause(int ms);
    void ReadPass();
    void OpenPass();
    void AcceptFrame();
    void CloseLocked();

    unsigned char m_lastCommand = 0;
    unsigned char m_lastKeyState = 0;
    short m_fill = 0;
    int m_currentPort = -1;
    int m_handle = kHandleNone;
    QNKBCommunicate* m_owner = nullptr;
    std::mutex m_handleLock;
    unsigned char m_frame[kFrameSize] = {};
    int m_failedPasses = 0;
    std::mutex m_portLock;
    int m_requestedPort = 0;
    std::mutex m_waitLock;
    std::condition_variable m_wake;
};

} // namespace Wyn
