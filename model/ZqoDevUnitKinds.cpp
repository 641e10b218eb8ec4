#include "model/ZqoDevUnitKinds.h"

#include "model/ZqoEncChnl.h"

namespace Zqo {

ZqoDevUnit* NewDevUnit(int unitType)
{
    switch (unitType) {
    case 1: return new ZqoEncDevUnit;
    case 2: return new ZqoDecDevUnit;
    case 3: return new ZqoAlarmInDevUnit;
    case 4: return new ZqoAlarmOutDevUnit;
    case 5: return new ZqoTvWallInDevUnit;
    case 6: return new ZqoTvWallOutDevUnit;
    case 7: return new ZqoDoorCtrlDevUnit;
    case 8: return new ZqoVoiceDevUnit;
    case 10: return new ZqoDynDevUnit;
    case 14: return new ZqoRoadGateDevUnit;
    case 15: return new ZqoLEDDevUnit;
    default: return nullptr;
    }
}

namespace {

// Whether v is the one digit d (digits have no case to ignore).
bool IsDigitText(const char* v, char d)
{
    return v[0] == d && !v[1];
}

int EncSubType(const char* v)
{
    return IsDigitText(v, '1') ? 2 : IsDigitText(v, '2') ? 3 : 1;
}

const char* EncSubTypeText(int v)
{
    return v == 1 ? "0" : v == 2 ? "1" : "2";
}

int OutputSubType(const char* v)
{
    for (char d : {'1', '2', '3'})
        if (IsDigitText(v, d))
            return d - '0';
    return 0;
}

// Written sub-type of decoder and TV-wall output units.
const char* OutputSubTypeText(int v)
{
    return v == 2 ? "2" : v == 3 ? "3" : "1";
}

int IsOne(const char* v)
{
    return IsDigitText(v, '1');
}

const char* OneOrZero(int v)
{
    return v ? "1" : "0";
}

} // namespace

// Encoder: subType, type, zeroChnEncode written; only subType copied.

const ZqoEncDevUnit::Table& ZqoEncDevUnit::Fields()
{
    typedef ZqoEncDevUnit N;
    static const Table t(
        BaseAttrs(),
        {
            Table::Coded("subType", &N::m_subType, EncSubType, EncSubTypeText, Table::RESET_ABSENT, 1),
            Table::Fixed("type", 1),
            Table::Coded("zeroChnEncode", &N::m_zeroChnEncode, IsOne, OneOrZero, Table::RESET_ABSENT | Table::NO_COPY,
                         0),
            Table::Text("assosiatedDevCode", &N::m_assosiatedDevCode, nullptr, Table::NO_WRITE | Table::NO_COPY),
        });
    return t;
}

ZqoChnl* ZqoEncDevUnit::NewChnl(int channelType) const
{
    switch (channelType) {
    case 1: return new ZqoEncChnl;
    case 2:
    case 3: return new ZqoBayEncChnl;
    case 4: return new ZqoRemoteEncChnl;
    default: return nullptr;
    }
}

const ZqoDecDevUnit::Table& ZqoDecDevUnit::Fields()
{
    static const Table t(BaseAttrs(), {
                                          Table::Coded("subType", &ZqoDecDevUnit::m_subType, OutputSubType,
                                                       OutputSubTypeText, Table::RESET_ABSENT, 0),
                                          Table::Fixed("type", 2),
                                      });
    return t;
}

const ZqoTvWallOutDevUnit::Table& ZqoTvWallOutDevUnit::Fields()
{
    const int flags = Table::RESET_ABSENT | Table::NO_COPY;
    static const Table t(BaseAttrs(), {
                                          Table::Fixed("type", 6),
                                          Table::Coded("subType", &ZqoTvWallOutDevUnit::m_subType, OutputSubType,
                                                       OutputSubTypeText, flags, 0),
                                      });
    return t;
}

const ZqoDoorCtrlDevUnit::Table& ZqoDoorCtrlDevUnit::Fields()
{
    static const Table t(BaseAttrs(),
                         {
                             Table::Fixed("type", 7),
                             Table::Number("DoorController", &ZqoDoorCtrlDevUnit::m_DoorController),
                             Table::Number("fingerprintValidate", &ZqoDoorCtrlDevUnit::m_fingerprintValidate),
                         });
    return t;
}

const ZqoVoiceDevUnit::Table& ZqoVoiceDevUnit::Fields()
{
    typedef ZqoVoiceDevUnit N;
    static const Table t(BaseAttrs(), {
                                          Table::Fixed("type", 8),
                                          Table::Text("voiceip", &N::m_voiceip),
                                          Table::Number("voiceport", &N::m_voiceport),
                                          Table::Number("statusport", &N::m_statusport),
                                          Table::Text("voiceclientip", &N::m_voiceclientip),
                                      });
    return t;
}

const ZqoDynDevUnit::Table& ZqoDynDevUnit::Fields()
{
    typedef ZqoDynDevUnit N;
    typedef DynUnitInfo R;
    const int reset = Table::RESET_ABSENT;
    static const Table t(BaseAttrs(), {
                                          Table::Fixed("type", 10),
                                          Table::Number("dynType", &N::m_dynType, &R::nDynType, reset, 0),
                                          Table::Text("name", &N::m_name, &R::strName, reset),
                                          Table::Text("code", &N::m_code, &R::strCode, reset),
                                          Table::Text("desc", &N::m_desc, &R::strDesc, reset),
                                      });
    return t;
}

int ZqoDynDevUnit::GetUnitInfo(DynUnitInfo& r) const
{
    Fields().Get(*this, r);
    return 0;
}

} // namespace Zqo
