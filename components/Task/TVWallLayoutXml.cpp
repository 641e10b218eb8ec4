#include "components/Task/TVWallLayoutXml.h"

#include "qbx/DStr.h"

namespace Wyn {

namespace {
const char* kInvalidParam = "Invalid Param";
const char* kParseFailed = "Document Parse Data Failed, Maybe Invalid XML Format";

std::string Text(const pugi::xml_node& n, const char* name)
{
    return n.attribute(name).as_string("");
}
} // namespace

void TVWallLayoutXml::SetError(const char* text)
{
    qbx::DStr::strcpy_x(m_lastError, sizeof m_lastError, text);
}

void TVWallLayoutXml::Clear()
{
    m_walls.Clear();
}

int TVWallLayoutXml::ParseData(const char* text)
{
    if (!text) {
        SetError(kInvalidParam);
        return -101;
    }
    Clear();
    pugi::xml_document doc;
    if (!doc.load_string(text)) {
        SetError(kParseFailed);
        return -102;
    }
    return Parse(doc);
}

void TVWallLayoutXml::ReadScreens(const pugi::xml_node& parent, std::map<int, TVWallLayoutScreen>& target)
{
    for (pugi::xml_node n = parent.child("screen"); n; n = n.next_sibling("screen")) {
        TVWallLayoutScreen s;
        TVWallScreen_t& i = s.info;
        i.id = n.attribute("id").as_int(0);
        i.type = n.attribute("type").as_int(0);
        i.name = Text(n, "name");
        i.left = n.attribute("left").as_float(0);
        i.top = n.attribute("top").as_float(0);
        i.width = n.attribute("width").as_float(0);
        i.height = n.attribute("height").as_float(0);
        i.code = Text(n, "code");
        i.deviceType = n.attribute("deviceType").as_int(0);
        i.unit = n.attribute("unit").as_int(0);
        i.seq = n.attribute("seq").as_int(0);
        i.screenAlarmWall = n.attribute("screenAlarmWall").as_int(0);
        i.screenSeq = n.attribute("screenSeq").as_int(0);
        i.sn = Text(n, "sn");
        ReadScreens(n, s.subs);
        for (pugi::xml_node r = n.child("SubTv"); r; r = r.next_sibling("SubTv")) {
            TVWallSubTvRect rect;
            rect.id = r.attribute("id").as_int(0);
            rect.left = r.attribute("left").as_float(0);
            rect.top = r.attribute("top").as_float(0);
            rect.width = r.attribute("width").as_float(0);
            rect.height = r.attribute("height").as_float(0);
            s.rects[rect.id] = rect;
        }
        target[i.id] = std::move(s);
    }
}

std::unique_ptr<TVWallScreen_Info> TVWallLayoutXml::ToScreenInfo(const TVWallLayoutScreen& screen)
{
    auto info = std::make_unique<TVWallScreen_Info>();
    info->SetInfo(screen.info);
    for (const auto& sub : screen.subs) {
        std::unique_ptr<TVWallScreen_Info> child = ToScreenInfo(sub.second);
        info->AddSubScreen(sub.first, child);
    }
    for (const auto& r : screen.rects)
        info->AddRect(r.first, r.second);
    return info;
}

int TVWallLayoutXml::AddToGroup(const TVWallLayoutScreen& screen,
                                std::map<std::string, std::unique_ptr<TVWallScreenGroup_Info>>& groups)
{
    std::unique_ptr<TVWallScreenGroup_Info>& group = groups[screen.info.code];
    if (!group) {
        group = std::make_unique<TVWallScreenGroup_Info>();
        group->SetInfo(screen.info.code, screen.info.deviceType);
    }
    std::unique_ptr<TVWallScreen_Info> record = ToScreenInfo(screen);
    if (screen.info.type == 2)
        group->AddScreen2(screen.info.id, record);
    else
        group->AddScreen1(screen.info.id, record);
    return 0;
}

int TVWallLayoutXml::SortScreens(const std::map<int, TVWallLayoutScreen>& top, TVWall_Info& wall)
{
    std::map<std::string, std::unique_ptr<TVWallScreenGroup_Info>> groups;
    for (const auto& e : top) {
        const int kind = e.second.info.deviceType;
        if (kind >= 0 && kind <= 2) {
            std::unique_ptr<TVWallScreen_Info> record = ToScreenInfo(e.second);
            wall.AddScreen(e.first, record);
        }
        if (kind >= 1 && kind <= 5 && AddToGroup(e.second, groups) != 0)
            return -1;
    }
    for (auto& g : groups)
        wall.AddGroup(g.first, g.second);
    return 0;
}

int TVWallLayoutXml::Parse(const pugi::xml_document& doc)
{
    Clear();
    for (pugi::xml_node n = doc.child("tvwall"); n; n = n.next_sibling("tvwall")) {
        auto wall = std::make_unique<TVWall_Info>();
        TVWall_t info;
        info.code = Text(n, "code");
        info.name = Text(n, "name");
        info.id = n.attribute("id").as_int(0);
        info.xmultiple = n.attribute("xmultiple").as_float(0);
        info.ymultiple = n.attribute("ymultiple").as_float(0);
        info.state = n.attribute("state").as_int(0);
        wall->SetInfo(info);
        std::map<int, TVWallLayoutScreen> top;
        ReadScreens(n, top);
        if (SortScreens(top, *wall) != 0)
            return -1;
        m_walls.Put(info.id, std::move(wall));
    }
    return 0;
}

std::unique_ptr<TVWall_Info> TVWallLayoutXml::GetTVWall(int id) const
{
    return m_walls.Find(id);
}

int TVWallLayoutXml::AddTVWall(int id, const TVWall_Info* wall)
{
    if (!wall)
        return -1;
    std::unique_ptr<TVWall_Info> copy = wall->Clone();
    return m_walls.Add(id, copy);
}

} // namespace Wyn
