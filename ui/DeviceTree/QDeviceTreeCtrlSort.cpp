// The tree control's sort modes: the shown tree written back as a tree XML
// document with its siblings in order, and read again.
#include <cstring>
#include <string>

#include "qbx/DPrintLog.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "ui/common/QCommonDevice.h"

namespace Wyn {

namespace {

bool IsDepartmentKind(const TreeItem* item)
{
    return item->GetTypeMask().Test(KIND_DEPARTMENT) || item->GetTypeMask().Test(KIND_TOP_DEPARTMENT);
}

std::string Text(const QString& s)
{
    return s.toStdString();
}

// Names compare byte by byte, unsigned, in the local 8-bit encoding.
int CompareNames(const std::string& a, const std::string& b)
{
    const size_t n = std::min(a.size(), b.size());
    const int c = std::memcmp(a.data(), b.data(), n);
    if (c != 0)
        return c;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

std::vector<pugi::xml_node> Elements(pugi::xml_node parent)
{
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element)
            out.push_back(c);
    return out;
}

// Where a further child goes among the elements written under parent (null: at the end), in the
// sort mode's order: by name, or by address while addresses are shown and devices are.
pugi::xml_node SortPlace(TreeItem* child, pugi::xml_node parent, int sortMode, int nameMode,
                         const TreeNodeFilter& filter)
{
    const std::vector<pugi::xml_node> written = Elements(parent);
    if (written.empty())
        return pugi::xml_node();
    const bool descending = sortMode == 1;
    auto after = [](pugi::xml_node n) { return n.next_sibling(); };
    const std::string name = child->GetName().toLocal8Bit().toStdString();
    auto nameOf = [](pugi::xml_node n) {
        return QString::fromUtf8(n.attribute("name").as_string("")).toLocal8Bit().toStdString();
    };

    if (!filter.m_bTypeFilter || nameMode == 0) {
        // By name, searched from both ends at once.
        auto goesBefore = [&](pugi::xml_node n) {
            const int c = CompareNames(nameOf(n), name);
            return descending ? c < 0 : c >= 0;
        };
        auto goesAfter = [&](pugi::xml_node n) {
            const int c = CompareNames(nameOf(n), name);
            return descending ? c >= 0 : c < 0;
        };
        for (size_t i = 0, j = written.size() - 1; i <= j; ++i, --j) {
            if (goesBefore(written[i]))
                return written[i];
            if (goesAfter(written[j]))
                return after(written[j]);
            if (j == 0)
                break;
        }
        return pugi::xml_node();
    }
    // By address: departments by name, then devices and single cameras by address.
    if (IsDepartmentKind(child)) {
        auto stop = [&](pugi::xml_node n) {
            return std::strcmp(n.name(), "Department") != 0 || CompareNames(nameOf(n), name) < 0;
        };
        if (descending) {
            for (pugi::xml_node n : written)
                if (stop(n))
                    return n;
            return pugi::xml_node();
        }
        for (auto it = written.rbegin(); it != written.rend(); ++it)
            if (stop(*it))
                return after(*it);
        return written.front();
    }
    const bool single =
        child->IsChannel() && IsSingleIpcMatch(child->GetKindMask(), filter.typeMask, filter.m_bTypeFilter);
    if (!child->IsDevice() && !single)
        return pugi::xml_node();
    const std::string address = Text(child->IsDevice() ? child->GetIp() : child->GetChnlDevIp());
    auto addressOf = [&](pugi::xml_node n, bool* sorted) {
        const bool channel = std::strcmp(n.name(), "Channel") == 0 &&
                             IsSingleIpcMatch(GetDeviceKindMask(n.attribute("device_type").as_int(0)), filter.typeMask,
                                              filter.m_bTypeFilter);
        *sorted = channel || std::strcmp(n.name(), "Device") == 0;
        return std::string(n.attribute(channel ? "chnl_dev_ip" : "ip").as_string(""));
    };
    auto stop = [&](pugi::xml_node n) {
        bool sorted = false;
        const std::string a = addressOf(n, &sorted);
        return !sorted || QCommon::CompareIpAddress(a.c_str(), address.c_str()) != -1;
    };
    if (descending) {
        for (auto it = written.rbegin(); it != written.rend(); ++it)
            if (stop(*it))
                return after(*it);
        return written.front();
    }
    for (pugi::xml_node n : written)
        if (stop(n))
            return n;
    return pugi::xml_node();
}

} // namespace

void QDeviceTreeCtrl::WriteTreeNode(TreeItem* item, pugi::xml_node parent, pugi::xml_node before)
{
    if (!item)
        return;
    const char* name = IsDepartmentKind(item) ? "Department"
                       : item->IsDevice()     ? "Device"
                       : item->IsChannel()    ? "Channel"
                                              : nullptr;
    if (!name)
        return;
    pugi::xml_node el = before ? parent.insert_child_before(name, before) : parent.append_child(name);
    auto text = [&](const char* key, const QString& value) { el.append_attribute(key) = Text(value).c_str(); };
    auto number = [&](const char* key, int value) { el.append_attribute(key) = value; };
    text("id", item->GetId());
    text("name", item->GetName());
    if (item->IsDevice()) {
        text("ip", item->GetIp());
        number("port", item->GetPort());
        number("type", item->GetDeviceType());
        text("provider", item->GetProvider());
        text("sn", item->GetSn());
        text("model", item->GetModel());
        text("user", item->GetUser());
        text("password", item->GetPassword());
        number("status", item->GetStatus());
    } else if (item->IsChannel()) {
        number("type", item->GetType());
        number("camera_type", item->GetCameraType());
        number("chnl_no", item->GetChnlNo());
        el.append_attribute("chnl_right") = static_cast<unsigned>(item->GetChnlRight());
        text("sn", item->GetSn());
        text("chnl_dev_id", item->GetChnlDevId());
        number("unit_type", item->GetUnitType());
        number("device_type", item->GetDeviceType());
        text("provider", item->GetProvider());
        text("chnl_dev_ip", item->GetChnlDevIp());
        number("status", item->GetStatus());
        text("ip", item->GetChnlIp());
    }
    bool first = true;
    for (TreeItem* child : item->children()) {
        if (first) {
            WriteTreeNode(child, el, pugi::xml_node());
            first = false;
            continue;
        }
        if (!IsDepartmentKind(child) && !child->IsDevice() && !child->IsChannel())
            continue;
        WriteTreeNode(child, el, SortPlace(child, el, m_nSortMode, m_nNameMode, m_options.m_filter));
    }
}

int QDeviceTreeCtrl::SetSortMode(int mode)
{
    if (mode == m_nSortMode)
        return mode;
    m_nSortMode = mode;
    if (mode == 0) {
        // The delivered order: the worker sends the tree again.
        if (m_pTreeMsgTransfer)
            m_pTreeMsgTransfer->RequestTree(this);
        return 0;
    }
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    WriteTreeNode(GetRootItem(), doc, pugi::xml_node());
    std::unique_ptr<TreeBuild::Built> built(new TreeBuild::Built);
    if (pugi::xml_node top = decl.next_sibling())
        built->top = ReadNodeToTree(built.get(), top, nullptr, nullptr);
    m_mapDepCount.ShowCounts(built->counts);
    m_build.Swap(std::move(built));
    expand(Model()->IndexFromItem(GetRootItem()));
    return mode;
}

} // namespace Wyn
