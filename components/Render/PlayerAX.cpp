#include "components/Render/PlayerAX.h"

#include "player/CLumoPlayer.h"

namespace Wyn {

PlayerAX::PlayerAX() : m_player(new CLumoPlayer) {}

PlayerAX::~PlayerAX()
{
    m_player->stop();
    m_player->close();
}

int PlayerAX::OpenStream()
{
    return m_player->openStream(CLumoPlayer::STREAM_AUTO);
}
int PlayerAX::OpenFile(const char* path)
{
    return m_player->openFile(path);
}

void PlayerAX::Close()
{
    m_player->stop();
    m_player->close();
}

bool PlayerAX::IsFile() const
{
    return m_player->isFile();
}
int PlayerAX::InputData(const uint8_t* data, int length)
{
    return m_player->inputData(data, length);
}
int PlayerAX::Play(QWidget* window)
{
    return m_player->play(window);
}
int PlayerAX::Stop()
{
    return m_player->stop();
}
int PlayerAX::Pause(bool on)
{
    return m_player->pause(on);
}
int PlayerAX::SetPlayDelay(int ms)
{
    return m_player->setPlayDelay(ms) == LUMO_OK ? 0 : -1;
}

int PlayerAX::PlayDelay() const
{
    return m_player->playDelay();
}

int PlayerAX::SetSpeed(float speed)
{
    return m_player->setSpeed(speed);
}
int PlayerAX::Step()
{
    return m_player->stepForward();
}
void PlayerAX::ResetBuffers()
{
    m_player->resetBuffers();
}
void PlayerAX::SetInputEnd()
{
    m_player->setInputEnd();
}
void PlayerAX::ClearInputEnd()
{
    m_player->clearInputEnd();
}
int PlayerAX::OpenSound()
{
    return m_player->openSound();
}
int PlayerAX::CloseSound()
{
    return m_player->closeSound();
}
int PlayerAX::SetVolume(int volume)
{
    return m_player->setVolume(volume);
}
int PlayerAX::GetVolume() const
{
    return m_player->volume();
}
double PlayerAX::PlayPos() const
{
    return m_player->playPos();
}
int PlayerAX::SetPlayPos(double pos)
{
    return m_player->setPlayPos(pos);
}
int64_t PlayerAX::PlayedMs() const
{
    return m_player->playedTimeMs();
}
int64_t PlayerAX::FrameWallTime() const
{
    return m_player->frameWallTime();
}
int PlayerAX::PictureSize(int* width, int* height) const
{
    return m_player->pictureSize(width, height);
}

int PlayerAX::Picture(uint8_t* buffer, int capacity, int* written, int type) const
{
    return m_player->getPicture(buffer, capacity, written, type);
}

int PlayerAX::Snapshot(const char* path, int type) const
{
    return m_player->snapshot(path, type);
}

int PlayerAX::GetPlayInfo2(int* value) const
{
    int v = 0;
    if (!value || m_player->queryPlayInfo(2, &v, sizeof v) != LUMO_OK)
        return -1;
    *value = v;
    return 0;
}

int PlayerAX::GetPlayInfo4(int* value) const
{
    int v = 0;
    if (!value || m_player->queryPlayInfo(4, &v, sizeof v) != LUMO_OK)
        return -1;
    *value = v;
    return 0;
}

} // namespace Wyn
