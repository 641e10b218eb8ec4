#pragma once
// The client-unit message family: small bases from which every request and
// response class of the client-unit catalogue is made.
//
// A class names its operation code and widths in its constructor and lists
// its wire fields, in wire order, in a bind(CuFieldSet&) member:
//
//   class CFLCULogoutRequest : public CuKvRequest<CFLCULogoutRequest> {
//   public:
//       CFLCULogoutRequest() : CuKvRequest(OP_cuLogout, 128, 128) {}
//       void bind(CuFieldSet& f) { f.add("id", id); }
//       uint32_t id = 0;
//   };
//
// The field's C++ type gives its wire type (uint8_t/uint16_t/uint32_t "%u",
// int16_t "%u" widened with its sign, int32_t "%d", uint64_t "%I64u" i.e.
// unsigned 64-bit decimal, int64_t "%lld", float "%f", bool 0/1, char[N] a
// text of at most N-1 characters, std::string, CuFieldSet::flags32 for 32
// one-byte flags packed into one number). Flags per field: CuRequired (XML
// readers fail without the element), CuOmitEmpty (see CuFieldSet.h).
//
// Bases and body kinds:
//   CuKvRequest<D>      key=value body, content type 5; exact-key reading,
//                       or (CuKeySearch) the key-search reading of a single pair;
//                       CuTrailingSeparator ends the body with '&'.
//   CuKvResponse<D>     key=value answer, no content type (the cruise text)
//                       unless one is given; a 2xx answer without a pair of
//                       a CuRequired field fails.
//   CuEmptyRequest      the single pair "useless=<useless text>".
//   CuXmlResponse<D>    XML body under "body", content type 1. D may also
//                       define bindRead() (another reading order),
//                       writeMore(Writer&) and readMore(const TiXmlElement*)
//                       for repeated elements. useless() is bound with
//                       bindUseless(). A short body gives -1, or -2 (with a
//                       Content-Length below 8192) when built with CuShortWait.
//   CuEmptyAnswer       "body" holding only "useless", strict or lenient;
//                       CuEmptyResponseOf<op> is one operation's.
//   CuMessageOf<Base, op>
//                       a class of one operation whose base needs no more.
//   CuHolderAnswer      "clientname", "level", "useless" (the PTZ holder).
//   CuSeparateRequest / CuSeparateResponse
//                       header only; the body travels apart (-2 while a body
//                       under 8192 bytes is incomplete).
//   CuNoBodyRequest     the URI only, an empty body.
//   CuNoBodyResponse    header only, no content type; -1 for a short body.
//   CuUrlRequest / CuUrlResponse / CuXmlHelperResponse
//                       the fields through UrlHelper or XmlHelper (CuHelperCodec).
//   CuSizedXmlBody      the owned "size=<n>&xml=<text>" body, mixed into a
//                       separate-body answer.
// Shared pieces: CuOwnedText (owned texts and built bodies), CuServerAddr
// (listen-address lists, server element names), CuMediaAnswer (the playback
// answer), CuRecordList (binary record entries), CuLoginDigest, CuCountedData
// (the "count=<n>&data=<bytes>" body), CuPairWalk (pair walks of separate
// key=value bodies), CuXmlBodyText and CuCursorRead (separate XML bodies
// built and read with the XML cursor), CuDiagnosis (video-diagnosis records
// and their list answers), CuAlarmQuery (the stored-alarm query fields),
// CuTaskRequest (a separate body ending in a task text), CuDataRequest (a
// separate body with a counted data block), CuElementRequest and
// CuTimedDeviceRequest (large bodies of one element, the device command with a
// time span), CuXmlListResponse (cursor-built list answers), CuCursorFields
// (field sets as cursor attributes or child elements).
// Requests derive from CFLMessageRequest, answers from CFLMessageResponse;
// the large-body classes use CFLLargeMessageRequest/Response of the core.
// A field named after its key may hide a base getter of the same name (id,
// session, version, output): reach the base's with CFLMessage::id() or http().
// Each class is registered with the factory in a catalogue registration
// function (CuCatalogue.cpp) called from MessageCatalogue.cpp.
#include <cstdint>
#include <cstring>
#include <string>

