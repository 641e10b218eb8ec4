#pragma once
// Engine message: one answer or notification of the SDK, queued from the SDK's
// callback thread to the engine's thread under its command id.
#include "qbx/DMessage.h"
#include "qbx/DRefObj.h"
#include "sdk/Src/PavoCBMessage.h"

namespace Wyn {

class CallbackInfoPtz : public qbx::DMessage {
public:
    // The SDK's record is kept by reference until the message is released.
    CallbackInfoPtz(int type, Pavo::PavoCBMessage* record) : qbx::DMessage(type), m_record(record) {}
    Pavo::PavoCBMessage* Record() const { return m_record.get(); }
    template <class T>
    T* As() const
    {
        return dynamic_cast<T*>(m_record.get());
    }

protected:
    ~CallbackInfoPtz() override = default;

private:
    qbx::DRef<Pavo::PavoCBMessage> m_record;
};

} // namespace Wyn
