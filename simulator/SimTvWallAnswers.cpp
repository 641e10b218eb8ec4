// TV walls of the simulated central server: the layout documents of the two
// walls of the wall list, the second with a combined screen of a splice
// controller (tasks and decoders are in SimTvWallTasks.cpp).
#include "simulator/SimTvWallAnswers.h"

#include <cstdio>
#include <string>

#include "protocol/CFLRawResponse.h"
#include "simulator/SimAnswerKit.h"
#include "simulator/SimAnswers.h"
#include "simulator/SimTvWallTasks.h"

namespace tolvasim {

namespace {

// Screens of a wall: id, name, place on the wall in percent (the 2 x 2 wall
// leaves a margin of 2 around its screens), and the windows of the first one.
struct WallScreen {
    int id;
    const char* name;
    int left, top, width, height;
};

const char* kDecoder = "1000003";
// The splice controller (device type 301) of the north site wall's combined screen.
const char* kSplicer = "1000045";

std::string ScreenText(int wall, const WallScreen& s, int seq, bool quad)
{
    const std::string decoder = SimTvWallScreenDecoder(wall, s.id, kDecoder);
    char head[512];
    std::snprintf(head, sizeof head,
                  "\t<screen id=\"%d\" type=\"0\" name=\"%s\" top=\"%d\" left=\"%d\" width=\"%d\" "
                  "height=\"%d\" code=\"%s\" unit=\"0\" seq=\"%d\" deviceType=\"0\" screenAlarmWall=\"0\" "
                  "screenSeq=\"%d\" sn=\"\"",
                  s.id, s.name, s.top, s.left, s.width, s.height, decoder.c_str(), seq, seq);
    std::string out = head;
    if (!quad)
        return out + "/>\n";
    out += ">\n";
    for (int i = 0; i < 4; ++i) {
        char sub[256];
        std::snprintf(sub, sizeof sub, "\t\t<SubTv id=\"%d\" top=\"%d\" left=\"%d\" width=\"%d\" height=\"%d\"/>\n", i,
                      s.top + (i / 2) * s.height / 2, s.left + (i % 2) * s.width / 2, s.width / 2, s.height / 2);
        out += sub;
    }
    return out + "\t</screen>\n";
}

// A combined screen of the splice controller over the given outputs, side by side.
std::string CombinedScreenText(const WallScreen& s, int outputs)
{
    char head[512];
    std::snprintf(head, sizeof head,
                  "\t<screen id=\"%d\" type=\"0\" name=\"%s\" top=\"%d\" left=\"%d\" width=\"%d\" "
                  "height=\"%d\" code=\"%s\" unit=\"0\" seq=\"0\" deviceType=\"3\" screenAlarmWall=\"0\" "
                  "screenSeq=\"0\" sn=\"\">\n",
                  s.id, s.name, s.top, s.left, s.width, s.height, kSplicer);
    std::string out = head;
    for (int i = 0; i < outputs; ++i) {
        char sub[256];
        std::snprintf(sub, sizeof sub,
                      "\t\t<screen id=\"%d\" type=\"0\" name=\"Output %d\" top=\"%d\" left=\"%d\" width=\"%d\" "
                      "height=\"%d\" code=\"%s\" unit=\"0\" seq=\"%d\" deviceType=\"0\"/>\n",
                      s.id * 10 + i, i + 1, s.top, s.left + i * s.width / outputs, s.width / outputs, s.height,
                      kSplicer, i);
        out += sub;
    }
    return out + "\t</screen>\n";
}

} // namespace

std::string SimTvWallLayout(int wallId)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
    if (wallId == 1) {
        const WallScreen screens[] = {{1, "Screen 1", 2, 2, 48, 48},
                                      {2, "Screen 2", 50, 2, 48, 48},
                                      {3, "Screen 3", 2, 50, 48, 48},
                                      {4, "Screen 4", 50, 50, 48, 48}};
        out += "<tvwall id=\"1\" name=\"Control Room Wall\" code=\"001001\" xmultiple=\"2\" ymultiple=\"2\" "
               "state=\"1\">\n";
        for (int i = 0; i < 4; ++i)
            out += ScreenText(1, screens[i], i, i == 0);
        return out + "</tvwall>\n";
    }
    if (wallId == 2) {
        const WallScreen screens[] = {{1, "Bay screen", 0, 0, 50, 50}, {2, "Gate screen", 50, 0, 50, 50}};
        out += "<tvwall id=\"2\" name=\"North Site Wall\" code=\"001002\" xmultiple=\"2\" ymultiple=\"1\" "
               "state=\"1\">\n";
        for (int i = 0; i < 2; ++i)
            out += ScreenText(2, screens[i], i, false);
        out += CombinedScreenText({3, "Yard screen", 0, 50, 100, 50}, 2);
        return out + "</tvwall>\n";
    }
    return std::string();
}

std::string SimTvWallLayoutFile(const CFLMessage& request)
{
    UrlHelper keys = keysOf(request);
    const std::string text = SimTvWallLayout(int(keys.getUInt("filename")));
    if (text.empty())
        return SimAnswers::status(request, 400, "Not Found");
    CFLRawResponse r(request.operation());
    copyIdentity(r, request, 200, "OK");
    return SimAnswers::encode(r, text, HTTP_CT_TEXT_XML);
}

} // namespace tolvasim
