#pragma once
// The module through which every answer and notification leaves the SDK: it
// sorts each message into a category by command id and calls every callback
// registered for that category, in registration order, on its own thread.
#include "qbx/DMutex.h"
#include "sdk/Src/PavoModule.h"
#include <utility>
#include <vector>

namespace Pavo {

class MsgCallbackModule : public PavoModule {
public:
    static const int kCategoryCount = 24;

    explicit MsgCallbackModule(PavoEntityImpl* entity);
    const char* GetObjInfo() const override { return "MsgCallbackModule"; }

    // Register (callback, user) for the category of a callback type (the
    // function-module type). 0, or -1 for an unknown type (logged), a null
    // callback or a pair already registered.
    int AddCallbackInfo(int type, PavoCallback callback, void* user);
    // 0, or -1 for an unknown type (logged) or a pair not registered.
    int DelCallbackInfo(int type, PavoCallback callback, void* user);
    int CallbackCount(int category) const;

    // Category of a callback type, -1 for none.
    static int CategoryOfType(int type);
    // Delivery category of a record (by command id; 82/83 by session kind), -1 for none.
    static int CategoryOfRecord(const PavoCBMessage* record);

    // Delivers msg to the callbacks of its category: 0, or -1 for a null
    // message or record or no category (logged). Module thread in practice.
    int DealWithOneMsg(PavoMessage* msg);

protected:
    ~MsgCallbackModule() override;
    // Store updates around the delivery: device status before, removed
    // devices of an organisation change after.
    void ApplyDeviceStatus(const PavoCBMessage* record);
    void ApplyRemovedDevices(const PavoCBMessage* record);
    int DealWithOneResponse(PavoMessage* msg) override { return DealWithOneMsg(msg); }
    int DealWithOneNotify(PavoMessage* msg) override { return DealWithOneMsg(msg); }

private:
    typedef std::pair<PavoCallback, void*> Registration;
    int m_callbackCount[kCategoryCount] = {};
    std::vector<Registration> m_callbackLists[kCategoryCount];
    mutable qbx::DMutex m_callbackMutexes[kCategoryCount];
};

} // namespace Pavo
