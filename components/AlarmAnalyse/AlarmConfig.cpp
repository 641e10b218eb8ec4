#include "components/AlarmAnalyse/AlarmConfig.h"

#include <cstring>

#include "components/AlarmAnalyse/XmlFields.h"

namespace {

namespace pugi = qbx::pugi;
using alarmxml::ToInt32;

void SetInt(pugi::xml_node e, const char* name, int32_t v)
{
    e.append_attribute(name).set_value(int(v));
}

void SetFlag(pugi::xml_node parent, const char* name, bool on)
{
    SetInt(parent.append_child(name), "value", on ? 1 : 0);
}

bool Has(pugi::xml_node e, const char* name)
{
    return bool(e.attribute(name));
}

// The flag or number of "value"; false when the attribute is missing.
bool ReadValue(pugi::xml_node e, int32_t& v)
{
    pugi::xml_attribute a = e.attribute("value");
    if (!a)
        return false;
    v = ToInt32(a.value());
    return true;
}

} // namespace

int AlarmConfig::SaveBuffer(char* buffer, unsigned capacity, int& length) const
{
    if (!buffer)
        return 2;
    pugi::xml_document doc;
    alarmxml::AddDeclaration(doc, "Version", "Encoding", "UTF-8");
    pugi::xml_node root = doc.append_child("AlarmConfig");
    pugi::xml_node notice = root.append_child("Notice");
    for (const auto& n : notices) {
        pugi::xml_node e = notice.append_child("AlarmType");
        SetInt(e, "id", n.first);
        e.append_attribute("name") = n.second.name.c_str();
        e.append_attribute("file") = n.second.file.c_str();
    }
    pugi::xml_node other = root.append_child("Other");
    SetFlag(other, "PlaySoundLoop", playSoundLoop);
    SetInt(other.append_child("LoopCount"), "value", loopCount);
    SetFlag(other, "AlarmAlwaysFlash", alarmAlwaysFlash);
    SetFlag(other, "AutoShowPic", autoShowPic);
    pugi::xml_node tp = other.append_child("TimePeriod");
    SetInt(tp, "defaultlevel", defaultLevel);
    SetInt(tp, "divide", divide);
    for (const AlarmConfigPeriod& p : levelPeriods) {
        pugi::xml_node e = tp.append_child("Period");
        SetInt(e, "beginhour", p.beginHour);
        SetInt(e, "beginmin", p.beginMinute);
        SetInt(e, "beginsec", p.beginSecond);
        SetInt(e, "endhour", p.endHour);
        SetInt(e, "endmin", p.endMinute);
        SetInt(e, "endsec", p.endSecond);
        SetInt(e, "level", p.level);
    }
    pugi::xml_node actions = root.append_child("LinkAction");
    for (const auto& rule : linkActions) {
        if (rule.second.empty())
            continue;
        pugi::xml_node r = actions.append_child("Action");
        SetInt(r, "ruleID", rule.first);
        for (const ActionLinkItem& i : rule.second) {
            pugi::xml_node c = r.append_child("Content");
            c.append_attribute("deviceid") = i.deviceId.c_str();
            SetInt(c, "staytime", i.stayTime);
            SetInt(c, "autoopen", i.autoOpen);
            c.append_attribute("devicename") = i.deviceName.c_str();
        }
    }
    pugi::xml_node videos = root.append_child("LinkVideo");
    for (const auto& rule : linkVideos) {
        if (rule.second.empty())
            continue;
        pugi::xml_node r = videos.append_child("Video");
        SetInt(r, "ruleID", rule.first);
        for (const VideoLinkItem& i : rule.second) {
            pugi::xml_node c = r.append_child("Content");
            c.append_attribute("deviceid") = i.deviceId.c_str();
            SetInt(c, "staytime", i.stayTime);
            SetInt(c, "prepoint", i.prePoint);
            c.append_attribute("devicename") = i.deviceName.c_str();
        }
    }
    return alarmxml::PrintInto(doc, buffer, capacity, length) ? 0 : 3;
}

