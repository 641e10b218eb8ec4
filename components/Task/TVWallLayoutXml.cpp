#include "components/Task/TVWallLayoutXml.h"

#include "qbx/DStr.h"

namespace Wyn {

namespace {
const char* kInvalidParam = "Invalid Param";
const char* kParseFailed = "Document Parse Data Failed, Maybe Invalid XML Format";
const char* kLoadFailed = "Load File Failed";
const char* kSaveFailed = "Save File Failed";
const char* kTooDeep = "Count Out Of Range";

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

int TVWallLayoutXml::ReadScreens(const pugi::xml_node& parent, std::map<int, TVWallLayoutScreen>& target, int depth)
{
    if (parent.child("screen") && depth >= kTVWallMaxScreenDepth)
        return -1;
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
        if (ReadScreens(n, s.subs, depth + 1) != 0)
            return -1;
        ReadSubTvs(n, s.rects);
        target[i.id] = std::move(s);
    }
    return 0;
}

void TVWallLayoutXml::ReadSubTvs(const pugi::xml_node& screen, std::map<int, TVWallSubTvRect>& rects)
{
    for (pugi::xml_node r = screen.child("SubTv"); r; r = r.next_sibling("SubTv")) {
        TVWallSubTvRect rect;
        rect.id = r.attribute("id").as_int(0);
        rect.left = r.attribute("left").as_float(0);
        rect.top = r.attribute("top").as_float(0);
        rect.width = r.attribute("width").as_float(0);
        rect.height = r.attribute("height").as_float(0);
        rects[rect.id] = rect;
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
        if (ReadScreens(n, top, 0) != 0) {
            SetError(kTooDeep);
            return -1;
        }
        if (SortScreens(top, *wall) != 0)
            return -1;
        m_walls.Put(info.id, std::move(wall));
    }
    return 0;
}

int TVWallLayoutXml::LoadFile(const char* path)
{
    if (!path) {
        SetError(kInvalidParam);
        return -101;
    }
    Clear();
    pugi::xml_document doc;
    if (!doc.load_file(path)) {
        SetError(kLoadFailed);
        return -102;
    }
    return Parse(doc);
}

int TVWallLayoutXml::SaveFile(const char* path)
{
    if (!path) {
        SetError(kInvalidParam);
        return -101;
    }
    pugi::xml_document doc;
    Packet(doc);
    if (!doc.save_file(path, "\t", pugi::format_indent, pugi::encoding_utf8)) {
        SetError(kSaveFailed);
        return -102;
    }
    return 0;
}

int TVWallLayoutXml::ToString(char* buffer, int size, int* outLen)
{
    if (!buffer) {
        SetError(kInvalidParam);
        return -101;
    }
    pugi::xml_document doc;
    Packet(doc);
    const size_t capacity = size > 0 ? size_t(size) : 0;
    pugi::xml_memory_writer w(buffer, capacity);
    doc.save(w, "\t", pugi::format_indent, pugi::encoding_auto);
    const size_t n = w.written_size();
    if (outLen)
        *outLen = n > size_t(0x7fffffff) ? 0x7fffffff : int(n);
    if (capacity > 0)
        buffer[n < capacity - 1 ? n : capacity - 1] = '\0';
    return 0;
}

void TVWallLayoutXml::FromScreenInfo(TVWallScreen_Info& info, TVWallLayoutScreen& out)
{
    out.info = info.Info();
    for (auto sub = info.GetFirstSubScreen(); sub; sub = info.GetNextSubScreen())
        FromScreenInfo(*sub, out.subs[sub->Info().id]);
    for (auto r = info.GetFirstRect(); r; r = info.GetNextRect())
        out.rects[r->id] = *r;
}

void TVWallLayoutXml::CollectScreens(TVWall_Info& wall, std::map<int, TVWallLayoutScreen>& out)
{
    for (auto g = wall.GetFirstGroup(); g; g = wall.GetNextGroup()) {
        for (auto s = g->GetFirstScreen1(); s; s = g->GetNextScreen1())
            FromScreenInfo(*s, out[s->Info().id] = TVWallLayoutScreen());
        for (auto s = g->GetFirstScreen2(); s; s = g->GetNextScreen2())
            FromScreenInfo(*s, out[s->Info().id] = TVWallLayoutScreen());
    }
    for (auto s = wall.GetFirstScreen(); s; s = wall.GetNextScreen())
        FromScreenInfo(*s, out[s->Info().id] = TVWallLayoutScreen());
}

void TVWallLayoutXml::WriteScreen(const TVWallLayoutScreen& screen, pugi::xml_node parent)
{
    const TVWallScreen_t& i = screen.info;
    pugi::xml_node n = parent.append_child("screen");
    n.append_attribute("id") = i.id;
    n.append_attribute("type") = i.type;
    n.append_attribute("name") = i.name.c_str();
    n.append_attribute("top") = double(i.top);
    n.append_attribute("left") = double(i.left);
    n.append_attribute("width") = double(i.width);
    n.append_attribute("height") = double(i.height);
    n.append_attribute("code") = i.code.c_str();
    n.append_attribute("unit") = i.unit;
    n.append_attribute("seq") = i.seq;
    n.append_attribute("deviceType") = i.deviceType;
    n.append_attribute("screenAlarmWall") = i.screenAlarmWall;
    n.append_attribute("screenSeq") = i.screenSeq;
    n.append_attribute("sn") = i.sn.c_str();
    for (const auto& sub : screen.subs)
        WriteScreen(sub.second, n);
    for (const auto& r : screen.rects) {
        pugi::xml_node m = n.append_child("SubTv");
        m.append_attribute("id") = r.second.id;
        m.append_attribute("top") = double(r.second.top);
        m.append_attribute("left") = double(r.second.left);
        m.append_attribute("width") = double(r.second.width);
        m.append_attribute("height") = double(r.second.height);
    }
}

int TVWallLayoutXml::Packet(pugi::xml_document& doc)
{
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    m_walls.Each([&doc](const TVWall_Info& wall) {
        std::unique_ptr<TVWall_Info> w = wall.Clone();
        const TVWall_t& i = w->Info();
        pugi::xml_node n = doc.append_child("tvwall");
        n.append_attribute("id") = i.id;
        n.append_attribute("name") = i.name.c_str();
        n.append_attribute("code") = i.code.c_str();
        n.append_attribute("xmultiple") = double(i.xmultiple);
        n.append_attribute("ymultiple") = double(i.ymultiple);
        n.append_attribute("state") = i.state;
        std::map<int, TVWallLayoutScreen> screens;
        CollectScreens(*w, screens);
        for (const auto& s : screens)
            WriteScreen(s.second, n);
    });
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
