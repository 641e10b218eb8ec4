#pragma once
// Response carrying the empty XML answer: root "body" with one element
// "useless" holding the message's useless text.
#include "protocol/CFLMessageResponse.h"

class CFLEmptyXmlResponse : public CFLMessageResponse {
public:
    // check: the completeness check of the operation (full: -1, short: -2).
    CFLEmptyXmlResponse(uint32_t operation, CFLBodyCheck check);
    // -1 when the document does not fit the body.
    int encode() override;
    // -1 for XML that does not parse or lacks "body" or "useless".
    int decode(const char* text, int length) override;

private:
    CFLBodyCheck m_check;
};

// Prints a TinyXML document into the message body (content type 1); -1 when it does not fit.
class TiXmlDocument;
int CFLWriteXmlBody(HTTPCommon& http, const TiXmlDocument& doc);
// Parses the received body into doc: 0; 1 while a large body is still to come
// (nothing parsed); -1 for XML that does not parse (its error printed).
int CFLReadXmlBody(const HTTPCommon& http, TiXmlDocument& doc);