int AlarmConfig::ParseBuffer(const char* text, int length)
{
    pugi::xml_document doc;
    if (!alarmxml::Load(doc, text, length))
        return 3;
    pugi::xml_node root = doc.child("AlarmConfig");
    if (!root)
        return 2;
    for (pugi::xml_node sec = root.first_child(); sec; sec = sec.next_sibling()) {
        const char* name = sec.name();
        if (std::strcmp(name, "Notice") == 0) {
            for (pugi::xml_node t = sec.child("AlarmType"); t; t = t.next_sibling("AlarmType")) {
                if (!Has(t, "id") || !Has(t, "name") || !Has(t, "file"))
                    return 4;
                int32_t id = ToInt32(t.attribute("id").value());
                notices[id] = AlarmNotice{id, t.attribute("name").value(), t.attribute("file").value()};
            }
        } else if (std::strcmp(name, "Other") == 0) {
            for (pugi::xml_node c = sec.first_child(); c; c = c.next_sibling()) {
                const char* n = c.name();
                int32_t v = 0;
                bool* flag = std::strcmp(n, "PlaySoundLoop") == 0      ? &playSoundLoop
                             : std::strcmp(n, "AlarmAlwaysFlash") == 0 ? &alarmAlwaysFlash
                             : std::strcmp(n, "AutoShowPic") == 0      ? &autoShowPic
                                                                       : nullptr;
                if (flag) {
                    if (!ReadValue(c, v))
                        return 4;
                    *flag = v != 0;
                } else if (std::strcmp(n, "LoopCount") == 0) {
                    if (!ReadValue(c, v))
                        return 4;
                    loopCount = v;
                } else if (std::strcmp(n, "TimePeriod") == 0) {
                    if (!Has(c, "defaultlevel"))
                        continue;
                    defaultLevel = ToInt32(c.attribute("defaultlevel").value());
                    if (!Has(c, "divide"))
                        continue;
                    divide = ToInt32(c.attribute("divide").value());
                    levelPeriods.clear();
                    static const char* const kKeys[7] = {"beginhour", "beginmin", "beginsec", "endhour",
                                                         "endmin",    "endsec",   "level"};
                    for (pugi::xml_node p = c.first_child(); p; p = p.next_sibling()) {
                        if (p.type() != pugi::node_element)
                            continue;
                        int32_t f[7];
                        bool complete = true;
                        for (int k = 0; k < 7 && complete; ++k) {
                            complete = Has(p, kKeys[k]);
                            f[k] = complete ? ToInt32(p.attribute(kKeys[k]).value()) : 0;
                        }
                        if (!complete)
                            break;
                        levelPeriods.push_back(AlarmConfigPeriod{f[0], f[1], f[2], f[3], f[4], f[5], f[6]});
                    }
                }
            }
        } else if (std::strcmp(name, "LinkAction") == 0 || std::strcmp(name, "LinkVideo") == 0) {
            bool actions = name[4] == 'A';
            for (pugi::xml_node r = sec.first_child(); r; r = r.next_sibling()) {
                if (r.type() != pugi::node_element)
                    continue;
                if (!Has(r, "ruleID"))
                    return 4;
                int32_t rule = ToInt32(r.attribute("ruleID").value());
                ActionLinkList actionItems;
                VideoLinkList videoItems;
                const char* numberKey = actions ? "autoopen" : "prepoint";
                for (pugi::xml_node c = r.first_child(); c; c = c.next_sibling()) {
                    if (c.type() != pugi::node_element)
                        continue;
                    if (!Has(c, "deviceid") || !Has(c, "devicename") || !Has(c, "staytime") || !Has(c, numberKey))
                        return 4;
                    std::string id = c.attribute("deviceid").value();
                    std::string dname = c.attribute("devicename").value();
                    int32_t stay = ToInt32(c.attribute("staytime").value());
                    int32_t number = ToInt32(c.attribute(numberKey).value());
                    if (actions)
                        actionItems.push_back(ActionLinkItem{id, dname, number, stay});
                    else
                        videoItems.push_back(VideoLinkItem{id, dname, number, stay});
                }
                if (actions)
                    linkActions[rule] = actionItems;
                else
                    linkVideos[rule] = videoItems;
            }
        }
    }
    return 0;
}

int AlarmConfig::AddNotice(int32_t type, const AlarmNotice& notice)
{
    return notices.emplace(type, notice).second ? 0 : 5;
}

int AlarmConfig::GetNoticeFile(int32_t type, AlarmNotice& notice) const
{
    auto it = notices.find(type);
    if (it == notices.end())
        return 6;
    notice.file = it->second.file;
    return 0;
}

void AlarmConfig::CopyNoticesTo(AlarmConfig& other) const
{
    for (const auto& n : notices)
        other.notices[n.first] = n.second;
}

int AlarmConfig::GetLinkActions(int32_t rule, ActionLinkList& list) const
{
    auto it = linkActions.find(rule);
    if (it == linkActions.end())
        return -1;
    list.insert(list.end(), it->second.begin(), it->second.end());
    return 0;
}

int AlarmConfig::GetLinkVideos(int32_t rule, VideoLinkList& list) const
{
    auto it = linkVideos.find(rule);
    if (it == linkVideos.end())
        return -1;
    list.insert(list.end(), it->second.begin(), it->second.end());
    return 0;
}

int AlarmConfig::GetPeriods(AlarmConfigPeriodList* list) const
{
    if (!list)
        return -1;
    *list = levelPeriods;
    return 0;
}

int AlarmConfig::CopyFrom(const AlarmConfig& source)
{
    *this = source;
    return 0;
}
