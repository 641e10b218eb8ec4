#include "ui/DeviceTree/TreeMsgTransferComponent.h"

#include "ui/DeviceTree/TreeMsgTransfer.h"

namespace Wyn {

TreeMsgTransferComponent::~TreeMsgTransferComponent()
{
    Detach();
}

int TreeMsgTransferComponent::Attach(const HubComponents& hub)
{
    if (m_pWorker)
        return 0;
    m_pWorker = new CTreeMsgTransfer;
    return m_pWorker->Init(hub.entity);
}

void TreeMsgTransferComponent::Detach()
{
    if (!m_pWorker)
        return;
    m_pWorker->UnInit();
    m_pWorker->release();
    m_pWorker = nullptr;
}

int TreeMsgTransferComponent::SetShowDepWithoutDev(bool show)
{
    if (!m_pWorker)
        return -1;
    m_pWorker->SetShowDepWithoutDev(show);
    return 0;
}

CTreeMsgTransfer* TreeMsgTransferComponent::WorkerOf(const HubComponents& hub)
{
    auto* holder = hub.get<TreeMsgTransferComponent>(HUB_TREE_TRANSFER);
    return holder ? holder->Worker() : nullptr;
}

namespace {
IHubComponent* NewTreeMsgTransfer()
{
    return new TreeMsgTransferComponent;
}
} // namespace

void RegisterTreeMsgTransferComponent()
{
    RegisterHubComponent(HUB_TREE_TRANSFER, &NewTreeMsgTransfer);
}

} // namespace Wyn
