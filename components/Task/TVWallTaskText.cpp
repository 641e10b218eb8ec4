#include "components/Task/TVWallTaskText.h"

#include "qbx/DXml.h"

namespace Wyn {

namespace {

void WriteChannel(pugi::xml_node parent, const TVWallChannel_Info& c)
{
    pugi::xml_node n = parent.append_child("Channel");
    n.append_attribute("id") = c.id;
    n.append_attribute("subStream") = c.subStream;
    n.append_attribute("timeSpan") = unsigned(c.timeSpan);
    n.append_attribute("presetPos") = c.presetPos;
    n.append_attribute("deviceId") = c.deviceId;
    n.append_attribute("no") = c.no;
    n.append_attribute("devType") = c.devType;
    n.append_attribute("alarmType") = c.alarmType;
    n.append_attribute("manufacturerType") = c.manufacturerType;
    n.append_attribute("trackID") = c.trackID;
    n.append_attribute("OsdText") = c.OsdText;
    n.append_attribute("enableOsd") = c.enableOsd;
    n.append_attribute("connType") = c.connType;
    n.append_attribute("patrolMode") = c.patrolMode;
    n.append_attribute("fishFitMode") = c.fishFitMode;
    n.append_attribute("fishShowMode") = c.fishShowMode;
    n.append_attribute("groupId") = c.groupId;
}

void WriteWindow(pugi::xml_node parent, const TVWallSubTv_Info& w)
{
    TVWallSubTv_t info;
    w.GetInfo(info);
    pugi::xml_node n = parent.append_child("SubTv");
    n.append_attribute("id") = w.GetId();
    n.append_attribute("left") = double(info.left);
    n.append_attribute("top") = double(info.top);
    n.append_attribute("width") = double(info.width);
    n.append_attribute("height") = double(info.height);
    n.append_attribute("name") = info.name.c_str();
    n.append_attribute("zorder") = info.zorder;
    n.append_attribute("isAlarm") = info.isAlarm;
    n.append_attribute("isHighLight") = info.isHighLight;
    n.append_attribute("isOpenAudio") = info.isOpenAudio;
    for (const TVWallChannel_Info& c : w.Channels())
        WriteChannel(n, c);
}

void WriteScreen(pugi::xml_node parent, int position, const TVWallTaskScreen& s)
{
    const TVWallTaskScreen_t& i = s.info;
    pugi::xml_node n = parent.append_child("Screen");
    n.append_attribute("wndNo") = position;
    n.append_attribute("decodeId") = i.decodeId.substr(0, 63).c_str();
    n.append_attribute("tvIdx") = i.tvIdx;
    n.append_attribute("splitNum") = i.splitNum;
    n.append_attribute("visitorMode") = i.visitorMode;
    n.append_attribute("screenId") = i.screenId;
    n.append_attribute("screenMode") = i.screenMode;
    n.append_attribute("isCombined") = i.isCombined;
    n.append_attribute("name") = i.name.substr(0, 127).c_str();
    n.append_attribute("left") = double(i.left);
    n.append_attribute("top") = double(i.top);
    n.append_attribute("width") = double(i.width);
    n.append_attribute("height") = double(i.height);
    n.append_attribute("screenAlarmWall") = i.screenAlarmWall;
    n.append_attribute("screenSeq") = i.screenSeq;
    for (const TVWallSubTv_Info& w : s.windows)
        WriteWindow(n, w);
}

} // namespace

std::string TVWallTaskTextForDecoder(const TVWallTask& task, const std::string& decoderId)
{
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("TVWallScheme");
    pugi::xml_node t = root.append_child("Tasks").append_child("Task");
    t.append_attribute("id") = task.id;
    t.append_attribute("name") = task.name.substr(0, 63).c_str();
    t.append_attribute("screen") = int(task.screens.size());
    t.append_attribute("tvWallCfgId") = task.tvWallCfgId;
    t.append_attribute("desc") = task.desc.substr(0, 255).c_str();
    t.append_attribute("isOnlineSend") = false;
    t.append_attribute("isAlarmTime") = 0;
    t.append_attribute("prefTime") = 0;
    t.append_attribute("recordType") = 0;
    t.append_attribute("taskType") = 0;
    for (size_t i = 0; i < task.screens.size(); ++i)
        if (!task.screens[i].info.decodeId.empty() && task.screens[i].info.decodeId == decoderId)
            WriteScreen(t, int(i), task.screens[i]);
    pugi::xml_string_writer w;
    doc.save(w, "\t", pugi::format_default, pugi::encoding_utf8);
    return w.result;
}

} // namespace Wyn
