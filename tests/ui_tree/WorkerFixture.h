#pragma once
// An SDK entity whose organisation store holds a small organisation written
// by hand, and a listener that records what the tree message worker tells it.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "model/DGroupParser.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "ui/DeviceTree/ITreeMsgListener.h"

namespace treetest {

// First tree: HQ (001) with West (001001) and the camera 10; East (001002)
// with the alarm host 20. Second tree: Second (002) with S2 (depsort 5) and S1 (depsort 3).
inline const char* kSmallOrg = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="HQ">
    <Department coding="001001" name="West"/>
    <Department coding="001002" name="East">
      <Device id="20"/>
    </Department>
    <Device id="10"/>
  </Department>
  <Department coding="002" name="Second">
    <Department coding="002002" name="S2" depsort="5"/>
    <Department coding="002001" name="S1" depsort="3"/>
    <Channel id="10$1$0$1"/>
    <Channel id="20$3$0$1"/>
  </Department>
  <Devices>
    <Device id="10" type="65538" name="Gate" manufacturer="2" model="M1" user="admin" password="pw" status="1" deviceSN="SN10" deviceIp="198.51.100.10" devicePort="37777">
      <UnitNodes type="1" index="0">
        <Channel id="10$1$0$1" name="Lobby" channelType="1" channelSN="CS1" NvrChnlIp="192.0.2.99"/>
        <Channel id="10$1$0$2" name="Yard" channelType="1"/>
      </UnitNodes>
    </Device>
    <Device id="20" type="196609" name="Host" manufacturer="3" status="2" deviceIp="198.51.100.20" devicePort="8000">
      <UnitNodes type="3" index="0">
        <Channel id="20$3$0$1" name="Zone 1"/>
        <Channel id="20$3$0$2" name="Zone 2"/>
      </UnitNodes>
    </Device>
  </Devices>
</Organization>
)XML";

// The entity's own store, loaded with the text.
Pavo::IPavoEntity* NewOrgEntity(const char* orgText);
void ReleaseOrgEntity(Pavo::IPavoEntity* entity);
Zqo::DGroupParser* StoreOf(Pavo::IPavoEntity* entity);

struct ListenerCall {
    std::string name;
    int code = 0;
    std::string text, text2;
    long order = 0; // across all listeners
};

struct ListenerCallInit {
    std::string name;
    int code = 0;
    std::string text, text2;
};

class RecordingListener : public Wyn::ITreeMsgListener {
public:
    void NotifyReCreateTree(qbx::DStr a, qbx::DStr b) override { Add({"ReCreateTree", 0, a.str(), b.str()}); }
    void NotifyGroupInfo(qbx::DStr a, qbx::DStr b, bool has) override { Add({"GroupInfo", has, a.str(), b.str()}); }
    void NotifyFavourite(qbx::DStr a) override { Add({"Favourite", 0, a.str(), ""}); }
    void NotifyHistory(qbx::DStr a) override { Add({"History", 0, a.str(), ""}); }
    void NotifyDeviceChange(int t, qbx::DStr a) override { Add({"DeviceChange", t, a.str(), ""}); }
    void NotifyDepartmentChange(int t, qbx::DStr a) override { Add({"DepartmentChange", t, a.str(), ""}); }
    void NotifyStatusChange(int l, qbx::DStr a) override { Add({"StatusChange", l, a.str(), ""}); }
    void NotifySecondTree(int has) override { Add({"SecondTree", has, "", ""}); }
    void NotifyDeviceDocument(qbx::DStr a) override { Add({"DeviceDocument", 0, a.str(), ""}); }
    void NotifyShowEmptyDepartments(bool show) override { Add({"ShowEmpty", show, "", ""}); }

    std::vector<ListenerCall> Take()
    {
        std::lock_guard<std::mutex> g(m_lock);
        std::vector<ListenerCall> out;
        out.swap(m_calls);
        return out;
    }
    std::vector<std::string> Names()
    {
        std::vector<std::string> out;
        for (const ListenerCall& c : Take())
            out.push_back(c.name);
        return out;
    }

private:
    void Add(ListenerCallInit c)
    {
        static std::atomic<long> order{0};
        std::lock_guard<std::mutex> g(m_lock);
        m_calls.push_back({c.name, c.code, c.text, c.text2, ++order});
    }
    std::mutex m_lock;
    std::vector<ListenerCall> m_calls;
};

} // namespace treetest
