#include "PlayerTestKit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>

#include <fstream>
#include <sstream>
#include <sys/stat.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include "MediaFixture.h"

namespace playertest {

std::string Pattern(const std::string& muxer, double seconds)
{
    const std::string ext = muxer == "h264" ? "h264" : muxer == "mpegts" ? "ts" : "mpg";
    std::ostringstream name;
    name << "pattern_" << seconds << "s." << ext;
    const std::string path = media::CacheDir() + "/" + name.str();
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && st.st_size > 0)
        return path;
    std::ostringstream src;
    src << "color=c=red:s=320x240:r=25:d=" << seconds << ",drawbox=x=160:y=0:w=160:h=240:color=blue:t=fill";
    const std::string tmp = path + ".part";
    const int rc =
        media::Run({"ffmpeg",  "-nostdin", "-y", "-loglevel", "error", "-f",       "lavfi",   "-i", src.str(), "-c:v",
                    "libx264", "-g",       "25", "-bf",       "0",     "-pix_fmt", "yuv420p", "-f", muxer,     tmp});
    if (rc != 0 || rename(tmp.c_str(), path.c_str()) != 0)
        return "";
    return path;
}

void EnsureApp()
{
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

std::vector<unsigned char> Bytes(const std::string& path)
{
    return media::ReadFile(path);
}

std::vector<std::vector<uint8_t>> WholeFrames(const std::string& path, int codecId)
{
    std::vector<std::vector<uint8_t>> frames;
    std::vector<unsigned char> bytes = media::ReadFile(path);
    const AVCodec* codec = avcodec_find_decoder(AVCodecID(codecId));
    AVCodecParserContext* parser = av_parser_init(codecId);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    bytes.resize(bytes.size() + AV_INPUT_BUFFER_PADDING_SIZE, 0);
    const int size = int(bytes.size() - AV_INPUT_BUFFER_PADDING_SIZE);
    for (int off = 0; off <= size;) {
        uint8_t* out = nullptr;
        int outSize = 0;
        const int used = av_parser_parse2(parser, ctx, &out, &outSize, bytes.data() + off, size - off, AV_NOPTS_VALUE,
                                          AV_NOPTS_VALUE, 0);
        if (outSize > 0)
            frames.emplace_back(out, out + outSize);
        if (off == size)
            break;
        off += used;
    }
    av_parser_close(parser);
    avcodec_free_context(&ctx);
    return frames;
}

bool WaitFor(const std::function<bool()>& pred, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return true;
}

bool Near(QColor a, QColor b, int tolerance)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

QColor Sample(QWidget* window, double fx, double fy)
{
    const QImage shot = window->grab().toImage();
    return shot.pixelColor(int(fx * (shot.width() - 1)), int(fy * (shot.height() - 1)));
}

void SaveScreen(QWidget* window, const std::string& folder, const std::string& name)
{
    const QString dir = QString::fromStdString(folder + "/screens");
    QDir().mkpath(dir);
    window->grab().save(dir + "/" + QString::fromStdString(name) + ".png");
}

int ProcessThreads()
{
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, 8, "Threads:") == 0)
            return std::stoi(line.substr(8));
    return -1;
}

} // namespace playertest
