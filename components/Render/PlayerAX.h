#pragma once
// The player of one render port: a CLumoPlayer fed with stream data or
// reading a file, drawing into the port's window.
#include <cstdint>
#include <memory>
#include <string>

class CLumoPlayer;
class QWidget;

namespace Wyn {

class PlayerAX {
public:
    PlayerAX();
    ~PlayerAX();
    PlayerAX(const PlayerAX&) = delete;
    PlayerAX& operator=(const PlayerAX&) = delete;

    // Stream input (data come through InputData); 0 or the player's result.
    int OpenStream();
    int OpenFile(const char* path);
    void Close();
    bool IsFile() const;
    int InputData(const uint8_t* data, int length);
    int Play(QWidget* window);
    int Stop();
    int Pause(bool on);
    int SetSpeed(float speed);
    // Stream mode: hold pictures this long after they arrive; 0 or -1.
    int SetPlayDelay(int ms);
    int PlayDelay() const;
    int Step();
    void ResetBuffers();
    void SetInputEnd();
    void ClearInputEnd();

    int OpenSound();
    int CloseSound();
    int SetVolume(int volume);
    int GetVolume() const;

    double PlayPos() const;
    int SetPlayPos(double pos);
    int64_t PlayedMs() const;
    int64_t FrameWallTime() const;

    int PictureSize(int* width, int* height) const;
    int Picture(uint8_t* buffer, int capacity, int* written, int type) const;
    int Snapshot(const char* path, int type) const;

    // 4-byte play information of kind 2 and kind 4: 0, or -1 on failure
    // (value untouched).
    int GetPlayInfo2(int* value) const;
    int GetPlayInfo4(int* value) const;

    CLumoPlayer* Player() const { return m_player.get(); }

private:
    std::unique_ptr<CLumoPlayer> m_player;
};

} // namespace Wyn
