#pragma once
// Organisation documents large enough to be parsed in pieces, and what one
// whole parse of a text loads.
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "OrgFixture.h"
#include "model/ZqoParallel.h"

namespace largeorg {

using fixture::Save;
using Zqo::DGroupParser;

inline const char* kDecl = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

// One department holding every device, then the devices with an encoder
// unit of two channels each: about 1.2 MB for 3,000 devices, a little over
// what is split (fewer than about 2,700 are parsed whole).
inline std::string Device(int d)
{
    char b[1024];
    snprintf(
        b, sizeof(b),
        "\t\t<Device id=\"%d\" type=\"65538\" name=\"Camera %d\" ip=\"10.0.%d.%d\" port=\"8000\" status=\"1\" "
        "rights=\"11\">\n"
        "\t\t\t<UnitNodes type=\"1\" index=\"0\" channelnum=\"2\" subType=\"1\">\n"
        "\t\t\t\t<Channel id=\"%d$1$0$1\" name=\"Cam %d-1\" channelType=\"1\" cameraType=\"3\" latitude=\"31.%d\"/>\n"
        "\t\t\t\t<Channel id=\"%d$1$0$2\" name=\"Cam %d-2\" channelType=\"1\" multicastPort=\"%d\"/>\n"
        "\t\t\t</UnitNodes>\n\t\t</Device>\n",
        d, d, d / 256, d % 256, d, d, d, d, d, d);
    return b;
}

inline std::string Org(int devices, const std::string& insert = "", int insertAt = -1, const std::string& decl = kDecl)
{
    std::string s = decl + "<Organization>\n\t<Department coding=\"001\" name=\"HQ\">\n";
    for (int d = 0; d < devices; d += 7)
        s += "\t\t<Device id=\"" + std::to_string(1000 + d) + "\"/>\n";
    s += "\t</Department>\n\t<Devices MaxDevID=\"4000\">\n";
    for (int d = 0; d < devices; ++d) {
        if (d == insertAt)
            s += insert;
        s += Device(1000 + d);
    }
    s += "\t</Devices>\n\t<ChannelRight>\n\t\t<Right id=\"1007\" right=\"111\"/>\n"
         "\t\t<Right id=\"1008$1$0$2\" right=\"1\"/>\n\t</ChannelRight>\n</Organization>\n";
    return s;
}

// Holds loads to one thread while alive: the device pieces are then parsed
// and read one after the other.
struct OneThread {
    OneThread() { Zqo::SetLoadThreadLimit(1); }
    ~OneThread() { Zqo::SetLoadThreadLimit(0); }
};

// What one whole parse of the text gives (the file path never splits).
inline std::string WholeParse(const std::string& text, int* result = nullptr)
{
    std::string path = std::string(::testing::TempDir()) + "model_split_" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".xml";
    {
        std::ofstream f(path, std::ios::binary);
        f << text;
    }
    DGroupParser p;
    int r = p.LoadFile(path.c_str());
    std::remove(path.c_str());
    if (result)
        *result = r;
    return Save(p);
}

} // namespace largeorg