#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/HTTPCommon.h"
#include "protocol/messages/CuFieldSet.h"
#include "protocol/messages/CuKvCodec.h"
#include "protocol/messages/CuXmlCodec.h"

enum CuReading { CuExactKeys = 0, CuKeySearch = 1 };
enum CuShortBody { CuShortFails = -1, CuShortWait = -2 };
enum CuTail { CuNoTrailingSeparator = 0, CuTrailingSeparator = 1 };

class UrlHelper;

namespace CuFamily {
// Sets the content type (HTTP_CT_NONE leaves it) and the body length.
void setBody(HTTPCommon& h, int contentType, int length);
// Writes the pairs of u as the whole body, content type 5.
void setUrlBody(HTTPCommon& h, UrlHelper& u);
// The fields as the whole body through UrlHelper (content type 5); -1, with
// the message's name logged, when a value holds '&'.
int writeUrlFields(HTTPCommon& h, uint32_t op, const CuFieldSet& fs, const char* what);
// The received body's pairs into the fields (CuHelperCodec's reading).
void readUrlFields(const HTTPCommon& h, const CuFieldSet& fs);
// The XML body holding only "useless" with the given text, content type 1;
// -1 when it does not fit.
int writeUselessXml(HTTPCommon& h, const char* useless);
// The text of a char[width] field, without its terminator.
std::string textOf(const char* t, size_t width);
// The completeness check of a short-body result.
inline CFLBodyCheck checkOf(CuShortBody r)
{
    return r == CuShortWait ? CFL_CHECK_SHORT : CFL_CHECK_FULL;
}
// A decoded answer with a failure status (not 2xx): only its header counts
// (the status reaches the request), so the body reader is skipped - the body
// may be empty or anything else.
bool isFailureAnswer(const CFLMessageResponse& m);
// Whether a key=value body holds a pair for every CuRequired field.
bool holdsRequired(const char* body, size_t len, const CuFieldSet& fs);
} // namespace CuFamily

// Key=value request.
template <class D>
class CuKvRequest : public CFLMessageRequest {
public:
    int encode() override
    {
        cuCopyText(m_uselessText, sizeof m_uselessText, useless());
        CuFieldSet fs;
        static_cast<D*>(this)->bind(fs);
        int n = CuKvCodec::write(fs, m_pairWidth, bodyBuffer(), HTTPCommon::kBodySize);
        if (n < 0)
            return -1;
        if (m_tail == CuTrailingSeparator && n > 0 && n + 1 < (int)HTTPCommon::kBodySize)
            bodyBuffer()[n++] = '&';
        CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, n);
        return encodeRequest();
    }
    int decode(const char* text, int length) override
    {
        int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
        if (rc < 0)
            return rc;
        cuCopyText(m_uselessText, sizeof m_uselessText, useless());
        CuFieldSet fs;
        static_cast<D*>(this)->bind(fs);
        if (m_reading == CuKeySearch) {
            if (fs.size())
                CuKvCodec::search(body(), (size_t)bodyLength(), fs[0]);
        } else {
            CuKvCodec::read(body(), (size_t)bodyLength(), m_readWidth, fs);
        }
        setUseless(m_uselessText);
        return rc;
    }

protected:
    CuKvRequest(uint32_t op, uint16_t pairWidth, uint16_t readWidth, CuReading reading = CuExactKeys,
                CuTail tail = CuNoTrailingSeparator)
        : m_pairWidth(pairWidth), m_readWidth(readWidth), m_reading(reading), m_tail(tail)
    {
        setOperation(op);
        setMethodCode(HTTP_METHOD_POST);
    }

    // The pair "useless" carrying the message's useless text.
    void bindUseless(CuFieldSet& fs) { fs.text("useless", m_uselessText, sizeof m_uselessText); }

