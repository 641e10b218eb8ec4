#include "simulator/SimOrg.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>

#include "qbx/DXml.h"

namespace tolvasim {

namespace {

const unsigned kParse = pugi::parse_default | pugi::parse_declaration;

std::string print(const pugi::xml_document& doc)
{
    pugi::xml_string_writer w;
    doc.save(w, "  ", pugi::format_default, pugi::encoding_utf8);
    return w.result;
}

pugi::xml_node findDepartment(const pugi::xml_node& dep, const std::string& code)
{
    for (pugi::xml_node d = dep.child("Department"); d; d = d.next_sibling("Department")) {
        if (code == d.attribute("coding").value())
            return d;
        if (pugi::xml_node found = findDepartment(d, code))
            return found;
    }
    return pugi::xml_node();
}

void collectCodes(const pugi::xml_node& dep, std::vector<std::string>& out)
{
    for (pugi::xml_node d = dep.child("Department"); d; d = d.next_sibling("Department")) {
        out.push_back(d.attribute("coding").value());
        collectCodes(d, out);
    }
}

} // namespace

int SimOrg::load(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return -1;
    std::ostringstream ss;
    ss << in.rdbuf();
    return loadText(ss.str());
}

int SimOrg::loadText(const std::string& text)
{
    int rc;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        rc = reload(text);
    }
    // The department trees and the whole device table are what a console
    // asks for at login: ready before the first one does.
    if (rc == 0) {
        orgTree();
        devTree(deviceIds());
    }
    return rc;
}

int SimOrg::reload(const std::string& text)
{
    std::vector<char> buf(text.begin(), text.end());
    buf.push_back('\0');
    m_store.Clear();
    if (m_store.LoadBuffer(buf.data(), static_cast<int>(text.size()), 0) != 0)
        return -1;
    // The store writes only the first tree: the second is kept as loaded.
    m_second.clear();
    pugi::xml_document doc;
    if (doc.load_buffer(text.data(), text.size(), kParse)) {
        pugi::xml_node second = doc.child("Organization").child("Department").next_sibling("Department");
        if (second) {
            pugi::xml_string_writer w;
            second.print(w, "  ", pugi::format_default, pugi::encoding_utf8);
            m_second = w.result;
        }
    }
    refresh();
    // A tree deeper than the store keeps is served as loaded (until changed),
    // so that clients see the whole depth.
    if (!m_text.empty() && m_store.GetDepthCut().departments) {
        m_text = text;
        forgetAnswers();
    }
    return m_text.empty() ? -1 : 0;
}

void SimOrg::forgetAnswers()
{
    m_wholeDevTreeKept = false;
    std::string().swap(m_wholeDevTree);
    m_deviceIdsKept = false;
    std::vector<std::string>().swap(m_deviceIds);
    m_orgTreeKept = false;
    std::string().swap(m_orgTree);
}

void SimOrg::refresh()
{
    forgetAnswers();
    m_text = saved();
    pugi::xml_document doc, second;
    if (!m_second.empty() && doc.load_buffer(m_text.data(), m_text.size(), kParse) &&
        second.load_buffer(m_second.data(), m_second.size())) {
        pugi::xml_node org = doc.child("Organization");
        if (pugi::xml_node first = org.child("Department"))
            org.insert_copy_after(second.first_child(), first);
        m_text = print(doc);
    }
    m_members.clear();
    int n = m_store.GetDevIdCount();
    if (n <= 0)
        return;
    std::vector<qbx::DStr> ids(static_cast<size_t>(n));
    if (m_store.GetDevIdList(ids.data(), n) != 0)
        return;
    for (const qbx::DStr& id : ids)
        m_members.insert(id.str());
}

std::vector<std::string> SimOrg::departmentCodes() const
{
    std::vector<std::string> codes;
    pugi::xml_document doc;
    if (doc.load_buffer(m_text.data(), m_text.size(), kParse))
        collectCodes(doc.child("Organization"), codes);
    return codes;
}

std::string SimOrg::saved() const
{
    qbx::DStr out;
    if (m_store.SaveToString(out) != 0)
        return std::string();
    return out.str();
}

std::string SimOrg::document() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_text;
}

std::string SimOrg::orgTree() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_orgTreeKept)
        return m_orgTree;
    pugi::xml_document doc;
    if (!doc.load_buffer(m_text.data(), m_text.size(), kParse))
        return std::string();
    pugi::xml_node root = doc.child("Organization");
    while (pugi::xml_node devs = root.child("Devices"))
        root.remove_child(devs);
    m_orgTree = print(doc);
    m_orgTreeKept = true;
    return m_orgTree;
}

