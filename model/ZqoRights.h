#pragma once
// Rights mask of a device or channel, written as base-2 text.
#include <cstdint>
#include <string>

#include "model/ZqoBase.h"

namespace Zqo {

class ZqoRights : public ZqoBase {
public:
    ZqoBase* Clone() const override;
    // Copies nothing: a clone has an empty mask.
    int CopyFrom(const ZqoBase& other) override;
    // Reads "rights"; -1 with the mask unchanged when the attribute is absent.
    int ReadXml(pugi::xml_node element) override;
    // The owner writes the mask.
    int WriteXml(pugi::xml_node parent) override;

    // The code is widened with its sign; true when it shares a bit with the mask.
    bool HasRight(int32_t right) const;
    uint64_t Mask() const { return m_mask; }
    void SetMask(uint64_t mask) { m_mask = mask; }

    // Base-2 digits up to the first other character; none gives 0, too many bits all ones.
    static uint64_t FromBin(const char* text);
    // Base-2 digits without leading zeros; "0" for 0.
    static std::string ToBin(uint64_t mask);

private:
    uint64_t m_mask = 0;
};

} // namespace Zqo
