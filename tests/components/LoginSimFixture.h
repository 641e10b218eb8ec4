#pragma once
// The four client components wired as the hub wires them, with a real SDK
// entity logged in to tolva-sim, and a listener that keeps every progress
// report in order.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "components/AlarmAnalyse/CAlarmAnalyse.h"
#include "components/DeviceInfo/CDeviceInfoOper.h"
#include "components/Login/CLogin.h"
#include "components/Login/CLoginOperation.h"
#include "components/TreeDataManager/CTreeDataManager.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoFuncModules.h"
#include "tests/simulator/SimProcess.h"

namespace logintest {

struct Report {
    int percent;
    std::string text;
    int result;
};

class Recorder : public Wyn::IClientInitListener {
public:
    int OnInitStatus(void*, int percent, const char* text, int result) override
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_reports.push_back({percent, text ? text : "", result});
        m_cv.notify_all();
        return 0;
    }
    int OnCmsDisconnect() override
    {
        std::lock_guard<std::mutex> g(m_lock);
        ++m_disconnects;
        m_cv.notify_all();
        return 0;
    }
    // Waits until a report with that text arrives; false after timeoutMs.
    bool WaitText(const std::string& text, int timeoutMs)
    {
        std::unique_lock<std::mutex> g(m_lock);
        return m_cv.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] {
            for (const Report& r : m_reports)
                if (r.text == text)
                    return true;
            return false;
        });
    }
    // Waits until a report with result -1 or "Client Init OK" arrives.
    bool WaitEnd(int timeoutMs)
    {
        std::unique_lock<std::mutex> g(m_lock);
        return m_cv.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] {
            for (const Report& r : m_reports)
                if (r.result == -1 || r.text == "Client Init OK")
                    return true;
            return false;
        });
    }
    // Waits until the central server connection was reported lost.
    bool WaitDisconnect(int timeoutMs)
    {
        std::unique_lock<std::mutex> g(m_lock);
        return m_cv.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] { return m_disconnects > 0; });
    }
    std::vector<Report> Reports()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_reports;
    }
    std::vector<std::string> Texts()
    {
        std::vector<std::string> out;
        for (const Report& r : Reports())
            out.push_back(r.text);
        return out;
    }
    void Clear()
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_reports.clear();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    std::vector<Report> m_reports;
    int m_disconnects = 0;
};

class LoginSimFixture : public ::testing::Test {
protected:
    // Starts the simulator with the demo organisation (or extra arguments)
    // and wires the components.
    void StartAll(const std::vector<std::string>& simArgs = {})
    {
        ASSERT_TRUE(sim.startDefault(simArgs));
        Pavo::RegisterFuncModules();
        Pavo::RegisterCmsModule();
        entity = Pavo::PavoFactory::CreateSDKEntity(1);
        ASSERT_NE(nullptr, entity);
        entity->Init();
        entity->SetInitOptions(1, 0, 0, 0);
        Wyn::HubComponents hub;
        hub.entity = entity;
        login = new Wyn::CLoginOperation();
        hub.item[Wyn::HUB_LOGIN] = login;
        ASSERT_EQ(0, login->Attach(hub));
        device = new Wyn::CDeviceInfoOper();
        hub.item[Wyn::HUB_DEVICE_INFO] = device;
        ASSERT_EQ(0, device->Attach(hub));
        ASSERT_EQ(0, login->SetIDeviceInfoComponent(device));
        tree = new Wyn::CTreeDataManager();
        hub.item[Wyn::HUB_TREE_DATA] = tree;
        ASSERT_EQ(0, tree->Attach(hub));
        alarm = new Wyn::CAlarmAnalyse();
        hub.item[Wyn::HUB_ALARM_ANALYSE] = alarm;
        ASSERT_EQ(0, alarm->Attach(hub));
        ASSERT_EQ(0, login->SetAlarmAnalyse(alarm));
        ASSERT_EQ(0, login->SetITreeDataMgrComponent(tree));
        ASSERT_EQ(0, login->SetListener(&recorder));
        // The test's own directory has no version file.
        login->Engine()->SetVersionFile(std::string(::testing::TempDir()) + "/no-Version.xml");
    }

    void TearDown() override
    {
        for (Wyn::IHubComponent* c :
             {static_cast<Wyn::IHubComponent*>(login), static_cast<Wyn::IHubComponent*>(tree),
              static_cast<Wyn::IHubComponent*>(device), static_cast<Wyn::IHubComponent*>(alarm)})
            if (c)
                c->Detach();
        delete login;
        delete tree;
        delete device;
        delete alarm;
        if (entity)
            Pavo::PavoFactory::ReleaseSDKEntity(entity);
        sim.stop();
    }

    int Login(const char* password) { return login->Login("127.0.0.1", sim.port(), "admin", password); }
    // Starts everything, logs in and waits until the organisation is loaded (the device
    // details may follow the end of the login step).
    void LogInWithOrganisation()
    {
        ASSERT_NO_FATAL_FAILURE(StartAll());
        ASSERT_EQ(0, Login("s3cret"));
        ASSERT_TRUE(recorder.WaitText("Client Init OK", 50000));
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!device->IsGroupLoaded() && std::chrono::steady_clock::now() < end)
            tree->WaitIdle(100);
        ASSERT_EQ(1, device->IsGroupLoaded());
    }

    simtest::SimProcess sim;
    Pavo::IPavoEntity* entity = nullptr;
    Wyn::CLoginOperation* login = nullptr;
    Wyn::CDeviceInfoOper* device = nullptr;
    Wyn::CTreeDataManager* tree = nullptr;
    Wyn::CAlarmAnalyse* alarm = nullptr;
    Recorder recorder;
};

} // namespace logintest
