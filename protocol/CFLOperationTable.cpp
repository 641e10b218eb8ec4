#include "protocol/CFLOperationTable.h"

#include <cstring>

namespace {

const CFLOperationEntry kOperations[kCFLOperationCount] = {
    {0, "invalidOperation"},
    {1, "loginSvr"},
    {2, "logoutSvr"},
    {3, "heartbeat"},
    {4, "addCamera"},
    {5, "deleteCamera"},
    {8, "addClient"},
    {9, "deleteClient"},
    {14, "startRecord"},
    {17, "stopRecord"},
    {20, "startPlayback"},
    {21, "deleteRecord"},
    {28, "timeSync"},
    {29, "msgSubscribe"},
    {30, "msgNotify"},
    {38, "register"},
    {39, "unregister"},
    {41, "cuLogin"},
    {42, "cuLogout"},
    {43, "cuHeartbeat"},
    {44, "cuGetFile"},
    {45, "cuRequestVideo"},
    {46, "cuChangePassword"},
    {47, "cuFunMessage"},
    {48, "cuGetUserGroups"},
    {49, "cuUploadMonitorPlay"},
    {50, "cuStopVideo"},
    {51, "cuQueryRecord"},
    {52, "cuStartPlayBack"},
    {53, "cuStopPlayBack"},
    {54, "addDvr"},
    {55, "deleteDvr"},
    {58, "dmsDeleteClient"},
    {59, "dmsAddClient"},
    {60, "dmsCancelGrant"},
    {61, "dmsGrantClient"},
    {62, "cuAlarm"},
    {63, "cuGetDeviceStatus"},
    {64, "cuDeviceStatus"},
    {65, "cuPtz"},
    {66, "cuConnectToDMS"},
    {67, "cuDeviceGrant"},
    {68, "internalAlarm"},
    {69, "internalDeviceStatus"},
    {70, "internalPtz"},
    {71, "stopPlayback"},
    {72, "queryRecord"},
    {74, "cuQueryPoint"},
    {75, "cuCameraOperation"},
    {76, "cuLoadCruise"},
    {77, "cuSaveCruise"},
    {78, "cuPrePoint"},
    {79, "prePoint"},
    {80, "cuDevSet"},
    {81, "cuQueryDevSetting"},
    {84, "cuStartTimePlayback"},
    {85, "startTimePlayback"},
    {86, "cuSaveData"},
    {87, "cuLoadData"},
    {88, "cuCancelGrant"},
    {89, "cuStopMatrix"},
    {90, "cuStartMatrix"},
    {91, "stopMatrix"},
    {92, "startMatrix"},
    {93, "dnsNotify"},
    {94, "cuSit"},
    {95, "cuCloseMatrix"},
    {96, "closeMatrix"},
    {97, "cuQueryFile"},
    {98, "cuStartTalk"},
    {99, "cuStopTalk"},
    {100, "startTalk"},
    {101, "stopTalk"},
    {102, "startSnap"},
    {103, "TaskStartSnap"},
    {105, "recordPlanAdd"},
    {106, "cuPtzArrange"},
    {107, "cuPtzNotify"},
    {108, "cuAlarmUpdate"},
    {109, "cuQueryAlarm"},
    {110, "startDomainPlayback"},
    {111, "funRecordFileNotify"},
    {112, "funDevRecordStatus"},
    {114, "cuRecQueryByAlarm"},
    {115, "cuControlOut"},
    {117, "recordPlanStop"},
    {126, "funReportRunningStat"},
    {132, "cuEnvReport"},
    {133, "cuEnvQuery"},
    {134, "cuSetAlarmHost"},
    {135, "cuDoorProgram"},
    {137, "syncTime"},
    {138, "cuSaveVideoTag"},
    {139, "cuQueryVideoTag"},
    {140, "cuQueryVideoTagType"},
    {144, "funSystemAlarm"},
    {145, "cuSystemAlarm"},
    {146, "controlMatrix"},
    {147, "cuControlMatrix"},
    {148, "cuGetIVSRule"},
    {149, "cuIVSAlarm"},
    {150, "funDecoderPrint"},
    {151, "cuIVSAlarmPic"},
    {152, "cuGetIVSAlarmPic"},
    {153, "LockRecord"},
    {154, "UnlockRecord"},
    {155, "cuQueryRersons"},
    {156, "cuGetServerList"},
    {157, "cuGetRecordStatus"},
    {158, "getRecordStatus"},
    {159, "cuCheckUdisk"},
    {160, "cuQueryDoorCamera"},
    {161, "cuQueryCarInfo"},
    {162, "cuSaveCarInfo"},
    {163, "timingDvr"},
    {164, "cuSetDoorAuth"},
    {165, "cuGetDoorAuth"},
    {166, "cuDelDoorAuth"},
    {168, "alarmTypeQuery"},
    {169, "datetimeTempQuery"},
    {171, "cuQueryAlarmCount"},
    {172, "StartAlarmRecord"},
    {173, "cuGetGroup"},
    {174, "cuGetDevDms"},
    {175, "checkGrant"},
    {176, "cuTracker"},
    {177, "allCardInfo"},
    {178, "allUserExtInfo"},
    {200, "cuStartCarInfo"},
    {201, "cuStopCarInfo"},
    {202, "cuDpAlarm"},
    {203, "cuWantedAlarm"},
    {204, "funAddTfzDevice"},
    {205, "fundelTfzDevice"},
    {206, "funPtsWorkNotify"},
    {207, "funBatchSurvey"},
    {208, "funSurveyComplete"},
    {209, "funSingleSurAdd"},
    {210, "funSingleSurMod"},
    {211, "funPtsRtpToPts"},
    {212, "funPicStoragePlan"},
    {213, "funConfigWay"},
    {214, "funUpdateStoragePlan"},
    {215, "funDeleteStoragePlan"},
    {216, "funRegDevComplete"},
    {217, "funSaveDomainFile"},
    {218, "cuMfAlarm"},
    {250, "funLoginPts"},
    {251, "funNotifyPtsList"},
    {252, "funNotifyPtsPictureInfo"},
    {308, "easHeartbeat"},
    {309, "GetAlarmScheme"},
    {310, "NotifyAlarmSchemeInfo"},
    {311, "NotifyAlarmSchemeChange"},
    {312, "SetAlarmEnable"},
    {313, "ReportAlarm"},
    {314, "QueryAlarm"},
    {315, "NotifyReportAlarmClose"},
    {316, "GetResource"},
    {317, "SendResource"},
    {318, "Login"},
    {319, "NotifyServerInfoChange"},
    {320, "GetServerInfo"},
    {322, "funGetDevStat"},
    {323, "cuGetDomainADSInfos"},
    {324, "cuGetDomainADSAddress"},
    {325, "cuQueryDiagId"},
    {326, "cuQueryDiagCount"},
    {327, "cuQueryDiagInfo"},
    {328, "cuStopQueryDiagInfo"},
    {329, "cuStartQPersonCount"},
    {330, "cuQPersonCount"},
    {331, "cuStopQPersonCount"},
    {332, "cuRealVideoDiagAlarm"},
    {333, "cuOperateLog"},
    {334, "setMdsCfg"},
    {335, "notifyDevMdsCfg"},
    {336, "deleteIscsiRecord"},
    {337, "addIscsiRecord"},
    {338, "getEssInfo"},
    {339, "essInfoNotify"},
    {340, "cuIssciTimePlayback"},
    {341, "issciTimePlayback"},
    {342, "cuQueryIscsiRecord"},
    {343, "queryIscsiRunningRecord"},
    {344, "getBlockInfo"},
    {345, "getDevStream"},
    {346, "devStreamNotify"},
    {347, "getMdsInfo"},
    {348, "cuStopIscsiPlayback"},
    {349, "stopIscsiPlayback"},
    {350, "getIscsiStorePlan"},
    {351, "iscsiStorePlanNotify"},
    {352, "cuIVSAlarmWithPic"},
    {353, "cuGetDeviceStreamType"},
    {354, "funNotifyDevFrameType"},
    {355, "getEmapInfo"},
    {356, "getTVWallConfigInfo"},
    {357, "getTVWallConfigInfoVMS"},
    {358, "getTVWallConfigList"},
    {359, "queryRecordByAlarmInfo"},
    {360, "addAllOrganization"},
    {361, "addOrganization"},
    {362, "addAllDevice"},
    {363, "addDevice"},
    {364, "modifyOrganization"},
    {365, "deleteOrganization"},
    {366, "modifyDevice"},
    {367, "deleteDevice"},
    {368, "changeChannelOwer"},
    {369, "queryRecordTag"},
    {370, "operateRecordTag"},
    {371, "queryFTPConfig"},
    {372, "querytvwalltasklist"},
    {373, "gettvwalltaskinfo"},
    {374, "gettvwalltaskinfocms"},
    {375, "deletuserfile"},
    {376, "updatetvwalltask"},
    {1000, "cuSnapPic"},
    {1001, "cuSnapPicBak"},
    {1002, "cuStartRecord"},
    {1003, "cuStopRecord"},
    {1004, "cuSaveConfig"},
    {1005, "cuOsdAlarm"},
    {1006, "funModifyPathPlan"},
    {1007, "cuModifyPathPlan"},
    {1008, "addDvrVolume"},
    {1009, "cuDeviceStatusVolume"},
    {1010, "cuLoadAreaInfo"},
    {1011, "cuSaveAreaInfo"},
    {1012, "cuDeleteAreaInfo"},
    {1013, "cuGetDeviceAreaRelation"},
    {1014, "cuSaveDeviceAreaRelation"},
    {1015, "cuModifyDevAreaInfos"},
    {1016, "cuGetAreaPoints"},
    {1017, "funGetDeviceAreaInfos"},
    {1018, "funAreasNotify"},
    {1019, "peccancyAlarm"},
    {1020, "cuGetBusInfo"},
    {1021, "funPicInfo"},
    {1022, "cuGetPicInfo"},
    {1023, "cuDownLoadPicFile"},
    {1024, "funDeletePicInfo"},
    {1025, "cuGetDeviceInfo"},
    {1026, "cuOperationReport"},
    {1027, "cuDeviceModifyMessage"},
    {1028, "cuOrgMessage"},
    {1029, "cuGetDeviceByChannelID"},
    {1030, "cuGetOrgByID"},
    {1031, "cuGetManuFacByID"},
    {1032, "cuGetSchemeList"},
    {1033, "cuGetSchemeInfo"},
    {1034, "saveSchemeFile"},
    {1035, "deleteSchemeInfo"},
    {2000, "GetDactylogram"},
    {2001, "CheckDactylogram"},
    {2002, "cuGetDevTree"},
    {2003, "cuGetOrgTree"},
    {2004, "queryInterrogationCase"},
    {2005, "interrogationCase"},
    {2006, "interrogationPerson"},
    {2007, "interrogationInfo"},
    {2008, "getChnRight"},
    {2009, "batchGetStatus"},
    {2010, "cuOptNotify"},
    {2011, "redirect"},
    {2012, "notify"},
    {2013, "linkedResource"},
    {2014, "doorOvertimeRule"},
    {2015, "getMenuRight"},
    {2016, "webLinkedResource"},
    {2017, "webAddAllLinkedDev"},
    {2018, "webAddLinkedDev"},
    {2019, "webModifyLinkedDev"},
    {2020, "webDeleteLinkedDev"},
    {2021, "cuResetDevice"},
    {2022, "cuGetDevTreeEx"},
    {2023, "cuOption"},
    {2024, "GetServerDesc"},
    {2025, "GetServersStatus"},
    {2026, "ReportServerStatus"},
    {2027, "RestartServer"},
    {2028, "GetRedirectServerList"},
    {2029, "AlarmRecordExtend"},
    {2030, "cuPatrolPerson"},
    {2031, "cuPatrolAddress"},
    {2032, "cuPatrolEvent"},
    {2033, "cuPatrolStick"},
    {2034, "cuPatrolAddressGroups"},
    {2035, "cuPatrolMapGroups"},
    {2036, "cuPatrolLinePlan"},
    {2037, "cuPatrolRecord"},
    {2038, "cuPatrolLine"},
    {2039, "cuPatrolCallRecord"},
    {2040, "cuPatrolMsgUpdate"},
    {2041, "SafeLogin"},
    {2042, "SaveMCaliInfo"},
    {2043, "LoadMCaliInfo"},
    {2044, "MCaliInfoNotify"},
    {2045, "cuGetRecordStatusPlus"},
    {2046, "funGetRecordStatusPlus"},
    {2047, "userStat"},
    {2048, "shareVideo"},
    {2049, "funShareVideo"},
    {2050, "AppAlarm"},
    {2051, "CU_NotifyRelation"},
    {2052, "CU_GetUserCameraId"},
    {2053, "CU_CUToCU"},
    {2054, "CU_TalkLog"},
    {2055, "CU_VideoShare"},
    {2056, "CU_GetMenuTool"},
    {2057, "CU_GetNews"},
    {2058, "CU_NotifyNewsRequest"},
    {2059, "OilFieldInfoRequest"},
    {2060, "ShareRtspUrl"},
    {2061, "Web_AddAllUserChn"},
    {2062, "Web_AddUserChn"},
    {2063, "Web_ModifyUserChn"},
    {2064, "Web_DeleteUserChn"},
    {2065, "UploadPicture"},
    {2066, "CUGetAllDomainInfo"},
    {2067, "CU_NotifyDomainStatus"},
    {2068, "CU_SetDevBurnerInfo"},
    {2069, "CU_GetDevBurnerInfo"},
    {2070, "CU_GetDevBurnerCDState"},
    {2071, "CU_ControlDevBurner"},
    {2072, "CU_ControlDevState"},
    {2073, "CU_AddSign"},
    {2074, "CU_GetEncodePlan"},
    {2075, "CU_SetEncodePlan"},
    {2076, "CU_GetDiskInfo"},
    {2077, "CU_ControlDisk"},
    {2078, "CU_QueryInterrogationPersonInfo"},
    {2079, "CU_CommonSentence"},
    {2080, "CU_DownLoadNote"},
    {2081, "CU_GeneralMessage"},
    {2082, "CU_GetInterrogationUserGroups"},
    {2083, "CU_GetSingleCaseInfo"},
    {2084, "CU_InterrogationSeq"},
    {2085, "CU_LoginInterrogation"},
    {2086, "CU_NoteTemplate"},
    {2087, "CU_GetInterrogateLabelInfo"},
    {2088, "CU_GetTemplateList"},
    {2089, "CU_NotifyAll"},
    {2090, "CU_SyncTime"},
    {2091, "CU_GetUserInfo"},
    {2092, "CU_AllInterrogationInfo"},
    {2093, "CU_PartInterrogationInfo"},
    {2094, "CU_DiskRecordParam"},
    {2095, "CU_VideoLock"},
    {2096, "CU_VideoLockNotify"},
    {2097, "CU_P_OperateRecordTag"},
    {2098, "CU_SET_BurnRecordFormat"},
    {2099, "CU_SET_BurnRecordStatus"},
    {2100, "AllDeviceStatus"},
    {2101, "NotifyBurnerDataCheckStatus"},
    {2102, "DownLoadLogoPic"},
    {2103, "UploadFileBurned"},
    {2104, "NotifyUploadFileBurnedStatus"},
    {2105, "CU_CMSDirSearch"},
    {2106, "CU_ClientAlarm"},
    {2107, "LoginWithVersion"},
    {2108, "SetBurnerFullConfig"},
    {2109, "GetScanBeamBandInfo"},
    {2110, "NotifyScanBeamChange"},
    {2111, "FiveUnionListAbandon"},
    {2112, "FiveUnionListIn"},
    {2113, "GetWasteLabel"},
    {2114, "GetFiveUnionInfo"},
    {2115, "BatchSetDevProp"},
    {2116, "TrafficConfig"},
    {2117, "FlowState"},
    {2118, "CarWIFIState"},
    {2119, "TrafficMsg"},
    {2120, "GetUserAuthority"},
    {2121, "UserNotifyMsg"},
    {2122, "NotifyPoliceSurvery"},
    {2123, "VQDSTask"},
    {2124, "VQDSDiagReport"},
    {2125, "TransportJsonStream"},
    {2126, "GetPowerControlerInfo"},
    {2127, "GetLabelByFormCode"},
    {2128, "CUFaceRecongnitionReg"},
    {2129, "CU_StartFindFace"},
    {2130, "CU_DoFindFace"},
    {2131, "CU_StopFindFace"},
    {2132, "CU_DetectFace"},
    {2133, "BatchSurveyBinary"},
    {2135, "TolvaTCUQueryInformation"},
    {2136, "TolvaTTrafficFlow"},
    {2137, "TolvaTSubscribeTrafficFlow"},
    {2138, "TolvaTWriteTrafficViolation"},
    {2139, "TolvaTQueryTrafficViolation"},
    {2140, "TreskPicInPic"},
    {2141, "CUNotifyInformation"},
    {2142, "PESGetChnlId"},
    {2143, "dms_StartCatchPic"},
    {2144, "cuWriteBackupRecord"},
    {2145, "cuQueryBackupRecord"},
    {2146, "cfl_queryRecordStatus"},
    {2147, "cfl_matrixplaypack"},
    {2148, "CU_SetPicInPic"},
    {2149, "CU_ChnAlarmTypeQuery"},
    {2150, "CU_GetPicInPicCap"},
    {2151, "CU_GetPicInPic"},
    {2152, "cuDeleteRecord"},
    {2153, "devTrafficFlow"},
    {2154, "cuQueryLogPoints"},
    {2155, "queryPointTime"},
    {2156, "pElecNoteTemplate"},
    {2157, "CU_VqdsAlarm"},
    {2158, "CU_ControlAlarmHost"},
    {2159, "CU_QueryCustomer"},
    {2160, "CU_QueryVideoAlarmDevice"},
    {2161, "CU_QueryContact"},
    {2162, "getFocuseControlValue"},
    {2164, "focuseControl"},
    {2165, "CU_ReportAlarmHostStatus"},
    {2166, "CU_QueryAllAlarm"},
    {2167, "cuGetVqdChnList"},
    {2168, "cuGetDiagReportCount"},
    {2169, "cuGetDiagReportData"},
    {2170, "cuStopGetDiagReport"},
    {2171, "cuGetChnDiagResultCount"},
    {2172, "cuGetChnDiagResultData"},
    {2173, "cuStopGetChnDiagResult"},
    {2179, "CU_OSD_Operation"},
    {2180, "CU_OSD_Changed"},
    {2181, "CU_Query_SMS"},
    {2182, "CU_StartFindIvsfAlarm"},
    {2183, "CU_DoFindIvsfAlarm"},
    {2184, "CU_StopFindIvsfAlarm"},
    {2185, "CU_GetIvsfAlarmPic"},
    {2186, "CU_QueryDefendCustomer"},
    {2187, "CU_QueryOnlineCustomer"},
    {2188, "CU_QueryAllAlarmCount"},
    {2189, "funUpdateThreshold"},
    {2190, "dmsReportMeterStatus"},
    {2191, "CU_SaveSMS"},
    {2192, "cuQueryAlarmEx"},
    {2193, "CFL_CU_TRAFFICMSG"},
    {2195, "CU_UserPwdUpdate"},
    {2196, "CU_AlarmUpdateConfirm"},
    {2197, "mcdReportDevList"},
    {2198, "cuGetPtzCfg"},
    {2199, "cuSetPtzCfg"},
    {2200, "mcdReportDevData"},
    {2201, "mcdDevControl"},
    {2202, "cuGetSCSChnStatus"},
    {2203, "vmsReportError"},
    {2204, "CU_PATROLTASK"},
    {2205, "cuGetPeopleCount"},
    {2206, "cuReportPeopleCount"},
    {2207, "getMenuRightEx"},
    {2208, "cuGetMeterStatus"},
    {2209, "queryPlatformFlow"},
    {2210, "cuSetElectricNet"},
    {2211, "cuStartGetMeterStatus"},
    {2212, "cuStopGetMeterStatus"},
    {2213, "reportSpanTestInfo"},
    {2214, "cuGetDynRelChn"},
    {2215, "generalJsonTransport"},
    {2216, "cuPhoneSubscribe"},
    {2217, "cuSaveTalkeRecord"},
    {2218, "cuQueryTalkRecord"},
    {2219, "cuGetFunRight"},
    {2220, "cuGetLeadIds"},
    {2221, "cuTransferAlarm"},
    {2222, "cuSignStatus"},
    {2223, "cuDevInterrogationCaseInfo"},
    {2224, "cuGetPeData"},
    {2225, "cuGetPeDataCount"},
    {2226, "cuVideoWallRecord"},
    {2227, "cuQueryACCState"},
    {2228, "generalJsonWithBinary"},
    {2229, "pcsAddOrganization"},
    {2230, "pcsAddAllOrganization"},
    {2231, "pcsModifyOrganization"},
    {2232, "pcsDeleteOrganization"},
    {2233, "pcsAddDevice"},
    {2234, "pcsModifyDevice"},
    {2235, "pcsDeleteDevice"},
    {2236, "saveInterrogationEx"},
    {2237, "QueryInterrogationEx"},
    {2250, "TyreAlarm"},
    {2255, "QueryDoorInAndOut"},
    {2256, "PCaseGeneral"},
    {2257, "cuSetFiberNet"},
    {2258, "CU_FaceRecognitionAlarm"},
    {2259, "funAddTfzDeviceEx"},
    {2260, "devSelfCheckNotify"},
    {2261, "generalJsonForDMS"},
    {2262, "cuQueryPointEx"},
};

const char* const kUnits[kCFLUnitCount] = {
    "UnKnown", "SS",         "MTS",     "BLS",     "DMS",      "WEB",     "VMS",      "OP_CLIENT",    "ARS",
    "PCPS",    "MCD",        "PES",     "PCS",     "PTS",      "EAS",     "ASC",      "ADS",          "APP_MAIL",
    "APP_SMS", "APP_SS",     "MMTS",    "ADP",     "MDS",      "VQDS",    "APP_SNAP", "APP_ALARMOUT", "APP_ALARMPUSH",
    "APP_BS",  "SC",         "IVSFPTS", "MCDDOOR", "MCDALARM", "MCDGATE", "MCDLED",   "MCDPE",        "UnKnown",
    "UnKnown", "UnKnown",    "UnKnown", "UnKnown", "FQS",      "UnKnown", "UnKnown",  "UnKnown",      "UnKnown",
    "UnKnown", "UnKnown",    "UnKnown", "UnKnown", "UnKnown",  "UnKnown", "UnKnown",  "UnKnown",      "UnKnown",
    "UnKnown", "UnKnown",    "UnKnown", "UnKnown", "UnKnown",  "UnKnown", "UnKnown",  "UnKnown",      "UnKnown",
    "UnKnown", "UnKnown",    "UnKnown", "UnKnown", "UnKnown",  "UnKnown", "UnKnown",  "UnKnown",      "UnKnown",
    "UnKnown", "UnKnown",    "UnKnown", "UnKnown", "UnKnown",  "UnKnown", "UnKnown",  "UnKnown",      "UnKnown",
    "UnKnown", "UnKnown",    "UnKnown", "UnKnown", "UnKnown",  "UnKnown", "UnKnown",  "UnKnown",      "UnKnown",
    "UnKnown", "UnKnown",    "UnKnown", "UnKnown", "UnKnown",  "UnKnown", "UnKnown",  "UnKnown",      "UnKnown",
    "UnKnown", "APP_MATRIX", "APP_LED", "APP_RD",  "MGW",      "MCS",     "DGW",      "PATROL",
};

const uint32_t kMaxCode = 2262;

// Read-only indexes over the constant tables, built once: entry by name and
// entry by code (every name and code is unique, so results equal a scan).
// Open-addressing table of entry indexes by name.
const size_t kNameSlots = 2048;

inline uint64_t load64(const char* s)
{
    uint64_t w;
    memcpy(&w, s, sizeof w);
    return w;
}

// Equal n bytes, compared in words like nameHash (no library call for the
// short names looked up for every message received).
inline bool sameName(const char* a, const char* b, size_t n)
{
    if (n < 8) {
        for (size_t i = 0; i < n; ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    for (size_t i = 0; i + 8 < n; i += 8)
        if (load64(a + i) != load64(b + i))
            return false;
    return load64(a + n - 8) == load64(b + n - 8);
}

// Eight bytes at a time (the last word overlapping the one before), as the
// names are looked up for every message received.
inline size_t nameHash(const char* s, size_t n)
{
    const uint64_t k = 0x9E3779B97F4A7C15ull;
    uint64_t h = n * k;
    if (n >= 8) {
        size_t i = 0;
        for (; i + 8 < n; i += 8)
            h = (h ^ load64(s + i)) * k;
        h = (h ^ load64(s + n - 8)) * k;
    } else {
        uint64_t w = 0;
        for (size_t i = 0; i < n; ++i)
            w = (w << 8) | static_cast<unsigned char>(s[i]);
        h = (h ^ w) * k;
    }
    h ^= h >> 29;
    return static_cast<size_t>(h) & (kNameSlots - 1);
}

const size_t kUnitSlots = 256;

struct Indexes {
    int16_t byName[kNameSlots];
    int16_t byUnit[kUnitSlots];
    unsigned char opLen[kCFLOperationCount];
    int16_t byCode[kMaxCode + 1];
    unsigned char unitLen[kCFLUnitCount];
    Indexes()
    {
        for (size_t k = 0; k < kNameSlots; ++k)
            byName[k] = -1;
        for (uint32_t c = 0; c <= kMaxCode; ++c)
            byCode[c] = -1;
        for (int i = 1; i < kCFLOperationCount; ++i) {
            size_t n = strlen(kOperations[i].name);
            opLen[i] = static_cast<unsigned char>(n);
            size_t k = nameHash(kOperations[i].name, n);
            while (byName[k] >= 0)
                k = (k + 1) & (kNameSlots - 1);
            byName[k] = static_cast<int16_t>(i);
            if (kOperations[i].code <= kMaxCode)
                byCode[kOperations[i].code] = static_cast<int16_t>(i);
        }
        for (size_t k = 0; k < kUnitSlots; ++k)
            byUnit[k] = -1;
        for (int i = 0; i < kCFLUnitCount; ++i) {
            size_t n = strlen(kUnits[i]);
            unitLen[i] = static_cast<unsigned char>(n);
            size_t k = nameHash(kUnits[i], n) & (kUnitSlots - 1);
            bool seen = false; // "UnKnown" fills many indexes; the first one answers
            for (; byUnit[k] >= 0; k = (k + 1) & (kUnitSlots - 1))
                if (unitLen[byUnit[k]] == n && memcmp(kUnits[byUnit[k]], kUnits[i], n) == 0)
                    seen = true;
            if (!seen)
                byUnit[k] = static_cast<int16_t>(i);
        }
    }
};

const Indexes& indexes()
{
    static const Indexes x;
    return x;
}

} // namespace

const CFLOperationEntry* CFLGetOperationTable(int& count)
{
    count = kCFLOperationCount;
    return kOperations;
}

int CFLFindOperationByName(const char* name)
{
    return name ? CFLFindOperationByName(name, strlen(name)) : -1;
}

int CFLFindOperationByName(const char* name, size_t length)
{
    if (!name || length == 0 || length > 255)
        return -1;
    const Indexes& x = indexes();
    for (size_t k = nameHash(name, length);; k = (k + 1) & (kNameSlots - 1)) {
        int i = x.byName[k];
        if (i < 0)
            return -1;
        if (x.opLen[i] == length && sameName(kOperations[i].name, name, length))
            return i;
    }
}

int CFLFindOperationByCode(uint32_t code)
{
    return code <= kMaxCode ? indexes().byCode[code] : -1;
}

uint32_t CFLOperationCodeOf(const char* name)
{
    int i = CFLFindOperationByName(name);
    return i < 0 ? 0 : kOperations[i].code;
}

const char* CFLOperationNameOf(uint32_t code)
{
    int i = CFLFindOperationByCode(code);
    return i < 0 ? kOperations[0].name : kOperations[i].name;
}

uint32_t CFLUnitOf(const char* name)
{
    return name ? CFLUnitOf(name, strlen(name)) : 0;
}

uint32_t CFLUnitOf(const char* name, size_t length)
{
    if (!name || length == 0 || length > 255)
        return 0;
    const Indexes& x = indexes();
    for (size_t k = nameHash(name, length) & (kUnitSlots - 1);; k = (k + 1) & (kUnitSlots - 1)) {
        int i = x.byUnit[k];
        if (i < 0)
            return 0;
        if (x.unitLen[i] == length && sameName(kUnits[i], name, length))
            return static_cast<uint32_t>(i);
    }
}

const char* CFLUnitNameOf(uint32_t unit)
{
    return unit < static_cast<uint32_t>(kCFLUnitCount) ? kUnits[unit] : kUnits[0];
}
