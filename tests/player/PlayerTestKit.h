#pragma once
// Test media with a known picture (left half red, right half blue) and
// helpers to wait for and sample what a player drew.
#include <QColor>
#include <QImage>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace playertest {

// ffmpeg-made 320x240 25 fps H.264, one key frame a second, no B frames,
// in the given muxer ("h264", "mpegts", "vob"); cached in the media folder.
std::string Pattern(const std::string& muxer, double seconds = 2.0);
// A QApplication for widget tests (offscreen under CTest).
void EnsureApp();
std::vector<unsigned char> Bytes(const std::string& path);
// The whole frames of a bare stream file of libavcodec's codecId (Annex B
// H.264, MJPEG), as the stream parser hands them over.
std::vector<std::vector<uint8_t>> WholeFrames(const std::string& path, int codecId);

// Processes events until pred holds or ms pass.
bool WaitFor(const std::function<bool()>& pred, int ms = 10000);

bool Near(QColor a, QColor b, int tolerance = 48);
// Colour of the widget as drawn, at fractions of its width and height.
QColor Sample(QWidget* window, double fx, double fy);

// Threads of this process now.
int ProcessThreads();

// Saves a screenshot under tests/<folder>/screens/.
void SaveScreen(QWidget* window, const std::string& folder, const std::string& name);

} // namespace playertest
