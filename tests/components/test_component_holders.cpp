// The holders of the login, device-information and tree data components:
// nothing is made before the first GetComponent, every later call hands out
// the same component, and the hub's view of it is that component.
#include <gtest/gtest.h>

#include "components/DeviceInfo/CDeviceInfoImp.h"
#include "components/Login/CClientInitInstance.h"
#include "components/TreeDataManager/CTreeDataMgrImp.h"

namespace {

template <class Holder>
void expectOneComponent()
{
    Holder holder;
    auto* first = holder.GetComponent();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(holder.GetComponent(), first);
    EXPECT_EQ(holder.GetHubComponent(), static_cast<Wyn::IHubComponent*>(first));
}

TEST(ComponentHolders, EachHolderMakesOneComponentOnFirstDemand)
{
    expectOneComponent<Wyn::CDeviceInfoImp>();
    expectOneComponent<Wyn::CClientInitInstance>();
    expectOneComponent<Wyn::CTreeDataMgrImp>();
}

TEST(ComponentHolders, TheDeviceInfoComponentMadeByItsHolderWorks)
{
    Wyn::CDeviceInfoImp holder;
    Wyn::IDeviceInfoComponent* device = holder.GetComponent();
    // Fresh engine: no organisation, null arguments refused.
    EXPECT_EQ(device->IsGroupLoaded(), 0);
    EXPECT_EQ(device->AddListen(nullptr), -7001);
    EXPECT_EQ(device->SetIPavoEntity(nullptr), -7001);
}

} // namespace
