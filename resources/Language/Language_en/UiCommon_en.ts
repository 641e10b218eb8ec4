<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CConfigParser</name>
    <message>
        <source>The FTP password file %1 was damaged: it was kept as %2; enter the FTP password again in the local settings.</source>
        <translation>The FTP password file %1 was damaged: it was kept as %2; enter the FTP password again in the local settings.</translation>
    </message>
    <message>
        <source>The local settings file %1 was damaged: it was kept as %2; the settings that could still be read are kept, the others are back to their defaults.</source>
        <translation>The local settings file %1 was damaged: it was kept as %2; the settings that could still be read are kept, the others are back to their defaults.</translation>
    </message>
    <message>
        <source>The local settings file %1 was damaged: it was kept as %2 and the settings are back to their defaults.</source>
        <translation>The local settings file %1 was damaged: it was kept as %2 and the settings are back to their defaults.</translation>
    </message>
</context>
<context>
    <name>QCalendarCtrl</name>
    <message>
        <source>Jan</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>Feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>Mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Apr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>May</source>
        <translation>May</translation>
    </message>
    <message>
        <source>Jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>Jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>Aug</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>Sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>Oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>Nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>Dec</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sat</translation>
    </message>
</context>
<context>
    <name>QIvsPicRuleDrawer</name>
    <message>
        <source>Detect Event</source>
        <translation>Detect Event</translation>
    </message>
</context>
<context>
    <name>QLocalIni</name>
    <message>
        <source>The local settings file %1 was damaged: it was kept as %2 and the settings are back to their defaults.</source>
        <translation>The local settings file %1 was damaged: it was kept as %2 and the settings are back to their defaults.</translation>
    </message>