std::string SimOrg::devTree(const std::vector<std::string>& ids) const
{
    std::set<std::string> wanted(ids.begin(), ids.end());
    std::lock_guard<std::mutex> lock(m_mutex);
    // Every device of the organisation asked for: the table kept since the
    // text last changed.
    const bool whole =
        std::all_of(m_members.begin(), m_members.end(), [&](const std::string& id) { return wanted.count(id) > 0; });
    if (whole && m_wholeDevTreeKept)
        return m_wholeDevTree;
    std::string table = devTreeOf(wanted);
    if (whole) {
        m_wholeDevTree = table;
        m_wholeDevTreeKept = true;
    }
    return table;
}

std::string SimOrg::devTreeOf(const std::set<std::string>& wanted) const
{
    pugi::xml_document doc;
    if (!doc.load_buffer(m_text.data(), m_text.size(), kParse))
        return std::string();
    pugi::xml_node root = doc.child("Organization");
    for (pugi::xml_node n = root.first_child(); n;) {
        pugi::xml_node next = n.next_sibling();
        if (std::string(n.name()) != "Devices")
            root.remove_child(n);
        n = next;
    }
    pugi::xml_node devs = root.child("Devices");
    for (pugi::xml_node d = devs.first_child(); d;) {
        pugi::xml_node next = d.next_sibling();
        std::string id = d.attribute("id").value();
        if (!wanted.count(id) || !m_members.count(id))
            devs.remove_child(d);
        d = next;
    }
    return print(doc);
}

std::vector<std::string> SimOrg::deviceIds() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_deviceIdsKept)
        return m_deviceIds;
    std::vector<std::string> ids;
    pugi::xml_document doc;
    if (!doc.load_buffer(m_text.data(), m_text.size(), kParse))
        return ids;
    for (pugi::xml_node d = doc.child("Organization").child("Devices").first_child(); d; d = d.next_sibling())
        if (m_members.count(d.attribute("id").value()))
            ids.push_back(d.attribute("id").value());
    m_deviceIds = ids;
    m_deviceIdsKept = true;
    return ids;
}

std::vector<std::pair<std::string, int>> SimOrg::deviceStatuses() const
{
    std::vector<std::pair<std::string, int>> out;
    for (const std::string& id : deviceIds()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        int status = 0;
        if (m_store.GetDeviceStatus(id.c_str(), &status) == 0)
            out.emplace_back(id, status);
    }
    return out;
}

bool SimOrg::hasDevice(const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Zqo::DeviceInfo info;
    return m_members.count(id) && m_store.GetDeviceInfo(&info, id.c_str()) == 0;
}

bool SimOrg::hasDepartment(const std::string& code) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Zqo::DepInfo info;
    return m_store.GetDepInfo(code.c_str(), info) == 0;
}

bool SimOrg::knowsDevice(const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Zqo::DeviceInfo info;
    return m_store.GetDeviceInfo(&info, id.c_str()) == 0;
}

int SimOrg::deviceType(const std::string& id) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Zqo::DeviceInfo info;
    return m_store.GetDeviceInfo(&info, id.c_str()) == 0 ? info.nType : -1;
}

int SimOrg::deviceCount() const
{
    return static_cast<int>(deviceIds().size());
}

int SimOrg::departmentCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<int>(departmentCodes().size());
}

int SimOrg::channelCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    pugi::xml_document doc;
    if (!doc.load_buffer(m_text.data(), m_text.size(), kParse))
        return 0;
    int n = 0;
    for (pugi::xml_node d = doc.child("Organization").child("Devices").first_child(); d; d = d.next_sibling())
        if (m_members.count(d.attribute("id").value()))
            n += static_cast<int>(d.select_nodes("UnitNodes/Channel").size());
    return n;
}

std::vector<SimOrg::MapItem> SimOrg::mapItems() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<MapItem> items;
    pugi::xml_document doc;
    if (!doc.load_buffer(m_text.data(), m_text.size(), kParse))
        return items;
    for (pugi::xml_node d = doc.child("Organization").child("Devices").first_child(); d; d = d.next_sibling()) {
        if (!m_members.count(d.attribute("id").value()))
            continue;
        items.push_back({d.attribute("id").value(), d.attribute("name").value(), 1});
        std::set<std::string> seen;
        for (const pugi::xpath_node& c : d.select_nodes("UnitNodes/Channel"))
            if (seen.insert(c.node().attribute("id").value()).second)
                items.push_back({c.node().attribute("id").value(), c.node().attribute("name").value(), 2});
    }
    return items;
}

