#pragma once
// Large requests whose "Params" hold one named element with the fields of
// bind() as child elements (CuCursorFields::writeElems / readElems), and the
// one with "UserId", "DeviceId", "Type", "StartTime" and "EndTime" (door
// programs, alarm hosts, the electric net).
#include <cstdint>

#include "protocol/CFLLargeMessageRequest.h"
#include "protocol/messages/CuFieldSet.h"

class CuElementRequest : public CFLLargeMessageRequest {
protected:
    // node names the element; it must outlive the request (a literal).
    CuElementRequest(uint32_t operation, const char* node);
    virtual void bind(CuFieldSet& fs) = 0;
    int writeParams(XmlCursor& c) override;
    int readParams(XmlCursor& c) override;

private:
    int params(XmlCursor& c, bool write);
    const char* m_node;
};

class CuTimedDeviceRequest : public CuElementRequest {
public:
    CuTimedDeviceRequest(uint32_t operation, const char* node) : CuElementRequest(operation, node) {}

    uint32_t UserId = 0;
    char DeviceId[64] = {0};
    uint32_t Type = 0;
    uint32_t StartTime = 0;
    uint32_t EndTime = 0;

protected:
    // Every element required.
    void bind(CuFieldSet& fs) override;
};
