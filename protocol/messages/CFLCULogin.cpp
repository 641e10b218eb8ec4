#include "protocol/messages/CFLCULogin.h"

#include "protocol/messages/CuLoginDigest.h"

CFLCULoginRequest::CFLCULoginRequest() : CuUrlRequest(OP_cuLogin, CuShortFails), realm(kCuDefaultRealm) {}

void CFLCULoginRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("username", username);
    fs.add("password", password);
    fs.add("_role", _role);
    fs.add("_macAddr", _macAddr);
    fs.add("auth", auth);
    fs.add("realm", realm);
    fs.add("nonce", nonce);
    fs.add("response", response);
    fs.add("loginType", loginType);
}

CFLCULoginResponse::CFLCULoginResponse() : CuXmlHelperResponse(OP_cuLogin) {}

void CFLCULoginResponse::bind(CuFieldSet& fs)
{
    fs.add("sessionkey", sessionkey);
    fs.add("time", time);
    fs.add("id", id);
    fs.add("expires", expires);
    fs.add("addr", addr);
    fs.add("alias", alias);
    fs.add("version", version);
    fs.add("level", level);
    fs.add("userrealname", userrealname);
    fs.add("_coding", _coding);
    fs.add("_codeName", _codeName);
    fs.add("_clientVersion", _clientVersion);
    fs.add("_platFormVersion", _platFormVersion);
    fs.add("_customerType", _customerType);
    fs.add("realm", realm);
    fs.add("nonce", nonce);
    fs.add("hideRecord", hideRecord);
    fs.add("webAddrs", webAddrs);
    fs.add("taskRight", taskRight);
    fs.add("whiteList", whiteList);
    fs.add("previewRight", previewRight);
    fs.add("salesManId", salesManId);
    fs.add("rsaKey", rsaKey);
    fs.add("isLeader", isLeader);
    fs.add("callNumber", callNumber);
    fs.add("singleSupervise", singleSupervise);
}
