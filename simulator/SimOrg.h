#pragma once
// The simulator's organisation: the org file loaded into an organisation
// store, and the answer bodies cut from what the store writes back.
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/DGroupParser.h"

namespace tolvasim {

class SimOrg {
public:
    // 0, or -1 when the file cannot be read or is not an organisation document.
    int load(const std::string& path);
    // 0, or -1 when the text is not an organisation document.
    int loadText(const std::string& text);

    // Departments and their member lists, without the device table.
    std::string orgTree() const;
    // The device table holding only the listed devices (unknown ids skipped).
    std::string devTree(const std::vector<std::string>& ids) const;
    // The whole document as the store writes it.
    std::string document() const;

    // Devices of the organisation: in the device table and a member of a department.
    std::vector<std::string> deviceIds() const;
    // Online status of every device of the organisation, in table order.
    std::vector<std::pair<std::string, int>> deviceStatuses() const;
    bool hasDevice(const std::string& id) const;
    bool hasDepartment(const std::string& code) const;
    // In the device table, whether or not filed in a department.
    bool knowsDevice(const std::string& id) const;
    // The flat device-type number of a device; -1 for none.
    int deviceType(const std::string& id) const;
    int departmentCount() const;
    int deviceCount() const;
    // Channels of the devices of the organisation.
    int channelCount() const;
    // What the map page draws: each device of the organisation, then its channels.
    struct MapItem {
        std::string id;
        std::string name;
        int nodeType; // 1 device, 2 channel
    };
    std::vector<MapItem> mapItems() const;

    // Organisation changes; the device table keeps every device's details.
    // Each returns 0, or -1 for an unknown device or department.
    int removeDevice(const std::string& id);
    int addDevice(const std::string& id, const std::string& dep);
    int moveDevice(const std::string& id, const std::string& to, const std::string& from);
    // Takes one channel out of its device's record.
    int removeChannel(const std::string& id);
    // Gives one channel another name.
    int renameChannel(const std::string& id, const std::string& name);
    // Department changes, all or none: kind 4 adds each code below its parent
    // (the code less its last three digits), named name or else its code;
    // kind 5 renames each (when name is given) and advances its modification
    // time; kind 6 removes each with what it holds (its devices leave the
    // organisation). Returns 0, or -1 with failed naming the first code that
    // cannot be applied (an added one that exists or has no parent, a changed
    // or removed one that does not exist, the root removed).
    int changeDepartments(int kind, const std::vector<std::string>& codes, const std::string& name,
                          std::string& failed);

private:
    std::string saved() const;
    int reload(const std::string& text);                              // the store from a text, under the lock
    void refresh();                                                   // text and members after a change
    void forgetAnswers();                                             // what was kept of the last text
    std::string devTreeOf(const std::set<std::string>& wanted) const; // under the lock
    std::vector<std::string> departmentCodes() const;

    mutable std::mutex m_mutex;
    mutable Zqo::DGroupParser m_store;
    std::string m_text;              // last text written by the store, with the second tree
    std::string m_second;            // the second department tree of the last text loaded
    std::set<std::string> m_members; // device ids filed in departments
    // Answers kept until the text changes: the whole device table, the
    // devices, the department trees.
    mutable std::string m_wholeDevTree;
    mutable bool m_wholeDevTreeKept = false;
    mutable std::vector<std::string> m_deviceIds;
    mutable bool m_deviceIdsKept = false;
    mutable std::string m_orgTree;
    mutable bool m_orgTreeKept = false;
};

} // namespace tolvasim
