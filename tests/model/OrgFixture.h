#pragma once
// Organisation documents written by hand from the element and attribute names
// of the organisation document.
#include <string>
#include <vector>

#include "model/DGroupParser.h"

namespace fixture {

// Two trees, several device, unit and channel kinds, rights and unit values.
inline const char* kOrgDoc = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="HQ" modifytime="1700000000" MaxDepID="2" sn="SN1" memo="top" deptype="1" depsort="3" isPlatform="1" chargebooth="4" orgExtType="7">
    <Device id="10"/>
    <Device id="9"/>
    <Device id="100"/>
    <Device id="9"/>
    <Channel id="10$1$0$2" optPrePoint="4" sort="9"/>
    <Channel id="10$1$0$10"/>
    <Channel id="10$1$0$3" sort="6"/>
    <Customer type="2" address="Main St" contacts="Ann" phone="111" mobile="222" node_code="C1" service_expire="30" login_name="cu" login_pass="cp"/>
    <Department coding="001002" name="East" modifytime="1700000100" MaxDepID="1" deptype="2" depsort="1" isPlatform="0" chargebooth="1">
      <Device id="20"/>
      <Channel id="20$3$0$1"/>
      <Net type="5" address="Net St" contacts="Bo" phone="333" mobile="444" urgent_contacts="Cy" urgent_phone="555" urgent_mobile="666" node_code="N9" service_expire="60" login_name="nu" login_pass="np"/>
      <Department coding="001002001" name="East-1">
        <Channel id="30$1$0$1"/>
      </Department>
    </Department>
    <Department coding="001001" name="West"/>
  </Department>
  <Department coding="002" name="Second">
    <Device id="10"/>
    <Department coding="002001" name="S1">
      <Device id="20"/>
    </Department>
  </Department>
  <Devices MaxDevID="1005">
    <Device id="10" type="65538" name="Gate" manufacturer="Acme" model="M1" ip="192.0.2.10" port="8000" user="admin" password="pw10" desc="gate camera" status="1" deviceCN="CN10" deviceSN="SN10" logintype="lt" regid="r10" proxyport="9000" unitnum="5" deviceIp="198.51.100.10" devicePort="37777" devMaintainer="Dee" devMaintainerPh="777" deviceLocation="Gate A" deviceLocPliceStation="PS1" baudRate="9600" comCode="COM1" shopName="Shop" address="Road 1" firstOwner="Fo" firstPosition="Fp" firstPhone="Fph" firstTel="Ft" serviceType="3" ownerGroup="Og" belong="Bl" role="2" VideoType="2" devModel="DM" devVersion="DV" callNumber="CALL" rights="10000000000000000000000000000000000000001">
      <UnitNodes type="1" index="0" channelnum="4" streamType="1" subType="1" zeroChnEncode="1" assosiatedDevCode="AD7">
        <Channel id="10$1$0$2" name="Lobby" desc="lobby cam" status="1" channelType="1" channelSN="CS2" rights="11" cmsXmlExt="YT--" cameraType="3" CtrlId="K2" latitude="31.2" longitude="121.5" viewDomain="90" cameraFunctions="ptz" multicastIp="239.0.0.2" multicastPort="5002" NvrChnlIp="192.0.2.99" channelRemoteType="1" subMulticastIp="239.0.1.2" subMulticastPort="6002">
          <sortInfo coding="001" sort="5"/>
          <sortInfo sort="8"/>
          <sortInfo coding="001002" sort="0"/>
          <other coding="009" sort="1"/>
        </Channel>
        <Channel id="10$1$0$10" name="Remote" channelType="4" cameraType="9" remoteName="far" remoteIP="203.0.113.5" remotePort="554" remoteUser="ru" remotePassword="rp" remoteChnlNum="2" remoteProtocol="1" remoteDefinition="2" remoteVideoChnl="3" remoteAudioChnl="4"/>
        <Channel id="10$1$0$3" name="Plate" channelType="3" status="2" direct="N" record_location="L3" linkChl1="a" linkChl2="b" linkChl3="c" linkChl4="d"/>
        <Channel id="10$1$0$4" name="PlateOnly" channelType="2" direct="S"/>
        <Channel id="10$1$0$5" name="NoType"/>
      </UnitNodes>
      <UnitNodes type="1" index="1" channelnum="1" subType="x">
        <Channel id="10$1$1$1" name="Second unit" channelType="1"/>
      </UnitNodes>
      <UnitNodes type="7" index="0" DoorController="2" fingerprintValidate="1">
        <Channel id="10$7$0$1" name="Door" DoorType="glass"/>
      </UnitNodes>
      <UnitNodes type="8" index="1" voiceip="192.0.2.8" voiceport="5060" statusport="5061" voiceclientip="192.0.2.9">
        <Channel id="10$8$1$1" voicechannelcn="VC1"/>
      </UnitNodes>
      <UnitNodes type="10" index="0" dynType="3" name="dyn" code="DC" desc="dd">
        <Channel id="10$10$0$1" code="c" mapID="m" latitude="1" longitude="2"/>
      </UnitNodes>
      <UnitNodes type="15" index="0">
        <Channel id="10$15$0$1" name="Led" freeParkingSpace="5" LEDDesc="led"/>
      </UnitNodes>
      <UnitNodes type="9" index="0">
        <Channel id="10$9$0$1"/>
      </UnitNodes>
      <UnitNodes index="3"/>
    </Device>
    <Device id="20" type="131077" name="Box" ip="192.0.2.20" port="8000" status="0">
      <UnitNodes type="3" index="0">
        <Channel id="20$3$0$1" name="Smoke" alarmType="2" alarmLevel="3"/>
      </UnitNodes>
      <UnitNodes type="4" index="0">
        <Channel id="20$4$0$1" alarmType="1"/>
      </UnitNodes>
      <UnitNodes type="2" index="0" subType="2">
        <Channel id="20$2$0$1" maxsplitscreen="16"/>
      </UnitNodes>
      <UnitNodes type="5" index="0">
        <Channel id="20$5$0$1" cameraType="4" CtrlId="T5"/>
      </UnitNodes>
      <UnitNodes type="6" index="0" subType="3">
        <Channel id="20$6$0$1" name="Out"/>
      </UnitNodes>
      <UnitNodes type="14" index="0">
        <Channel id="20$14$0$1" sluiceType="bar"/>
      </UnitNodes>
    </Device>
    <Device id="9" type="458752" name="Nine" ip="192.0.2.20" port="8000" status="3"/>
    <Item id="30" type="720896" name="Thirty">
      <UnitNodes type="1" index="0">
        <Channel id="30$1$0$1" channelType="1"/>
      </UnitNodes>
    </Item>
  </Devices>
  <ChannelRight>
    <Right id="10$1$0$2" right="1"/>
    <Right id="10$1$0$3" right="100"/>
    <Right id="9" right="110"/>
    <Entry id="77" right="1"/>
    <Right id="55$1$0$1" right="1"/>
    <Right id="10$1$0$77" right="1"/>
  </ChannelRight>
</Organization>
)XML";

// A writable copy for LoadBuffer, which parses in place.
inline std::vector<char> Buffer(const std::string& text)
{
    return std::vector<char>(text.begin(), text.end());
}

inline int Load(Zqo::DGroupParser& p, const std::string& text, int forceRoot = 0)
{
    std::vector<char> b = Buffer(text);
    return p.LoadBuffer(b.data(), static_cast<int>(b.size()), forceRoot);
}

inline std::string Save(Zqo::DGroupParser& p)
{
    qbx::DStr out;
    p.SaveToString(out);
    return out.str();
}

} // namespace fixture
