#pragma once
// Table checks of the client-unit messages: a request or answer filled with
// values of its own is written with the keys or elements of its operation in
// wire order (lists taken from the operation descriptions), read back by an
// independent splitter or TinyXML, and decoded through the factory into an
// object of the same class with equal fields.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <tinyxml.h>

#include "CuFill.h"
#include "CuTestUtil.h"
#include "protocol/CFLMessageFactory.h"

namespace cutest {

using Keys = std::vector<std::string>;

template <class Req>
void checkKvRequest(uint32_t code, const std::string& name, const Keys& keys)
{
    SCOPED_TRACE(name + " request");
    Req out;
    CuFieldSet fo;
    out.bind(fo);
    std::vector<std::string> texts = fillDistinct(fo, out);
    out.setServer("10.0.0.1", 8000);
    out.setSequence(17);
    ASSERT_EQ(0, out.encode());
    std::string w = wire(out);
    EXPECT_EQ(0u, w.find("POST http://10.0.0.1:8000/" + name + " HTTP/1.1\r\n"));
    EXPECT_NE(std::string::npos, w.find("\r\nContent-Type: application/octet-stream\r\n"));
    auto ps = pairs(bodyOf(w));
    ASSERT_EQ(keys.size(), ps.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i], ps[i].first);
        EXPECT_EQ(texts[i], ps[i].second) << keys[i];
    }
    int rc = 0;
    CFLMessage* m = receive(w, rc);
    ASSERT_TRUE(m);
    EXPECT_EQ((int)w.size(), rc);
    EXPECT_EQ(code, m->operation());
    Req* in = dynamic_cast<Req*>(m);
    ASSERT_TRUE(in) << "factory made another class";
    CuFieldSet fi;
    in->bind(fi);
    EXPECT_EQ("", differences(fo, fi));
    EXPECT_STREQ(out.useless(), in->useless());
    m->release();
}

template <class Resp>
void checkXmlResponse(uint32_t code, const std::string& name, const Keys& keys)
{
    SCOPED_TRACE(name + " answer");
    Resp out;
    CuFieldSet fo;
    out.bind(fo);
    std::vector<std::string> texts = fillDistinct(fo, out);
    ASSERT_EQ(0, out.encode());
    std::string w = wire(out);
    EXPECT_EQ(0u, w.find("HTTP/1.1 200 OK\r\n"));
    EXPECT_NE(std::string::npos, w.find("\r\nContent-Type: text/xml\r\n"));
    TiXmlDocument doc;
    doc.Parse(bodyOf(w).c_str());
    ASSERT_FALSE(doc.Error());
    const TiXmlElement* body = doc.RootElement();
    ASSERT_TRUE(body);
    EXPECT_STREQ("body", body->Value());
    size_t i = 0;
    for (const TiXmlElement* e = body->FirstChildElement(); e; e = e->NextSiblingElement(), ++i) {
        ASSERT_LT(i, keys.size());
        EXPECT_EQ(keys[i], e->Value());
        EXPECT_EQ(texts[i], e->GetText() ? e->GetText() : "") << keys[i];
    }
    EXPECT_EQ(keys.size(), i);
    int rc = 0;
    CFLMessage* m = receive(w, rc);
    ASSERT_TRUE(m);
    EXPECT_EQ((int)w.size(), rc);
    Resp* in = dynamic_cast<Resp*>(m);
    ASSERT_TRUE(in) << "factory made another class";
    EXPECT_EQ(code, m->operation());
    CuFieldSet fi;
    in->bind(fi);
    EXPECT_EQ("", differences(fo, fi));
    EXPECT_STREQ(out.useless(), in->useless());
    m->release();
}

// A message whose body travels apart (or has none): the header alone, read
// back by the factory into the same class.
template <class T>
void checkHeaderOnly(uint32_t code, const std::string& name, bool request)
{
    SCOPED_TRACE(name + (request ? " request" : " answer"));
    T out;
    if (request)
        out.setUri(("http://10.0.0.1:8000/" + name).c_str());
    ASSERT_EQ(0, out.encode());
    std::string w = wire(out);
    EXPECT_EQ("", bodyOf(w));
    EXPECT_NE(std::string::npos, w.find("Content-Length: 0\r\n"));
    int rc = 0;
    CFLMessage* m = receive(w, rc);
    ASSERT_TRUE(m);
    EXPECT_EQ(code, m->operation());
    EXPECT_TRUE(dynamic_cast<T*>(m)) << "factory made another class";
    m->release();
}

// One row of an operation table: its code, its name and the checks of its
// request and answer (null where the operation has none).
struct Op {
    uint32_t code;
    const char* name;
    std::function<void()> request;
    std::function<void()> response;
};

template <class Req>
std::function<void()> kv(uint32_t code, const char* name, Keys keys)
{
    return [=] { checkKvRequest<Req>(code, name, keys); };
}
template <class Resp>
std::function<void()> xml(uint32_t code, const char* name, Keys keys)
{
    return [=] { checkXmlResponse<Resp>(code, name, keys); };
}
template <class T>
std::function<void()> head(uint32_t code, const char* name, bool request)
{
    return [=] { checkHeaderOnly<T>(code, name, request); };
}

} // namespace cutest