private:
    uint16_t m_pairWidth;
    uint16_t m_readWidth;
    CuReading m_reading;
    CuTail m_tail;
    char m_uselessText[CFLMessage::kUselessSize] = {0};
};

// Key=value answer (encode sets no content type).
template <class D>
class CuKvResponse : public CFLMessageResponse {
public:
    int encode() override
    {
        CuFieldSet fs;
        static_cast<D*>(this)->bind(fs);
        int n = CuKvCodec::write(fs, m_pairWidth, bodyBuffer(), HTTPCommon::kBodySize);
        if (n < 0)
            return -1;
        CuFamily::setBody(*this, m_contentType, n);
        return encodeResponse();
    }
    int decode(const char* text, int length) override
    {
        int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
        if (rc < 0)
            return rc;
        CuFieldSet fs;
        static_cast<D*>(this)->bind(fs);
        CuKvCodec::read(body(), (size_t)bodyLength(), m_readWidth, fs);
        if (CuFamily::isFailureAnswer(*this))
            return rc;
        return CuFamily::holdsRequired(body(), (size_t)bodyLength(), fs) ? rc : -1;
    }

protected:
    CuKvResponse(uint32_t op, uint16_t pairWidth, uint16_t readWidth, int contentType = HTTP_CT_NONE)
        : m_pairWidth(pairWidth), m_readWidth(readWidth), m_contentType(contentType)
    {
        setOperation(op);
        setMethodCode(HTTP_METHOD_POST);
    }

private:
    uint16_t m_pairWidth;
    uint16_t m_readWidth;
    int m_contentType;
};

// Request without own fields: the single pair of "useless".
class CuEmptyRequest : public CFLMessageRequest {
public:
    int encode() override;
    int decode(const char* text, int length) override;

protected:
    explicit CuEmptyRequest(uint32_t op);
};

// XML answer under "body".
template <class D>
class CuXmlResponse : public CFLMessageResponse {
public:
    int encode() override
    {
        setUselessText();
        CuXmlCodec::Writer w;
        CuFieldSet fs;
        static_cast<D*>(this)->bind(fs);
        w.add(fs);
        static_cast<D*>(this)->writeMore(w);
        int n = w.print(bodyBuffer(), HTTPCommon::kBodySize);
        if (n < 0)
            return -1;
        CuFamily::setBody(*this, HTTP_CT_TEXT_XML, n);
        return encodeResponse();
    }
    int decode(const char* text, int length) override
    {
        int rc = decodeChecked(text, length, CuFamily::checkOf(m_shortResult), m_shortResult);
        if (rc < 0)
            return rc;
        if (CuFamily::isFailureAnswer(*this)) {
            if (static_cast<D*>(this)->readsFailureBody())
                readFailureBody();
            return rc;
        }
        if (bodyLength() == 0 && contentLength() <= 0 && static_cast<D*>(this)->readsNoBody())
            return rc;
        TiXmlDocument doc;
        const TiXmlElement* b = CuXmlCodec::parseBody(doc, body(), (size_t)bodyLength());
        if (!b)
            return -1;
        setUselessText();
        CuFieldSet fs;
        static_cast<D*>(this)->bindRead(fs);
        int r = CuXmlCodec::readFields(b, fs);
        setUseless(m_uselessText);
        if (r < 0)
            return -1;
        if (static_cast<D*>(this)->readMore(b) < 0)
            return -1;
        return rc;
    }

