// A recording whose stream says it carries MPEG-TS (the container's payload
// item 0x92, kind 3): the file ends in ".ts", holds the transport stream
// byte for byte, ffprobe reads it as H.264 352 x 288 of 10 s, and a file
// port of the player shows its picture.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QThread>
#include <cstdio>
#include <dirent.h>
#include <fstream>
#include <sstream>

#include "../picaccess/TempDir.h"
#include "player/CLumoPlayer.h"
#include "components/picaccess/CDBHandler.h"
#include "components/recordaccess/CRecordAccess.h"
#include "fakes/DeviceInfoFake.h"

using namespace Wyn;

namespace {

typedef std::vector<uint8_t> Bytes;

class Directory : public DeviceInfoFake {
public:
    int GetChnlBaseInfo(const char*, ChannelInfo* out) override
    {
        out->strName = "Roof North";
        out->strDeviceId = "1000001";
        return 0;
    }
    int GetChnlDeviceInfo(const char*, DeviceInfo* out) override
    {
        out->strName = "HQ Roof Encoder";
        return 0;
    }
};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Shell(const std::string& command)
{
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        if (pclose(p) != 0)
            out = "failed: " + out;
    }
    return out;
}

void Put32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// One data frame of the device container: 24-byte header, the extension
// area (item 0x94, then 0x92 with payload kind 3 and no payload header),
// the body, and the "zvav" trailer with the length again.
Bytes DataFrame(uint32_t seq, const char* body, size_t length)
{
    const Bytes ext = {0x94, 7, 9, 0, 0x92, 0, 3, 0, 0, 0, 0, 0};
    const uint32_t total = uint32_t(24 + ext.size() + length + 8);
    Bytes b(24, 0);
    b[0] = 'Z';
    b[1] = 'V';
    b[2] = 'A';
    b[3] = 'V';
    b[4] = 0xF1;
    b[5] = 8;
    Put32(b, 8, seq);
    Put32(b, 12, total);
    b[22] = uint8_t(ext.size());
    unsigned sum = 0;
    for (int i = 0; i < 23; ++i)
        sum += b[size_t(i)];
    b[23] = uint8_t(sum);
    b.insert(b.end(), ext.begin(), ext.end());
    b.insert(b.end(), body, body + length);
    const char tag[] = "zvav";
    b.insert(b.end(), tag, tag + 4);
    b.resize(b.size() + 4);
    Put32(b, b.size() - 4, total);
    return b;
}

} // namespace

TEST(RecordFormats, AWrappedTransportStreamBecomesATsFileThatPlays)
{
    TempDir dir;
    const std::string source = dir.Path("source.ts");
    // Ten seconds of a plain colour, H.264 in MPEG-TS.
    ASSERT_EQ(Shell("ffmpeg -nostdin -loglevel error -y -f lavfi -i color=c=0x2060e0:size=352x288:rate=25 -t 10 "
                    "-c:v libx264 -g 25 -pix_fmt yuv420p -f mpegts '" +
                    source + "' && echo made"),
              "made\n");
    const std::string ts = ReadFile(source);
    ASSERT_GT(ts.size(), 188u * 10);

    CDBHandler db;
    ASSERT_EQ(db.Open(dir.Path("LocalRes/").c_str(), "srv", nullptr), 0);
    Directory devices;
    auto* rec = new CRecordAccess;
    rec->SetDBHandler(&db);
    ASSERT_EQ(rec->SetDevInfo(&devices), 0);
    const std::string folder = dir.Path("Record/");
    const int id = rec->CreateRecordSession(7, "1000001$1$0$0", folder.c_str(), -1, 1, 0);
    ASSERT_GT(id, 0);
    ASSERT_EQ(rec->StartRecordSession(id), 0);
    uint32_t seq = 1;
    for (size_t at = 0; at < ts.size(); at += 188 * 20) {
        const Bytes frame = DataFrame(seq++, ts.data() + at, std::min<size_t>(188 * 20, ts.size() - at));
        rec->GetDataCallback()(7, 0, nullptr, 0, frame.data(), int(frame.size()),
                               static_cast<IRecordAccessComponent*>(rec));
    }
    Record_Status_t status;
    QElapsedTimer t;
    t.start();
    while (rec->GetRecordSession(id, &status) == 0 && status.bytesWritten < int64_t(ts.size()) && t.elapsed() < 30000)
        QThread::msleep(20);
    ASSERT_EQ(rec->StopRecordSession(id), 0);

    std::vector<std::string> files;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                files.push_back(e->d_name);
        closedir(d);
    }
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0];
    EXPECT_EQ(name.substr(name.size() - 3), ".ts") << name;
    const std::string file = folder + name;
    EXPECT_TRUE(ReadFile(file) == ts) << "the recording differs from the stream's transport stream";

    ResQueryCondition q;
    q.nEndTime = INT64_MAX;
    q.ids = {"1000001$1$0$0"};
    RecordInfoSet rows;
    rec->QueryRecordInfo(&q, &rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_STREQ(rows[0].szFileName, name.c_str());
    EXPECT_EQ(rows[0].nLenth, int64_t(ts.size()));

    const std::string probe = Shell("ffprobe -v error -select_streams v:0 -show_entries "
                                    "stream=codec_name,width,height:format=duration -of default=noprint_wrappers=1 '" +
                                    file + "'");
    EXPECT_NE(probe.find("codec_name=h264"), std::string::npos) << probe;
    EXPECT_NE(probe.find("width=352"), std::string::npos) << probe;
    EXPECT_NE(probe.find("height=288"), std::string::npos) << probe;
    const size_t at = probe.find("duration=");
    ASSERT_NE(at, std::string::npos) << probe;
    EXPECT_NEAR(std::atof(probe.c_str() + at + 9), 10.0, 1.0) << probe;

    // A file port of the player decodes it with the source's colour.
    CLumoPlayer player;
    ASSERT_EQ(player.openFile(file.c_str()), LUMO_OK);
    ASSERT_EQ(player.play(nullptr), LUMO_OK);
    QImage picture;
    t.restart();
    while (picture.isNull() && t.elapsed() < 30000) {
        QThread::msleep(50);
        picture = player.currentPicture();
    }
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(352, 288));
    const QColor c = picture.pixelColor(176, 144);
    EXPECT_NEAR(c.red(), 0x20, 16);
    EXPECT_NEAR(c.green(), 0x60, 16);
    EXPECT_NEAR(c.blue(), 0xe0, 16);
    player.stop();
    player.close();

    rec->Shutdown();
    rec->release();
}