</context>
<context>
    <name>QMessageBoxEx</name>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Save File</source>
        <translation>Save File</translation>
    </message>
    <message>
        <source>EXCEL File (*.xls)</source>
        <translation>EXCEL File (*.xls)</translation>
    </message>
    <message>
        <source>CharacterFont</source>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>PAVO_RET_SERIALIZE_PDU_FAILED</source>
        <translation>Serialize PDU failed</translation>
    </message>
    <message>
        <source>PAVO_RET_SENDDATA_FAILED</source>
        <translation>Senddata failed</translation>
    </message>
    <message>
        <source>PAVO_RET_NET_CONNECT_FAILED</source>
        <translation>Net connect failed</translation>
    </message>
    <message>
        <source>PAVO_RET_ALREADY_LOGIN</source>
        <translation>Already login</translation>
    </message>
    <message>
        <source>PAVO_RET_ALREADY_LOGOUT</source>
        <translation>Already logout</translation>
    </message>
    <message>
        <source>PAVO_RET_SERIALIZE_XML_FAILED</source>
        <translation>Serialize XML failed</translation>
    </message>
    <message>
        <source>PAVO_RET_NODE_NO_RIGHT</source>
        <translation>Node no right</translation>
    </message>
    <message>
        <source>PAVO_RET_UNKNOW_DEVICE</source>
        <translation>Unknown device</translation>
    </message>
    <message>
        <source>PAVO_RET_UNKNOW_CHANNEL</source>
        <translation>Unknown channel</translation>
    </message>
    <message>
        <source>PAVO_RET_DEVICE_OFFLINE</source>
        <translation>Device offline</translation>
    </message>
    <message>
        <source>PAVO_RET_RTSP_CONNECT_FAILED</source>
        <translation>RTSP connect failed</translation>
    </message>
    <message>
        <source>PAVO_RET_RTP_LISTEN_FAILED</source>
        <translation>RTP listen failed</translation>
    </message>
    <message>
        <source>PAVO_RET_RTP_CONNECT_FAILED</source>
        <translation>RTP connect failed</translation>
    </message>
    <message>
        <source>PAVO_RET_PARSE_TRANSPORT_FAILED</source>
        <translation>Parse transport failed</translation>
    </message>
    <message>
        <source>PAVO_RET_ALREADY_CANCELED</source>
        <translation>Already canceled</translation>
    </message>
    <message>
        <source>PAVO_RET_UNKNOWN_SESSION</source>
        <translation>Unknown session</translation>
    </message>
    <message>
        <source>PAVO_RET_TALK_INNVALIDPARAM</source>
        <translation>Talk innvalidparam</translation>
    </message>
    <message>
        <source>PAVO_RET_TALK_NOT_SUPPORT</source>
        <translation>Talk not supported</translation>
    </message>
    <message>
        <source>PAVO_RET_DMSSESSION_NOT_FOUND</source>
        <translation>DMSSESSION not found</translation>
    </message>
    <message>
        <source>PAVO_RET_ADSSESSION_NOT_FOUND</source>
        <translation>ADSSESSION not found</translation>
    </message>
    <message>
        <source>PAVO_RET_ADSSESSION_NOT_LOGIN</source>
        <translation>ADS session not logged in</translation>
    </message>
    <message>
        <source>PAVO_RET_DATABASE_NO_RECORD</source>
        <translation>Database no record</translation>
    </message>
    <message>
        <source>PAVO_RET_ALARMTYPE_NOT_MATCH</source>
        <translation>Alarm type does not match</translation>
    </message>
    <message>
        <source>PAVO_RET_PLAYBACK_SESSION_NOT_FOUND</source>
        <translation>Playback session not found</translation>
    </message>
    <message>
        <source>PAVO_RET_PLAYBACK_UNKNOW_PLAYTYPE</source>
        <translation>Unknown playback type</translation>
    </message>
    <message>
        <source>PAVO_RET_PLAYBACK_NETSDK_SEEK_FAIL</source>
        <translation>Playback: seek failed</translation>
    </message>
    <message>
        <source>PAVO_RET_PLAYBACK_SEEK_SIZE_ERROR</source>
        <translation>Playback seek size error</translation>
    </message>
    <message>
        <source>PAVO_RET_PLAYBACK_SEEK_TIME_ERROR</source>
        <translation>Playback seek time error</translation>
    </message>
    <message>
        <source>PAVO_RET_PLAYBACK_DEVICE_NOT_FOUND</source>
        <translation>Playback device not found</translation>
    </message>
    <message>
        <source>PAVO_RET_PLAYBACK_PLAY_REPEAT</source>
        <translation>Playback play repeat</translation>
    </message>
    <message>
        <source>PAVO_RET_INVALID_CONFIGTYPE</source>
        <translation>Invalid configtype</translation>
    </message>
    <message>
        <source>PAVO_RET_UNSUPPORTED_STREAM</source>
        <translation>Unsupported stream</translation>
    </message>
    <message>
        <source>PAVO_RET_PLAYBACK_NOTFIND_DEV</source>
        <translation>Playback: device not found</translation>
    </message>
    <message>
        <source>PAVO_RET_PLAYBACK_PARAM</source>
        <translation>Playback param</translation>
    </message>
    <message>
        <source>PAVO_RET_PLAYBACK_PARAM_CAMERA</source>
        <translation>Playback param camera</translation>
    </message>
    <message>
        <source>PAVO_RET_FTPSERVER_NOT_FIND</source>
        <translation>Ftpserver not find</translation>
    </message>
    <message>
        <source>PAVO_RET_FTPCURL_ERROR</source>
        <translation>FTPCURL error</translation>
    </message>
    <message>
        <source>PAVO_RET_FTPCURL_LOCALFILE_NOT_OPEN</source>
        <translation>FTPCURL localfile not open</translation>
    </message>
    <message>
        <source>PAVO_RET_FTPCURL_LOCALFILE_NOT_READ</source>
        <translation>FTPCURL localfile not read</translation>
    </message>
    <message>
        <source>PAVO_RET_FTPCURL_FTPFILE_ERROR</source>
        <translation>FTPCURL ftpfile error</translation>
    </message>
    <message>
        <source>PAVO_RET_FTPCURL_FREE_ERROR</source>
        <translation>FTPCURL free error</translation>
    </message>
    <message>
        <source>PAVO_RET_PCS_ERROR</source>
        <translation>PCS error</translation>
    </message>
    <message>
        <source>PAVO_RET_PES_ERROR</source>
        <translation>PES error</translation>
    </message>
    <message>
        <source>PAVO_RET_PES_NOT_LOGIN</source>
        <translation>PES not logged in</translation>
    </message>
    <message>
        <source>PAVO_RET_PES_ENCODE_AHSOTCMD_FAILED</source>
        <translation>PES encode AHSOTCMD failed</translation>
    </message>
    <message>
        <source>PAVO_RET_PES_ENCODE_DCTRL_FAILED</source>
        <translation>PES encode DCTRL failed</translation>
    </message>
    <message>
        <source>PAVO_RET_PES_ENCODE_PGRID_FAILED</source>
        <translation>PES encode PGRID failed</translation>
    </message>
    <message>
        <source>PAVO_RET_CHANNEL_EMPTY</source>
        <translation>Channel empty</translation>
    </message>
    <message>
        <source>PAVO_RET_MSG_EMPTY</source>
        <translation>Msg empty</translation>
    </message>
    <message>
        <source>PAVO_RET_MSG_INVALID_CMD</source>
        <translation>Msg invalid cmd</translation>
    </message>
    <message>
        <source>PAVO_RET_DECODE_PDU_FAILED</source>
        <translation>Decode PDU failed</translation>
    </message>
    <message>
        <source>PAVO_RET_SENDDATA_EMPTY</source>
        <translation>Senddata empty</translation>
    </message>
    <message>
        <source>PAVO_RET_PESSESSION_NOT_FOUND</source>
        <translation>PESSESSION not found</translation>
    </message>
    <message>
        <source>PAVO_RET_ALARMREPORT_NEW_FAILED</source>
        <translation>Alarmreport new failed</translation>
    </message>
    <message>
        <source>PAVO_RET_PCS_NOT_LOGIN</source>
        <translation>PCS not logged in</translation>
    </message>
    <message>
        <source>PAVO_RET_RTSPMDL_NOT_FIND</source>
        <translation>RTSPMDL not find</translation>
    </message>
    <message>
        <source>PAVO_RET_RTSPMSG_INVALID_CMD</source>
        <translation>RTSPMSG invalid cmd</translation>
    </message>
    <message>
        <source>PAVO_RET_LOAD_XML</source>
        <translation>Load XML</translation>
    </message>
    <message>
        <source>PAVO_RET_CONFIGEX_LOGIN_FAIL</source>
        <translation>Configuration login failed</translation>
    </message>
    <message>
        <source>PAVO_RET_CONFIGEX_LOGINOUT_FAIL</source>
        <translation>Configuration logout failed</translation>
    </message>
    <message>
        <source>PAVO_RET_NETSDK_ERROR</source>
        <translation>NETSDK error</translation>
    </message>
    <message>
        <source>PAVO_RET_DEVCONFIG_STRUCT_UNABLE_OPERATOR</source>
        <translation>DEVCONFIG struct unable operator</translation>
    </message>
    <message>
        <source>PAVO_RET_LOCAL_INVALID_USERNAME</source>
        <translation>Local invalid username</translation>
    </message>
    <message>
        <source>PAVO_RET_LOCAL_INVALID_PASSWORD</source>
        <translation>Local invalid password</translation>
    </message>
    <message>
        <source>PAVO_RET_CMS_RET_ERROR</source>
        <translation>CMS ret error</translation>
    </message>
    <message>
        <source>PAVO_RET_DMS_RET_ERROR</source>
        <translation>DMS ret error</translation>
    </message>
    <message>
        <source>PAVO_RET_PCS_RET_ERROR</source>
        <translation>PCS ret error</translation>
    </message>
    <message>
        <source>PAVO_RET_RTSP_RET_ERROR</source>
        <translation>RTSP ret error</translation>
    </message>
    <message>
        <source>PAVO_RET_ADSCOMFIRM_FAIL</source>
        <translation>ADS confirmation failed</translation>
    </message>
    <message>
        <source>PAVO_RET_CMS_ERR_NOT_FOUND</source>
        <translation>CMS: not found</translation>
    </message>
    <message>
        <source>PAVO_RET_NO_FOUND_MGW</source>
        <translation>No found MGW</translation>
    </message>
    <message>
        <source>PAVO_RET_ALARM_TRANSFER_FAILED</source>
        <translation>Alarm transfer failed</translation>
    </message>
    <message>
        <source>PAVO_RET_REQUEST_TIMEOUT</source>
        <translation>The request timed out</translation>
    </message>
    <message>
        <source>PAVO_RET_PLAIN_LOGIN_REFUSED</source>
        <translation>The server asked for a plain-text login, which the local settings do not allow</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_QUERY_PU_SUCCESS</source>
        <translation>CMS: Query PU success</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_QUERY_CENTER_SUCCESS</source>
        <translation>CMS: centre query done</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_USER_ID</source>
        <translation>CMS: No user ID</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_USER_NAME_TO_ID</source>
        <translation>CMS: No user name to ID</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_USER_NAME</source>
        <translation>CMS: No user name</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_PASSWORD_INVALID</source>
        <translation>CMS: Password invalid</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_INVALID_USER_ID</source>
        <translation>CMS: Invalid user ID</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_USER_LOCKED</source>
        <translation>CMS: User locked</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_SESSION_EXIST</source>
        <translation>CMS: Session exist</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_SESSION</source>
        <translation>CMS: No session</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_SERVER_REGISTERED</source>
        <translation>CMS: Server registered</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_SERVER_NOT_REGISTER</source>
        <translation>CMS: Server not register</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_INVALID_CAMERA_ID</source>
        <translation>CMS: Invalid camera ID</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_DEVICE</source>
        <translation>CMS: No device</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_MEDIA_SESSION_EXIST</source>
        <translation>CMS: Media session exist</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_GRANT_SESSION_EXIST</source>
        <translation>CMS: Grant session exist</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_CAMERA_ROW</source>
        <translation>CMS: No camera row</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_UNKNOWN_TYPE</source>
        <translation>CMS: Unknown type</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_TOO_MANY_GROUP_COUNT</source>
        <translation>CMS: Too many group count</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_TOO_MANY</source>
        <translation>CMS: Too many</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_EXIST_HIGH_USER</source>
        <translation>CMS: Exist high user</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_REACH_SESSION_LIMIT</source>
        <translation>CMS: Reach session limit</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_USER_TIMEOUT</source>
        <translation>CMS: User timeout</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_INVALID_MAC_ADDR</source>
        <translation>CMS: Invalid MAC addr</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_UNAUTHORIZED</source>
        <translation>CMS: Unauthorized</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_CONNECTION</source>
        <translation>CMS: No connection</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_INVALID_SERVER</source>
        <translation>CMS: Invalid server</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_DOMAIN</source>
        <translation>CMS: No domain</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_SERVER_BEAN</source>
        <translation>CMS: No server bean</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_MTS_TO_USE</source>
        <translation>CMS: No MTS to use</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_SESSION_DELETE</source>
        <translation>CMS: Session delete</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_SERVER_RECONNECT</source>
        <translation>CMS: Server reconnect</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_ADD_CAMERA_FAILED</source>
        <translation>CMS: Add camera failed</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_ADD_CLIENT_FAILED</source>
        <translation>CMS: Add client failed</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_DATABASE_ACCESS_FAILED</source>
        <translation>CMS: Database access failed</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_DATABASE_NO_RECORD</source>
        <translation>CMS: Database no record</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_DATA_TOO_LONG</source>
        <translation>CMS: Data too long</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_GROUPS_OF_USER</source>
        <translation>CMS: No groups of user</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_QUERY_RECORD_FAILED</source>
        <translation>CMS: Query record failed</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_OTHER_USER_PLAYBACK</source>
        <translation>CMS: Other user playback</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_REACH_PU_PLAYBACK_LIMIT</source>
        <translation>CMS: Reach PU playback limit</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_DMS_TO_USE</source>
        <translation>CMS: No DMS to use</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_DEV_GRANT_CHANGED</source>
        <translation>CMS: device rights changed</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_ADD_DVR_FAILED</source>
        <translation>CMS: Add DVR failed</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_GRANT_FAILED</source>
        <translation>CMS: Grant failed</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_SS_PLAYBACK_FAILED</source>
        <translation>CMS: SS playback failed</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_REACH_SYSTEM_LIMIT</source>
        <translation>CMS: Reach system limit</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_INVALID_DEVICE_PROVIDER</source>
        <translation>CMS: Invalid device provider</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_URL</source>
        <translation>CMS: No URL</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_SS_TO_USE</source>
        <translation>CMS: No SS to use</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_PU_QUERY_TIMEOUT</source>
        <translation>CMS: PU query timeout</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_PU_QUERY_RECORD_FAILED</source>
        <translation>CMS: PU query record failed</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_MTS_FOR_DEVICE</source>
        <translation>CMS: No MTS for device</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_DEVICE_IN_TALKING</source>
        <translation>CMS: Device in talking</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_DEVICE_NOT_TALKING</source>
        <translation>CMS: Device not talking</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_ENCODE_PDU</source>
        <translation>CMS: Encode PDU</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_DECODE_PDU</source>
        <translation>CMS: Decode PDU</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NOT_FOUND_LOWER_DOMAIN</source>
        <translation>CMS: Not found lower domain</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NOT_LOGIN_LOWER_DOMAIN</source>
        <translation>CMS: lower domain not logged in</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_RIGHT</source>
        <translation>CMS: No right</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_QUERY_ALARM_FAILED</source>
        <translation>CMS: Query alarm failed</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_DEIVCE_OFFLINE</source>
        <translation>CMS: Deivce offline</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_LOWER_DOMAIN_EXCEPTION</source>
        <translation>CMS: Lower domain exception</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_ALARM_PRE_RECORD_OPENED</source>
        <translation>CMS: Alarm pre record opened</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_RECONNECT_DEVICE</source>
        <translation>CMS: Reconnect device</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_SEND_FUN_SVR_REQ_FAIL</source>
        <translation>CMS: request to the service failed</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_CU_START_RECORD_FAIL</source>
        <translation>CMS: start record failed</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_CU_RECORING_NOW</source>
        <translation>CMS: CU recoring now</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_CU_STOP_RECORD_FAIL</source>
        <translation>CMS: stop record failed</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_CU_OTHERUSER_RECORDING</source>
        <translation>CMS: CU otheruser recording</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_CU_START_RECORD_RUNNING</source>
        <translation>CMS: CU start record running</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_CU_START_RECORD_LIMITE</source>
        <translation>CMS: CU start record limite</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_CU_START_RECORD_NO_SS</source>
        <translation>CMS: CU start record no SS</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_PES_TO_USE</source>
        <translation>CMS: No PES to use</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_UNKNOWN_PROTOCOL</source>
        <translation>CMS: Unknown protocol</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_CONFIG_FILE_TIMEOUT</source>
        <translation>CMS: Config file timeout</translation>
    </message>
    <message>
        <source>SERVER_RET_CMS_ERR_NO_BOLCK</source>
        <translation>CMS: No bolck</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_NO_PRIVILEGE</source>
        <translation>DMS: No privilege</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_PTZ_FAILED</source>
        <translation>DMS: Ptz failed</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_CONFIG_SET_FAILED</source>
        <translation>DMS: Config set failed</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_CONFIG_GET_FAILED</source>
        <translation>DMS: Config get failed</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_CAMERA_OCCUPY</source>
        <translation>DMS: Camera occupy</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_PTZ_ACCESS_FAILED</source>
        <translation>DMS: Ptz access failed</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_TCP_COMM_NO_CLIENT</source>
        <translation>DMS: Tcp comm no client</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_CLIENT_UNIT_NOT_FOUND</source>
        <translation>DMS: Client unit not found</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_DEVICE_NOT_FOUND</source>
        <translation>DMS: Device not found</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_PRIVILEGE_NOT_FOUND</source>
        <translation>DMS: Privilege not found</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_UNKNOWN_COMMAND</source>
        <translation>DMS: Unknown command</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_OCCUPY_BY_HIGHER_USER</source>
        <translation>DMS: Occupy by higher user</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_NORMAL_LOCK_FAILED</source>
        <translation>DMS: Normal lock failed</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_OCCUPY_BY_OTHER_USER</source>
        <translation>DMS: Occupy by other user</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_NORMAL_UNLOCK_FAILED</source>
        <translation>DMS: Normal unlock failed</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_NO_DEVICE</source>
        <translation>DMS: No device</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_NO_RIGHT</source>
        <translation>DMS: No right</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_NOT_FOUND_LOWER_DOMAIN</source>
        <translation>DMS: Not found lower domain</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_NOT_LOGIN_LOWER_DOMAIN</source>
        <translation>DMS: lower domain not logged in</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_QUERY_DIAGNOSIS_ID</source>
        <translation>DMS: Query diagnosis ID</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_QUERY_DIAGNOSIS_TYPE_COUNT</source>
        <translation>DMS: Query diagnosis type count</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_QUERY_DIAGNOSIS_INFO</source>
        <translation>DMS: Query diagnosis info</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_STOP_QUERY_DIAGNOSIS_INFO</source>
        <translation>DMS: Stop query diagnosis info</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_START_QUERY_PERSON_COUNT</source>
        <translation>DMS: Start query person count</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_QUERY_PERSON_COUNT</source>
        <translation>DMS: Query person count</translation>
    </message>
    <message>
        <source>SERVER_RET_DMS_ERR_STOP_QUERY_PERSON_COUNT</source>
        <translation>DMS: Stop query person count</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_ID_ALREADY_EXIST</source>
        <translation>VMS: ID already exist</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_INVALID_ID</source>
        <translation>VMS: Invalid ID</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_REACH_LIMIT</source>
        <translation>VMS: Reach limit</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_DEVICE_NOT_SUPPORT</source>
        <translation>VMS: device not supported</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_CONFIG_TVWALL_FAILED</source>
        <translation>VMS: Config TVWALL failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_GET_VIRTUAL_CHANNEL_FAILED</source>
        <translation>VMS: Get virtual channel failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_SCREEN_SPLIT_FAILED</source>
        <translation>VMS: Screen split failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_OPEN_WINDOW_FAILED</source>
        <translation>VMS: Open window failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_MOVE_WINDOW_FAILED</source>
        <translation>VMS: Move window failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_SET_WINDOW_TOP_FAILED</source>
        <translation>VMS: Set window top failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_CLOSE_WINDOW_FAILED</source>
        <translation>VMS: Close window failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_SET_SOURCE_FAILED</source>
        <translation>VMS: Set source failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_CLOSE_SOURCE_FAILED</source>
        <translation>VMS: Close source failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_GET_SCENE_FAILED</source>
        <translation>VMS: Get scene failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_SET_SCENE_FAILED</source>
        <translation>VMS: Set scene failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_NETSDK_PACKET_DATA_FAILED</source>
        <translation>VMS: NETSDK packet data failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_ALARM_OUT_CONTROL_FAILED</source>
        <translation>VMS: Alarm out control failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_RESTART_FAILED</source>
        <translation>VMS: Restart failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_QUERY_STATUS_FAILED</source>
        <translation>VMS: Query status failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_QUERY_SYS_INFO_FAILED</source>
        <translation>VMS: Query sys info failed</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_TVWALL_LOCKED</source>
        <translation>VMS: TVWALL locked</translation>
    </message>
    <message>
        <source>SERVER_RET_VMS_ERR_LOCK_FAILED</source>
        <translation>VMS: Lock failed</translation>
    </message>
    <message>
        <source>SERVER_RET_RTSP_ERR_RECONNECT_DEVICE</source>
        <translation>RTSP: Reconnect device</translation>
    </message>
    <message>
        <source>SERVER_RET_ALARM_ERR_URL</source>
        <translation>ALARM: URL</translation>
    </message>
    <message>
        <source>SERVER_RET_ALARM_ERR_RES</source>
        <translation>ALARM: Res</translation>
    </message>
    <message>
        <source>SERVER_RET_ALARM_ERR_MDL_TYPE</source>
        <translation>ALARM: MDL type</translation>
    </message>
    <message>
        <source>SERVER_RET_ALARM_ERR_SCHEME_INDEX</source>
        <translation>ALARM: Scheme index</translation>
    </message>
    <message>
        <source>SERVER_RET_ALARM_ERR_SCHEME_TYPE</source>
        <translation>ALARM: Scheme type</translation>
    </message>
    <message>
        <source>SERVER_RET_ALARM_ERR_SCHEME_STRING</source>
        <translation>ALARM: Scheme string</translation>
    </message>
    <message>
        <source>SERVER_RET_ALARM_ERR_ALARM_NODE</source>
        <translation>ALARM: Alarm node</translation>
    </message>
    <message>
        <source>SERVER_RET_ALARM_ERR_TRANSFER_LEADER_OFFLINE</source>
        <translation>ALARM: Transfer leader offline</translation>
    </message>
    <message>
        <source>SERVER_RET_ALARM_ERR_TRANSFER_UNKNOW_TYPE</source>
        <translation>Alarm: unknown transfer type</translation>
    </message>
    <message>
        <source>SERVER_RET_ALARM_ERR_TRANSFER_NO_SESSION</source>
        <translation>ALARM: Transfer no session</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_ALREADY_LOGIN</source>
        <translation>MS: Already login</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_INVALID_SESSION_ID</source>
        <translation>MS: Invalid session ID</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_NOT_LOGIN</source>
        <translation>MS: not logged in</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_INVALID_CONNECTION</source>
        <translation>MS: Invalid connection</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_INVALID_DEV_TYPE</source>
        <translation>MS: invalid device type</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_INVALID_CAMERA_ID</source>
        <translation>MS: Invalid camera ID</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_CAMERA_SESSION_EXIST</source>
        <translation>MS: Camera session exist</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_NO_CAMERA_SESSION</source>
        <translation>MS: No camera session</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_FIND_SAME_TOKEN</source>
        <translation>MS: Find same token</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_UNKNOWN_RECORD_TYPE</source>
        <translation>MS: Unknown record type</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_INVALID_FILE_NAME</source>
        <translation>MS: Invalid file name</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_INVALID_TIME_VALUE</source>
        <translation>MS: Invalid time value</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_NOT_FOUND_SESSION</source>
        <translation>MS: Not found session</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_INVALID_RTSP_URL</source>
        <translation>MS: Invalid RTSP URL</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_PLAN_EXIST</source>
        <translation>MS: Plan exist</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_DEV_NOT_LOGIN</source>
        <translation>MS: device not logged in</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_SDK_OPERATE_FAILED</source>
        <translation>MS: SDK operate failed</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_SESSION_USE_OUT</source>
        <translation>MS: Session use out</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_RTSP_CONNECT_FAILED</source>
        <translation>MS: RTSP connect failed</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_RTP_LISTEN_FAILED</source>
        <translation>MS: RTP listen failed</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_RTSP_SETUP_FAILED</source>
        <translation>MS: RTSP setup failed</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_RTSP_PLAY_FAILED</source>
        <translation>MS: RTSP play failed</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_ADD_RTP_SESSION_FAILED</source>
        <translation>MS: Add RTP session failed</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_DISK_SPACE_NOT_ENOUGH</source>
        <translation>MS: Disk space not enough</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_OPEN_FILE_FAILED</source>
        <translation>MS: Open file failed</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_NOT_FOUND_RTSP_CLIENT</source>
        <translation>MS: Not found RTSP client</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_RTSP_DISCONNECTED</source>
        <translation>MS: RTSP disconnected</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_RECORD_QUERY_TIMEOUT</source>
        <translation>MS: Record query timeout</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_SDK_CALLBACK_INVALID_DATA</source>
        <translation>MS: SDK callback invalid data</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_SNAP_STORE_PATH_INVALID</source>
        <translation>MS: Snap store path invalid</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_SNAP_STORE_FILE_FAILED</source>
        <translation>MS: Snap store file failed</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_SNAP_ENCODE_FAILED</source>
        <translation>MS: Snap encode failed</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_IFRAME_2_BMP</source>
        <translation>MS: IFRAME 2 BMP</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_DUPLICATE_PLAN_FOUND</source>
        <translation>MS: Duplicate plan found</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_SDK_CALLBACK_TIMEOUT</source>
        <translation>MS: SDK callback timeout</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_NOT_FOUND_SESSION_ID</source>
        <translation>MS: Not found session ID</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_INVALID_STREAM_TYPE</source>
        <translation>MS: Invalid stream type</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_ADD_LIVECHANNEL_FAILED</source>
        <translation>MS: Add livechannel failed</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_GET_TALKDECODE_FAILED</source>
        <translation>MS: Get talkdecode failed</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_LOGIN_DEV_FAILED</source>
        <translation>MS: device login failed</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_NOT_MATCH_AUDIO_TYPE</source>
        <translation>MS: audio type does not match</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_NOT_FOUND_DISK</source>
        <translation>MS: Not found disk</translation>
    </message>
    <message>
        <source>SERVER_RET_MS_ERR_NOT_FOUND_RECORD_PLAN</source>
        <translation>MS: Not found record plan</translation>
    </message>
    <message>
        <source>SERVER_RET_PCS_ERR_NOT_FOUND</source>
        <translation>PCS: Not found</translation>
    </message>
    <message>
        <source>SERVER_RET_PCS_ERR_NOT_ACCEPTABLE</source>
        <translation>PCS: Not acceptable</translation>
    </message>
    <message>
        <source>SERVER_RET_PCS_ERR_DEVICE_OFFLINE</source>
        <translation>PCS: Device offline</translation>
    </message>
    <message>
        <source>SERVER_RET_PCS_ERR_DOMIAN_OFFLINE</source>
        <translation>PCS: Domian offline</translation>
    </message>
    <message>
        <source>SERVER_RET_PCS_ERR_PTS_CANNOT_PING</source>
        <translation>PCS: Pts cannot ping</translation>
    </message>
    <message>
        <source>SERVER_RET_PCS_ERR_NO_ACK</source>
        <translation>PCS: No ack</translation>
    </message>
    <message>
        <source>SERVER_RET_CUTOCU_ERR_INVALID_CAMERA_USER_RELATION</source>
        <translation>CUTOCU: Invalid camera user relation</translation>
    </message>
    <message>
        <source>SERVER_RET_CUTOCU_ERR_USER_NOT_ONLINE</source>
        <translation>CUTOCU: User not online</translation>
    </message>
    <message>
        <source>SERVER_RET_CUTOCU_ERR_GRADE_IS_LOWER</source>
        <translation>CUTOCU: Grade is lower</translation>
    </message>
    <message>
        <source>SERVER_RET_CUTOCU_ERR_TIMEOUT</source>
        <translation>CUTOCU: Timeout</translation>
    </message>
    <message>
        <source>SERVER_RET_SCS_ERR_SIP_ERROR</source>
        <translation>SCS: SIP error</translation>
    </message>
    <message>
        <source>PAVO_RET_PSS_NOT_SUPPORT_DEV_VERSION</source>
        <translation>PSS does not support the device version</translation>
    </message>
    <message>
        <source>video lost</source>
        <translation>Video lost</translation>
    </message>
    <message>
        <source>external alarm</source>
        <translation>External alarm</translation>
    </message>
    <message>
        <source>motion detect</source>
        <translation>Motion detect</translation>
    </message>
    <message>
        <source>video shelter</source>
        <translation>Video blocked</translation>
    </message>
    <message>
        <source>disk full</source>
        <translation>Disk full</translation>
    </message>
    <message>
        <source>disk fault</source>
        <translation>Disk fault</translation>
    </message>
    <message>
        <source>gps</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>channel disconnected</source>
        <translation>Channel disconnected</translation>
    </message>
    <message>
        <source>device disconnected</source>
        <translation>Device disconnected</translation>
    </message>
    <message>
        <source>force card opendoor</source>
        <translation>Door forced by card</translation>
    </message>
    <message>
        <source>valid password opendoor</source>
        <translation>Door opened by password</translation>
    </message>
    <message>
        <source>invalid password opendoor</source>
        <translation>Wrong password at door</translation>
    </message>
    <message>
        <source>force password opendoor</source>
        <translation>Door forced by password</translation>
    </message>
    <message>
        <source>fingerprint opendoor</source>
        <translation>Door opened by fingerprint</translation>
    </message>
    <message>
        <source>invalid fingerprint opendoor</source>
        <translation>Wrong fingerprint at door</translation>
    </message>
    <message>
        <source>force fingerprint opendoor</source>
        <translation>Door forced by fingerprint</translation>
    </message>
    <message>
        <source>valid card read</source>
        <translation>Valid card read</translation>
    </message>
    <message>
        <source>invalid card read</source>
        <translation>Invalid card read</translation>
    </message>
    <message>
        <source>door magnetic error</source>
        <translation>Door magnetic error</translation>
    </message>
    <message>
        <source>door break</source>
        <translation>Door break</translation>
    </message>
    <message>
        <source>door abnormal closed</source>
        <translation>Door closed abnormally</translation>
    </message>
    <message>
        <source>door normal closed</source>
        <translation>Door closed normally</translation>
    </message>
    <message>
        <source>door open</source>
        <translation>Door open</translation>
    </message>
    <message>
        <source>inspection timeout</source>
        <translation>Inspection timeout</translation>
    </message>
    <message>
        <source>door open overtime1</source>
        <translation>Door open too long 1</translation>
    </message>
    <message>
        <source>door open overtime2</source>
        <translation>Door open too long 2</translation>
    </message>
    <message>
        <source>door open overtime3</source>
        <translation>Door open too long 3</translation>
    </message>
    <message>
        <source>door open overtime4</source>
        <translation>Door open too long 4</translation>
    </message>
    <message>
        <source>door open overtime5</source>
        <translation>Door open too long 5</translation>
    </message>
    <message>
        <source>control alert</source>
        <translation>Control alert</translation>
    </message>
    <message>
        <source>fire alarm</source>
        <translation>Fire alarm</translation>
    </message>
    <message>
        <source>zone disabled</source>
        <translation>Zone disabled</translation>
    </message>
    <message>
        <source>empty of battery</source>
        <translation>Low battery</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>Power off</translation>
    </message>
    <message>
        <source>cross line detection</source>
        <translation>Cross line detection</translation>
    </message>
    <message>
        <source>cross region detection</source>
        <translation>Cross region detection</translation>
    </message>
    <message>
        <source>paste detection</source>
        <translation>Sticker detection</translation>
    </message>
    <message>
        <source>left detection</source>
        <translation>Left object detection</translation>
    </message>
    <message>
        <source>stay detection</source>
        <translation>Stay detection</translation>
    </message>
    <message>
        <source>wander detection</source>
        <translation>Wander detection</translation>
    </message>
    <message>
        <source>preservation</source>
        <translation>Object guarding</translation>
    </message>
    <message>
        <source>move detection</source>
        <translation>Move detection</translation>
    </message>
    <message>
        <source>rioter detection</source>
        <translation>Crowd gathering detection</translation>
    </message>
    <message>
        <source>fight detection</source>
        <translation>Fight detection</translation>
    </message>
    <message>
        <source>video abnormal detection</source>
        <translation>Video abnormal detection</translation>
    </message>
    <message>
        <source>face detect</source>
        <translation>Face detect</translation>
    </message>
    <message>
        <source>abnormal run detection</source>
        <translation>Abnormal run detection</translation>
    </message>
    <message>
        <source>retrograde detection</source>
        <translation>Retrograde detection</translation>
    </message>
    <message>
        <source>taken away detection</source>
        <translation>Taken away detection</translation>
    </message>
    <message>
        <source>parking detection</source>
        <translation>Parking detection</translation>
    </message>
    <message>
        <source>face recognition</source>
        <translation>Face recognition</translation>
    </message>
    <message>
        <source>local alarm</source>
        <translation>Local alarm</translation>
    </message>
    <message>
        <source>prison errise detection</source>
        <translation>Prisoner rising detection</translation>
    </message>
    <message>
        <source>cross fence detection</source>
        <translation>Cross fence detection</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_INFRARED</source>
        <translation>Infrared</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_SMOKE</source>
        <translation>Smoke</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_WATER</source>
        <translation>Water</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_COMPRESSOR</source>
        <translation>Compressor</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_OVERLOAD</source>
        <translation>Overload</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_BUS_ANOMALY</source>
        <translation>Bus anomaly</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_LIFE</source>
        <translation>Life</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_SOUND</source>
        <translation>Sound</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_TIME</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_FLOW_LOSS</source>
        <translation>Flow loss</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_FUSING</source>
        <translation>Fusing</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_BROWN_OUT</source>
        <translation>Brown out</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_LEAKING</source>
        <translation>Leaking</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_JAM_UP</source>
        <translation>Jam up</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_TIME_OUT</source>
        <translation>Time out</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_REVERSE_ORDER</source>
        <translation>Reverse order</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_NETWROK_FAILURE</source>
        <translation>Network failure</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_UNIT_CODE_LOSE</source>
        <translation>Unit code lost</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_UNIT_CODE_DISMATCH</source>
        <translation>Unit code mismatch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_FAULT</source>
        <translation>Fault</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_UNKNOWN</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_NOPERMISSION</source>
        <translation>No permission</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_INFRARED_DOUBLE</source>
        <translation>Infrared double</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_ELECTRONIC_FENCE</source>
        <translation>Electronic fence</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_UPS_MAINS</source>
        <translation>UPS mains</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_UPS_BATTERY</source>
        <translation>UPS battery</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_UPS_POWER_SUPPLY</source>
        <translation>UPS power supply</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_UPS_RUN_STATE</source>
        <translation>UPS run state</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_UPS_LINE_STYLE</source>
        <translation>UPS line style</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_XC</source>
        <translation>XC</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_DRQ</source>
        <translation>DRQ</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_GLDZ</source>
        <translation>GLDZ</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_JDDZ</source>
        <translation>JDDZ</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_DOOR_SWITCH</source>
        <translation>Door switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_UPS_SWITCH</source>
        <translation>UPS switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_DBCB_SWITCH</source>
        <translation>DBCB switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_ACDT_SWITCH</source>
        <translation>ACDT switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_DTPW_SWITCH</source>
        <translation>DTPW switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_LIGHT_SWITCH</source>
        <translation>Light switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_FAN_SWITCH</source>
        <translation>Fan switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_PUMP_SWITCH</source>
        <translation>Pump switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_BREAKER_SWITCH</source>
        <translation>Breaker switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_RELAY_SWITCH</source>
        <translation>Relay switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_METER_SWITCH</source>
        <translation>Meter switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_TRANSFORMER_SWITCH</source>
        <translation>Transformer switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_SENSOR_SWITCH</source>
        <translation>Sensor switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_RECTIFIER_SWITCH</source>
        <translation>Rectifier switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_INVERTER_SWITCH</source>
        <translation>Inverter switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_PRESSURE_SWITCH</source>
        <translation>Pressure switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_SHUTDOWN_SWITCH</source>
        <translation>Shutdown switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_WHISTLE_SWITCH</source>
        <translation>Whistle switch</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_TEMPERATURE</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_HUMIDITY</source>
        <translation>Humidity</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_CONCENTRATION</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_WIND</source>
        <translation>Wind</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_VOLUME</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_VOLTAGE</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_ELECTRICITY</source>
        <translation>Electricity</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_CAPACITANCE</source>
        <translation>Capacitance</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_RESISTANCE</source>
        <translation>Resistance</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_CONDUCTANCE</source>
        <translation>Conductance</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_INDUCTANCE</source>
        <translation>Inductance</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_CHARGE</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_FREQUENCY</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_LIGHT_INTENSITY</source>
        <translation>Light intensity</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_PRESS</source>
        <translation>Press</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_PRESSURE</source>
        <translation>Pressure</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_HEAT_TRANSFER</source>
        <translation>Heat transfer</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_THERMAL_CONDUCTIVITY</source>
        <translation>Thermal conductivity</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_VOLUME_HEAT</source>
        <translation>Volume heat</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_HOT_WORK</source>
        <translation>Hot work</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_POWER</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_PERMEABILITY</source>
        <translation>Permeability</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_PROPERTION</source>
        <translation>Proportion</translation>
    </message>
    <message>
        <source>STR_ALARM_SCS_ENERGY</source>
        <translation>Energy</translation>
    </message>
    <message>
        <source>ALARM_VOICE_EXCEPTION</source>
        <translation>Voice exception</translation>
    </message>
    <message>
        <source>STR_ERROR_UNKNOWN[ %1]</source>
        <translation>Unknown error [ %1]</translation>
    </message>
    <message>
        <source>STR_ALARM_UNKNOWN</source>
        <translation>Unknown alarm</translation>
    </message>
    <message>
        <source>Wanted car alarm</source>
        <translation>Wanted vehicle alarm</translation>
    </message>
    <message>
        <source>occur</source>
        <translation>occurred</translation>
    </message>
    <message>
        <source>disappear</source>
        <translation>ended</translation>
    </message>
    <message>
        <source>Operator:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>operatorIP:</source>
        <translation>Operator IP:</translation>
    </message>
    <message>
        <source>reason:</source>
        <translation>Reason:</translation>
    </message>
    <message>
        <source>begin time</source>
        <translation>Begin time</translation>
    </message>
    <message>
        <source>end time</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>task name</source>
        <translation>Task name</translation>
    </message>
    <message>
        <source>operator</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>time set error, begin time can not over end time!</source>
        <translation>time set error, begin time can not over end time!</translation>
    </message>
    <message>
        <source>time set error, time sections can not repeat!</source>
        <translation>time set error, time sections can not repeat!</translation>
    </message>
    <message>
        <source>task set error, every sections must select task!</source>
        <translation>task set error, every sections must select task!</translation>
    </message>
    <message>
        <source>Are you sure to delete?</source>
        <translation>Are you sure to delete?</translation>
    </message>
    <message>
        <source>last row ,can not delete!</source>
        <translation>last row ,can not delete!</translation>
    </message>
    <message>
        <source>add task</source>
        <translation>add task</translation>
    </message>
    <message>
        <source>delete task</source>
        <translation>delete task</translation>
    </message>
</context>
<context>
    <name>QTimeBarHoverWidget</name>
    <message>
        <source>QTimeBarHoverWidget</source>
        <translation>Preview</translation>
    </message>
</context>
<context>
    <name>Wyn::QAbsoluteTimeCtrl</name>
    <message>
        <source>row%1</source>
        <translation>row%1</translation>
    </message>
</context>
<context>
    <name>Wyn::QBtnMgr</name>
    <message>
        <source>QBtnMgr</source>
        <translation>Button bar</translation>
    </message>
</context>
<context>
    <name>Wyn::QNotifyDlg</name>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Warning information</source>
        <translation>Warning information</translation>
    </message>
    <message>
        <source>QNotifyDlg</source>
        <translation>Notice</translation>
    </message>
</context>
<context>
    <name>Wyn::QPlaybackProgressBar</name>
    <message>
        <source>test</source>
        <translation>test</translation>
    </message>
</context>
<context>
    <name>Wyn::QThumbContainer</name>
    <message>
        <source>QThumbContainer</source>
        <translation>Thumbnails</translation>
    </message>
</context>
<context>
    <name>qtimeinputdlg</name>
    <message>
        <source>qtimeinputdlg</source>
        <translation>Time sections</translation>
    </message>
</context>
</TS>
