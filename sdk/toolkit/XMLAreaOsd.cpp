// On-screen-display configuration documents of XMLArea.
#include "qbx/DCharsetConv.h"
#include "qbx/DXml.h"
#include "sdk/toolkit/ToolkitXml.h"
#include "sdk/toolkit/XMLArea.h"
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace PavoToolKit {

namespace pugi = qbx::pugi;

namespace {

const int kTextPage = 1;   // the control's text code page
const int kDevicePage = 4; // the devices' double-byte code page
const size_t kLineBytes = 34;
const size_t kLinesPerChannel = 6;

// Cut positions of the converted text: lines of at most 34 bytes that never
// split a two-byte character.
std::vector<size_t> CutLines(const unsigned char* text, size_t len)
{
    std::vector<size_t> cuts;
    size_t i = 0, c = 0;
    while (i < len) {
        if (text[i] > 0x7F) {
            if (c >= kLineBytes - 1) {
                cuts.push_back(i);
                c = 0;
            } else {
                i += 2;
                c += 2;
            }
        } else {
            if (c >= kLineBytes) {
                cuts.push_back(i);
                c = 0;
            } else {
                i += 1;
                c += 1;
            }
        }
    }
    if (cuts.empty() || cuts.back() != len)
        cuts.push_back(len);
    return cuts;
}

bool AppendText(pugi::xml_node parent, const char* name, const char* value)
{
    pugi::xml_node n = parent.append_child(name);
    return n && n.text().set(value);
}

bool AppendInt(pugi::xml_node parent, const char* name, int value)
{
    pugi::xml_node n = parent.append_child(name);
    return n && n.text().set(value);
}

} // namespace

int XMLArea::BuildDeviceOsdConfig(qbx::DStr deviceId, qbx::DStr text, char* buffer, int32_t size, int32_t* length)
{
    return BuildOsdConfig(deviceId, -1, text, buffer, size, length);
}

int XMLArea::BuildChannelOsdConfig(qbx::DStr deviceId, int32_t channel, qbx::DStr text, char* buffer, int32_t size,
                                   int32_t* length)
{
    return BuildOsdConfig(deviceId, channel < 0 ? 0 : channel, text, buffer, size, length);
}

int XMLArea::BuildOsdConfig(const qbx::DStr& deviceId, int32_t fixedChannel, const qbx::DStr& text, char* buffer,
                            int32_t size, int32_t* length)
{
    pugi::xml_document doc;
    AppendDeclaration(doc);
    pugi::xml_node device = doc.append_child("Config").append_child("Device");
    if (!device || !AppendText(device, "ID", deviceId.c_str()))
        return RET_NO_ELEMENT;

    qbx::DCharsetConv toDevice(1, 2);
    toDevice.SetCP(kTextPage, kDevicePage);
    char converted[1024] = {};
    int convertedLen = toDevice.Conv(text.c_str(), int(text.length()), converted, sizeof converted);
    size_t len = convertedLen > 0 ? size_t(convertedLen) : 0;
    std::vector<size_t> cuts = CutLines(reinterpret_cast<const unsigned char*>(converted), len);

    qbx::DCharsetConv toText(1, 2);
    toText.SetCP(kDevicePage, kTextPage);
    size_t channels = (cuts.size() + kLinesPerChannel - 1) / kLinesPerChannel;
    size_t line = 0;
    for (size_t k = 0; k < channels; ++k) {
        pugi::xml_node channel = device.append_child("Channel");
        int number = fixedChannel >= 0 ? fixedChannel + 1 : int(k) + 1;
        if (!channel || !AppendInt(channel, "ChannelNo", number))
            return RET_NO_ELEMENT;
        for (size_t j = 0; j < kLinesPerChannel && line < cuts.size(); ++j, ++line) {
            size_t from = line == 0 ? 0 : cuts[line - 1];
            char bytes[64] = {};
            std::memcpy(bytes, converted + from, std::min<size_t>(cuts[line] - from, sizeof bytes - 1));
            char name[128] = {};
            if (bytes[0])
                toText.Conv(bytes, -1, name, sizeof name);
            pugi::xml_node osd = channel.append_child("OSDInfo");
            if (!osd || !AppendInt(osd, "Index", int(j) + 2) || !AppendInt(osd, "FG", 0) || !AppendInt(osd, "BG", 0) ||
                !AppendInt(osd, "TOP", 0) || !AppendInt(osd, "Bottom", 0) || !AppendInt(osd, "Left", 0) ||
                !AppendInt(osd, "Right", 0) || !AppendInt(osd, "Preview", 1) || !AppendInt(osd, "Encode", 1) ||
                !AppendText(osd, "Name", name))
                return RET_NO_ELEMENT;
        }
    }
    PrintToBuffer(doc, buffer, size, length);
    return 0;
}

} // namespace PavoToolKit
