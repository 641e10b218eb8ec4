#include "protocol/messages/CFLCULogin.h"

#include <cstring>
#include <string>

#include "protocol/UrlHelper.h"
#include "protocol/XmlHelper.h"
#include "protocol/messages/CuLoginDigest.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"

using CuFamily::textOf;

CFLCULoginRequest::CFLCULoginRequest() : realm(kCuDefaultRealm)
{
    setOperation(OP_cuLogin);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCULoginRequest::encode()
{
    UrlHelper u;
    int bad = 0;
    bad |= u.setUInt("id", id);
    bad |= u.setString("username", textOf(username, sizeof username));
    bad |= u.setString("password", textOf(password, sizeof password));
    bad |= u.setInt("_role", _role);
    bad |= u.setString("_macAddr", _macAddr);
    bad |= u.setInt("auth", auth);
    bad |= u.setString("realm", realm);
    bad |= u.setString("nonce", nonce);
    bad |= u.setString("response", response);
    bad |= u.setInt("loginType", loginType);
    if (bad) {
        QBX_ERROR("messages", "login request not written: a value holds a reserved character");
        return -1;
    }
    CuFamily::setUrlBody(*this, u);
    return encodeRequest();
}

int CFLCULoginRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    UrlHelper u;
    u.parse(body(), (size_t)bodyLength());
    id = (uint32_t)u.getInt("id");
    _role = u.getInt("_role");
    auth = u.getInt("auth");
    loginType = u.getInt("loginType");
    u.getStringTo("username", username, sizeof username);
    u.getStringTo("password", password, sizeof password);
    _macAddr = u.getString("_macAddr");
    realm = u.getString("realm");
    nonce = u.getString("nonce");
    response = u.getString("response");
    return rc;
}

CFLCULoginResponse::CFLCULoginResponse()
{
    setOperation(OP_cuLogin);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCULoginResponse::encode()
{
    XmlHelper x;
    x.setString("sessionkey", textOf(sessionkey, sizeof sessionkey));
    x.setInt("time", time);
    x.setUInt("id", id);
    x.setUInt("expires", expires);
    x.setString("addr", textOf(addr, sizeof addr));
    x.setString("alias", textOf(alias, sizeof alias));
    x.setString("version", textOf(version, sizeof version));
    x.setInt("level", level);
    x.setString("userrealname", textOf(userrealname, sizeof userrealname));
    x.setString("_coding", textOf(_coding, sizeof _coding));
    x.setString("_codeName", textOf(_codeName, sizeof _codeName));
    x.setString("_clientVersion", textOf(_clientVersion, sizeof _clientVersion));
    x.setString("_platFormVersion", textOf(_platFormVersion, sizeof _platFormVersion));
    x.setInt("_customerType", _customerType);
    x.setString("realm", realm);
    x.setString("nonce", nonce);
    x.setInt("hideRecord", hideRecord);
    x.setString("webAddrs", webAddrs);
    x.setInt("taskRight", taskRight);
    x.setInt("whiteList", whiteList);
    x.setInt("previewRight", previewRight);
    x.setString("salesManId", textOf(salesManId, sizeof salesManId));
    x.setString("rsaKey", textOf(rsaKey, sizeof rsaKey));
    x.setInt("isLeader", isLeader);
    x.setString("callNumber", textOf(callNumber, sizeof callNumber));
    x.setInt("singleSupervise", singleSupervise);
    std::string text;
    x.writeToString(text);
    if (text.size() >= (size_t)HTTPCommon::kBodySize) {
        QBX_ERROR("messages", "login answer of %u bytes does not fit the body", (unsigned)text.size());
        return -1;
    }
    char* b = bodyBuffer();
    memset(b, 0, HTTPCommon::kBodySize);
    memcpy(b, text.data(), text.size());
    CuFamily::setBody(*this, HTTP_CT_TEXT_XML, (int)text.size());
    return encodeResponse();
}

int CFLCULoginResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    XmlHelper x;
    x.parse(body(), (size_t)bodyLength());
    x.getStringTo("sessionkey", sessionkey, sizeof sessionkey);
    time = x.getInt("time");
    id = (uint32_t)x.getInt("id");
    expires = (uint32_t)x.getInt("expires");
    x.getStringTo("addr", addr, sizeof addr);
    x.getStringTo("alias", alias, sizeof alias);
    x.getStringTo("version", version, sizeof version);
    level = x.getInt("level");
    x.getStringTo("userrealname", userrealname, sizeof userrealname);
    x.getStringTo("_coding", _coding, sizeof _coding);
    x.getStringTo("_codeName", _codeName, sizeof _codeName);
    x.getStringTo("_clientVersion", _clientVersion, sizeof _clientVersion);
    x.getStringTo("_platFormVersion", _platFormVersion, sizeof _platFormVersion);
    _customerType = x.getInt("_customerType");
    realm = x.getString("realm");
    nonce = x.getString("nonce");
    hideRecord = x.getInt("hideRecord");
    webAddrs = x.getString("webAddrs");
    taskRight = x.getInt("taskRight");
    whiteList = x.getInt("whiteList");
    previewRight = x.getInt("previewRight");
    x.getStringTo("salesManId", salesManId, sizeof salesManId);
    x.getStringTo("rsaKey", rsaKey, sizeof rsaKey);
    isLeader = x.getInt("isLeader");
    x.getStringTo("callNumber", callNumber, sizeof callNumber);
    singleSupervise = x.getInt("singleSupervise");
    return rc;
}
