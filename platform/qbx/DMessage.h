#pragma once
#include "qbx/DRefObj.h"

namespace qbx {

// Reference-counted message carrying its type.
class DMessage : public virtual DRefObj {
public:
    explicit DMessage(int type = 0) : m_msgType(type) {}
    int GetMsgType() const { return m_msgType; }
    void SetMsgType(int type) { m_msgType = type; }

protected:
    ~DMessage() override = default;

private:
    int m_msgType;
};

} // namespace qbx