int SimOrg::removeDevice(const std::string& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_members.count(id))
        return -1;
    for (const std::string& c : departmentCodes())
        m_store.RemoveDepChild(c.c_str(), 1, id.c_str());
    refresh();
    return 0;
}

int SimOrg::addDevice(const std::string& id, const std::string& dep)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Zqo::DeviceInfo info;
    if (m_store.GetDeviceInfo(&info, id.c_str()) != 0 || m_store.AddDepChild(dep.c_str(), 1, id.c_str()) < 0)
        return -1;
    refresh();
    return 0;
}

int SimOrg::moveDevice(const std::string& id, const std::string& to, const std::string& from)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Zqo::DeviceInfo info;
    Zqo::DepInfo dep;
    if (m_store.GetDeviceInfo(&info, id.c_str()) != 0 || m_store.GetDepInfo(to.c_str(), dep) != 0)
        return -1;
    // Taking a device out of a department also takes it out of the tree's
    // device index, so it leaves the old one before it joins the new one.
    if (from != to)
        m_store.RemoveDepChild(from.c_str(), 1, id.c_str());
    m_store.AddDepChild(to.c_str(), 1, id.c_str());
    refresh();
    return 0;
}

int SimOrg::removeChannel(const std::string& id)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    pugi::xml_document doc;
    if (id.empty() || !doc.load_buffer(m_text.data(), m_text.size(), kParse))
        return -1;
    pugi::xml_node channel = doc.find_node(
        [&](const pugi::xml_node& n) { return std::string(n.name()) == "Channel" && id == n.attribute("id").value(); });
    if (!channel || !channel.parent().remove_child(channel))
        return -1;
    return reload(print(doc));
}

int SimOrg::renameChannel(const std::string& id, const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    pugi::xml_document doc;
    if (id.empty() || name.empty() || !doc.load_buffer(m_text.data(), m_text.size(), kParse))
        return -1;
    pugi::xml_node channel = doc.find_node(
        [&](const pugi::xml_node& n) { return std::string(n.name()) == "Channel" && id == n.attribute("id").value(); });
    if (!channel)
        return -1;
    pugi::xml_attribute attr = channel.attribute("name");
    if (!attr)
        attr = channel.append_attribute("name");
    attr.set_value(name.c_str());
    return reload(print(doc));
}

int SimOrg::changeDepartments(int kind, const std::vector<std::string>& codes, const std::string& name,
                              std::string& failed)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    pugi::xml_document doc;
    if (!doc.load_buffer(m_text.data(), m_text.size(), kParse))
        return -1;
    pugi::xml_node root = doc.child("Organization");
    long long now = static_cast<long long>(time(nullptr));
    for (const std::string& code : codes) {
        failed = code;
        pugi::xml_node dep = findDepartment(root, code);
        if (kind == 4) {
            pugi::xml_node parent =
                code.size() > 3 ? findDepartment(root, code.substr(0, code.size() - 3)) : pugi::xml_node();
            if (dep || !parent)
                return -1;
            int siblings = 0;
            for (pugi::xml_node d = parent.child("Department"); d; d = d.next_sibling("Department"))
                ++siblings;
            pugi::xml_node added = parent.append_child("Department");
            added.append_attribute("coding") = code.c_str();
            added.append_attribute("name") = (name.empty() ? code : name).c_str();
            added.append_attribute("modifytime") = now;
            added.append_attribute("deptype") = 2;
            added.append_attribute("depsort") = siblings + 1;
        } else if (kind == 5) {
            if (!dep)
                return -1;
            if (!name.empty()) {
                pugi::xml_attribute n = dep.attribute("name");
                (n ? n : dep.append_attribute("name")).set_value(name.c_str());
            }
            pugi::xml_attribute t = dep.attribute("modifytime");
            if (!t)
                t = dep.append_attribute("modifytime");
            t.set_value(std::max(now, t.as_llong() + 1));
        } else if (kind == 6) {
            if (!dep || dep.parent() == root)
                return -1;
            dep.parent().remove_child(dep);
        } else {
            return -1;
        }
    }
    failed.clear();
    if (reload(print(doc)) == 0)
        return 0;
    reload(std::string(m_text)); // the store as it was
    failed = "(organisation)";
    return -1;
}

} // namespace tolvasim
