#pragma once
// Answers whose "body" XML is written and read through XmlHelper, from the
// fields of bind(): written indented with content type 1; read leniently (a
// missing element reads 0 or the empty text, and a body that is not XML
// still decodes, every field then 0 or empty).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CuXmlHelperResponse : public CFLMessageResponse {
public:
    // -1 when the document does not fit the body.
    int encode() override;
    int decode(const char* text, int length) override;

protected:
    explicit CuXmlHelperResponse(uint32_t op);
    virtual void bind(CuFieldSet& fs) = 0;
};