    // Hooks a class may hide with its own.
    void bindRead(CuFieldSet& fs) { static_cast<D*>(this)->bind(fs); }
    // Whether the fields of a failure answer's body are read too (as far as they go).
    bool readsFailureBody() const { return false; }
    // Whether a success answer without any body is read as an answer.
    bool readsNoBody() const { return false; }
    void writeMore(CuXmlCodec::Writer&) {}
    int readMore(const TiXmlElement*) { return 0; }

protected:
    explicit CuXmlResponse(uint32_t op, CuShortBody shortResult = CuShortFails) : m_shortResult(shortResult)
    {
        setOperation(op);
        setMethodCode(HTTP_METHOD_POST);
    }
    // The element "useless" carrying the message's useless text.
    void bindUseless(CuFieldSet& fs, uint8_t flags) { fs.text("useless", m_uselessText, sizeof m_uselessText, flags); }

private:
    void setUselessText() { cuCopyText(m_uselessText, sizeof m_uselessText, useless()); }
    void readFailureBody()
    {
        TiXmlDocument doc;
        const TiXmlElement* b = CuXmlCodec::parseBody(doc, body(), (size_t)bodyLength());
        if (!b)
            return;
        CuFieldSet fs;
        static_cast<D*>(this)->bindRead(fs);
        CuXmlCodec::readFields(b, fs);
    }
    CuShortBody m_shortResult;
    char m_uselessText[CFLMessage::kUselessSize] = {0};
};

// Empty answer: "body" holding only "useless". The strict reader requires
// "useless", the lenient one only "body"; the lenient one also takes an answer
// without any body, which carries nothing it reads.
class CuEmptyAnswer : public CuXmlResponse<CuEmptyAnswer> {
public:
    void bind(CuFieldSet& fs) { bindUseless(fs, m_strict ? CuRequired : 0); }
    bool readsNoBody() const { return !m_strict; }

protected:
    CuEmptyAnswer(uint32_t op, bool strict) : CuXmlResponse(op), m_strict(strict) {}

private:
    bool m_strict;
};

// The class of one operation made from a base whose constructor takes the
// operation code alone, as a type of its own.
template <class Base, uint32_t Op>
class CuMessageOf : public Base {
public:
    CuMessageOf() : Base(Op) {}
};

// The empty answer of one operation, as a type of its own.
template <uint32_t Op, bool Strict = true>
class CuEmptyResponseOf : public CuEmptyAnswer {
public:
    CuEmptyResponseOf() : CuEmptyAnswer(Op, Strict) {}
};

// Answer naming the user who holds a camera's PTZ: "clientname" and "level"
// optional, "useless" required.
class CuHolderAnswer : public CuXmlResponse<CuHolderAnswer> {
public:
    void bind(CuFieldSet& fs)
    {
        fs.add("clientname", clientname);
        fs.add("level", level);
        bindUseless(fs, CuRequired);
    }

    // A refusal (status 524) names the holder.
    bool readsFailureBody() const { return true; }

    char clientname[64] = {0};
    uint8_t level = 0;

protected:
    explicit CuHolderAnswer(uint32_t op, CuShortBody shortResult = CuShortFails) : CuXmlResponse(op, shortResult) {}
};

// Separate body: encode writes what the caller set (start line and headers,
// and a body the session put into the body buffer); decode reads no body.
class CuSeparateRequest : public CFLMessageRequest {
public:
    int encode() override;
    int decode(const char* text, int length) override;

protected:
    explicit CuSeparateRequest(uint32_t op);
};

class CuSeparateResponse : public CFLMessageResponse {
public:
    int encode() override;
    int decode(const char* text, int length) override;

protected:
    explicit CuSeparateResponse(uint32_t op);
};

// Request of its URI only: an empty body with the given content type
// (HTTP_CT_NONE: none); decode reads no body, a short one gives -1.
class CuNoBodyRequest : public CFLMessageRequest {
public:
    int encode() override;
    int decode(const char* text, int length) override;

protected:
    CuNoBodyRequest(uint32_t op, int contentType);

private:
    int m_contentType;
};

// Answer without a body: header only, no content type; a short body gives -1.
class CuNoBodyResponse : public CFLMessageResponse {
public:
    int encode() override;
    int decode(const char* text, int length) override;

protected:
    explicit CuNoBodyResponse(uint32_t op);
};