// A live stream of plain MPEG-TS joined in the middle of a group of pictures
// (as a recording started on a playing window is): the file begins at a key
// frame with the stream's parameter sets, so every picture in it decodes.
TEST(RecordFormats, ARecordingJoinedMidStreamBeginsAtAKeyFrame)
{
    TempDir dir;
    const std::string source = dir.Path("source.ts");
    // Four seconds of a moving test picture, a key frame every second.
    ASSERT_EQ(Shell("ffmpeg -nostdin -loglevel error -y -f lavfi -i testsrc=size=352x288:rate=25 -t 4 "
                    "-c:v libx264 -g 25 -bf 0 -pix_fmt yuv420p -f mpegts '" +
                    source + "' && echo made"),
              "made\n");
    const std::string ts = ReadFile(source);
    CDBHandler db;
    ASSERT_EQ(db.Open(dir.Path("LocalRes/").c_str(), "srv", nullptr), 0);
    Directory devices;
    auto* rec = new CRecordAccess;
    rec->SetDBHandler(&db);
    ASSERT_EQ(rec->SetDevInfo(&devices), 0);
    const std::string folder = dir.Path("Record/");
    const int id = rec->CreateRecordSession(7, "1000001$1$0$0", folder.c_str(), -1, 1, 0);
    ASSERT_GT(id, 0);
    ASSERT_EQ(rec->StartRecordSession(id), 0);
    // Joined at about 0.4 s, past the first key frame, in chunks of seven packets as RTP carries them.
    const size_t from = (ts.size() / 10) / 188 * 188;
    for (size_t at = from; at < ts.size(); at += 188 * 7) {
        const size_t n = std::min<size_t>(188 * 7, ts.size() - at);
        rec->GetDataCallback()(7, 0, nullptr, 0, reinterpret_cast<const unsigned char*>(ts.data() + at), int(n),
                               static_cast<IRecordAccessComponent*>(rec));
    }
    Record_Status_t status;
    QElapsedTimer t;
    t.start();
    int64_t last = -1;
    while (rec->GetRecordSession(id, &status) == 0 && status.bytesWritten != last && t.elapsed() < 30000) {
        last = status.bytesWritten;
        QThread::msleep(300);
    }
    ASSERT_EQ(rec->StopRecordSession(id), 0);
    std::vector<std::string> files;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (e->d_name[0] != '.')
                files.push_back(e->d_name);
        closedir(d);
    }
    ASSERT_EQ(files.size(), 1u);
    const std::string file = folder + files[0];
    // ffmpeg decodes the whole file without a complaint, and its first picture is a key frame.
    EXPECT_EQ(Shell("ffmpeg -nostdin -v error -i '" + file + "' -f null - 2>&1"), "");
    const std::string first = Shell("ffprobe -v error -select_streams v:0 -read_intervals %+#1 -show_entries "
                                    "frame=key_frame,pict_type -of default=noprint_wrappers=1 '" +
                                    file + "'");
    EXPECT_NE(first.find("key_frame=1"), std::string::npos) << first;
    const std::string count = Shell("ffprobe -v error -count_frames -select_streams v:0 -show_entries "
                                    "stream=nb_read_frames -of default=noprint_wrappers=1 '" +
                                    file + "'");
    const size_t at = count.find("nb_read_frames=");
    ASSERT_NE(at, std::string::npos) << count;
    // From the second key frame (1 s) on: three seconds of pictures.
    EXPECT_NEAR(std::atoi(count.c_str() + at + 15), 75, 3) << count;
    rec->Shutdown();
    rec->release();
}

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
