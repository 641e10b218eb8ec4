<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>RealVedio</source>
        <translation>Live video</translation>
    </message>
    <message>
        <source>DevicePlayBackVideo</source>
        <translation>Device playback</translation>
    </message>
    <message>
        <source>CenterPlayBackVideo</source>
        <translation>Centre playback</translation>
    </message>
    <message>
        <source>ANPRPic</source>
        <translation>Plate picture</translation>
    </message>
    <message>
        <source>Please select one channel!</source>
        <translation>Please select a channel.</translation>
    </message>
    <message>
        <source>Playback only select one channel!</source>
        <translation>Playback takes only one channel.</translation>
    </message>
    <message>
        <source>StartManualRecording successful</source>
        <translation>Manual recording started</translation>
    </message>
    <message>
        <source>StopManualRecording successful</source>
        <translation>Manual recording stopped</translation>
    </message>
    <message>
        <source>DeviceRecovery successful</source>
        <translation>Device restored</translation>
    </message>
    <message>
        <source>StopRecovery successful</source>
        <translation>Restore stopped</translation>
    </message>
    <message>
        <source>DeviceAlarmReset successful</source>
        <translation>Device alarm reset</translation>
    </message>
    <message>
        <source>DeviceReboot successful</source>
        <translation>Device rebooted</translation>
    </message>
    <message>
        <source>StartManualRecording failed</source>
        <translation>Failed to start manual recording</translation>
    </message>
    <message>
        <source>StopManualRecording failed</source>
        <translation>Failed to stop manual recording</translation>
    </message>
    <message>
        <source>DeviceRecovery failed</source>
        <translation>Device restore failed</translation>
    </message>
    <message>
        <source>StopRecovery failed</source>
        <translation>Failed to stop the restore</translation>
    </message>
    <message>
        <source>DeviceAlarmReset failed</source>
        <translation>Device alarm reset failed</translation>
    </message>
    <message>
        <source>DeviceReboot failed</source>
        <translation>Device reboot failed</translation>
    </message>
    <message>
        <source>instant playbacking</source>
        <translation>Instant playback</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>task</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>set in this proj has been deleted already, cannot start this proj.</source>
        <translation>A setting of this task has been deleted: the task cannot start.</translation>
    </message>
    <message>
        <source>Division is not supported!</source>
        <translation>Departments are not supported.</translation>
    </message>
    <message>
        <source>Get channel info failed!</source>
        <translation>Failed to get the channel info.</translation>
    </message>
    <message>
        <source>RestartDevice failed</source>
        <translation>Device restart failed</translation>
    </message>
    <message>
        <source>GetDeviceInfo failed</source>
        <translation>Failed to get the device info</translation>
    </message>
    <message>
        <source>GetDeviceStatusInfo failed</source>
        <translation>Failed to get the device status</translation>
    </message>
    <message>
        <source>Get Device Info failed!</source>
        <translation>Failed to get the device info.</translation>
    </message>
    <message>
        <source>Get Device State Info failed!</source>
        <translation>Failed to get the device state.</translation>
    </message>
    <message>
        <source>Task is running</source>
        <translation>The task is running</translation>
    </message>
    <message>
        <source>Proj is running</source>
        <translation>The plan is running</translation>
    </message>
    <message>
        <source>Task is running,do you want to close them!</source>
        <translation>Tasks are running. Close them?</translation>
    </message>
    <message>
        <source>Proj is running,do you want to close them!</source>
        <translation>Plans are running. Close them?</translation>
    </message>
    <message>
        <source>No camera is playing in all windows!</source>
        <translation>No window is playing a camera.</translation>
    </message>
    <message>
        <source>Please Choose One Onlineuser</source>
        <translation>Please choose an online user</translation>
    </message>
    <message>
        <source>Remark&apos;s is empty,are you sure send!</source>
        <translation>The remark is empty. Send anyway?</translation>
    </message>
</context>
<context>
    <name>QRealMonitorBar</name>
    <message>
        <source>QRealMonitorBar</source>
        <translation>Live view toolbar</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>FourSlip</source>
        <translation>4 windows</translation>
    </message>
    <message>
        <source>SixteenSlip</source>
        <translation>16 windows</translation>
    </message>
    <message>
        <source>CustomSlip</source>
        <translation>Custom layout</translation>
    </message>
    <message>
        <source>Full screen of windows</source>
        <translation>Window full screen</translation>
    </message>
    <message>
        <source>TVWall</source>
        <translation>TV wall</translation>
    </message>
</context>
<context>
    <name>QRealMonitorBaseCtrl</name>
    <message>
        <source>QRealMonitorBaseCtrl</source>
        <translation>Live view</translation>
    </message>
</context>
<context>
    <name>QRealMonitorCtrl</name>
    <message>
        <source>DomainNode(cata or orga)</source>
        <translation>Domain node (catalogue or organisation)</translation>
    </message>
    <message>
        <source>vidicon </source>
        <translation>Camera </translation>
    </message>
    <message>
        <source>Input Switch</source>
        <translation>Switch input</translation>
    </message>
    <message>
        <source>Output Switch</source>
        <translation>Switch output</translation>
    </message>
    <message>
        <source>controllable common ball camera</source>
        <translation>PTZ dome camera</translation>
    </message>
    <message>
        <source>common gun camera </source>
        <translation>Bullet camera </translation>
    </message>
    <message>
        <source>controllable high ball camera</source>
        <translation>PTZ speed dome</translation>
    </message>
    <message>
        <source>heigh gun camera</source>
        <translation>HD bullet camera</translation>
    </message>
    <message>
        <source>monitor on car</source>
        <translation>Vehicle camera</translation>
    </message>
    <message>
        <source>uncontrollable common ball camera</source>
        <translation>Fixed dome camera</translation>
    </message>
    <message>
        <source>uncontrollable heigh ball camera</source>
        <translation>Fixed speed dome</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>unnormal </source>
        <translation>Abnormal </translation>
    </message>
    <message>
        <source>mending</source>
        <translation>Under repair</translation>
    </message>
    <message>
        <source>moving</source>
        <translation>Moving</translation>
    </message>
    <message>
        <source>building</source>
        <translation>Under construction</translation>
    </message>
    <message>
        <source>poweroff</source>
        <translation>Powered off</translation>
    </message>
    <message>
        <source>revserved</source>
        <translation>Reserved</translation>
    </message>
    <message>
        <source>pary department </source>
        <translation>Government office </translation>
    </message>
    <message>
        <source>public plaza</source>
        <translation>Public square</translation>
    </message>
    <message>
        <source>finnace framework</source>
        <translation>Financial institution</translation>
    </message>
    <message>
        <source>school</source>
        <translation>School</translation>
    </message>
    <message>
        <source>service station </source>
        <translation>Petrol station </translation>
    </message>
    <message>
        <source>hospital</source>
        <translation>Hospital</translation>
    </message>
    <message>
        <source>station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>travel industry sites </source>
        <translation>Tourist site </translation>
    </message>
    <message>
        <source>traffic</source>
        <translation>Traffic</translation>
    </message>
    <message>
        <source>marketplace</source>
        <translation>Shopping centre</translation>
    </message>
    <message>
        <source>kakou</source>
        <translation>Checkpoint</translation>
    </message>
    <message>
        <source>other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>UnKnown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Unknow status</source>
        <translation>Unknown status</translation>
    </message>
    <message>
        <source>QrealMonitorCtrl</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>org</source>
        <translation>Org.</translation>
    </message>
    <message>
        <source>fav</source>
        <translation>Fav.</translation>
    </message>
    <message>
        <source>history</source>
        <translation>Hist.</translation>
    </message>
    <message>
        <source>Succeed to reconnect CMS</source>
        <translation>Reconnected to the CMS</translation>
    </message>
    <message>
        <source>No AssisStream Right</source>
        <translation>No right to the sub stream</translation>
    </message>
    <message>
        <source>No ThirdStream Right</source>
        <translation>No right to the third stream</translation>
    </message>
    <message>
        <source>ChannelInfo</source>
        <translation>Channel info</translation>
    </message>
    <message>
        <source>DeviceInfo</source>
        <translation>Device info</translation>
    </message>
    <message>
        <source>DeviceStatusInfo</source>
        <translation>Device status</translation>
    </message>
    <message>
        <source>This device has no AssisStream!</source>
        <translation>This device has no sub stream.</translation>
    </message>
    <message>
        <source>This device has no third stream!</source>
        <translation>This device has no third stream.</translation>
    </message>
    <message>
        <source>AlarmId2:</source>
        <translation>Alarm ID 2:</translation>
    </message>
    <message>
        <source>AlarmId:</source>
        <translation>Alarm ID:</translation>
    </message>
    <message>
        <source>AlarmNum:</source>
        <translation>Alarms:</translation>
    </message>
    <message>
        <source>AlarmStatus2:</source>
        <translation>Alarm status 2:</translation>
    </message>
    <message>
        <source>AlarmStatus:</source>
        <translation>Alarm status:</translation>
    </message>
    <message>
        <source>DecoderTag:</source>
        <translation>Decoder tag:</translation>
    </message>
    <message>
        <source>DevId:</source>
        <translation>Device ID:</translation>
    </message>
    <message>
        <source>DevType:</source>
        <translation>Device type:</translation>
    </message>
    <message>
        <source>DeviceTime:</source>
        <translation>Device time:</translation>
    </message>
    <message>
        <source>DiskNum:</source>
        <translation>Disks:</translation>
    </message>
    <message>
        <source>DiskRemained:</source>
        <translation>Disk free:</translation>
    </message>
    <message>
        <source>DiskTotal:</source>
        <translation>Disk total:</translation>
    </message>
    <message>
        <source>DiskUsed:</source>
        <translation>Disk used:</translation>
    </message>
    <message>
        <source>Manfac:</source>
        <translation>Maker:</translation>
    </message>
    <message>
        <source>Manu:</source>
        <translation>Manufacturer:</translation>
    </message>
    <message>
        <source>MaxAlarm:</source>
        <translation>Max alarms:</translation>
    </message>
    <message>
        <source>MaxCamera:</source>
        <translation>Max cameras:</translation>
    </message>
    <message>
        <source>ONLINE:</source>
        <translation>Online:</translation>
    </message>
    <message>
        <source>Passwd:</source>
        <translation>Password:</translation>
    </message>
    <message>
        <source>ResSubType:</source>
        <translation>Resource subtype:</translation>
    </message>
    <message>
        <source>ResType:</source>
        <translation>Resource type:</translation>
    </message>
    <message>
        <source>TargetType:</source>
        <translation>Target type:</translation>
    </message>
</context>
<context>
    <name>QRealMonitorWnd</name>
    <message>
        <source>STR_CHNL_REMOVED</source>
        <translation>The channel was removed</translation>
    </message>
    <message>
        <source>device delete...</source>
        <translation>Device deleted...</translation>
    </message>
</context>
<context>
    <name>Wyn::CFLSendAlarmListDlg</name>
    <message>
        <source>MonitorID</source>
        <translation>Monitor point ID</translation>
    </message>
    <message>
        <source>PlayType</source>
        <translation>Play type</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>ChannelName</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>SendUser</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Alarm Describe</source>
        <translation>Alarm description</translation>
    </message>
    <message>
        <source>SendALarmInfo</source>
        <translation>Shared with you</translation>
    </message>
    <message>
        <source>play</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>Shared videos</translation>
    </message>
</context>
<context>
    <name>Wyn::QAddDevInfoDlg</name>
    <message>
        <source>QAddDevInfoDlg</source>
        <translation>Add device info</translation>
    </message>
    <message>
        <source>Lable</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>Wyn::QIvsPcCtrl</name>
    <message>
        <source>QIvsPcCtrl</source>
        <translation>People count</translation>
    </message>
    <message>
        <source>RealMonitor</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>PcStat</source>
        <translation>People count</translation>
    </message>
</context>
<context>
    <name>Wyn::QMultiVideoPreview</name>
    <message>
        <source>QMultiVideoPreview</source>
        <translation>Multi-video preview</translation>
    </message>
    <message>
        <source>Multi video preview</source>
        <translation>Multi-video preview</translation>
    </message>
    <message>
        <source>video split num:</source>
        <translation>Windows:</translation>
    </message>
    <message>
        <source>preview channel:</source>
        <translation>Preview channel:</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorCtrl</name>
    <message>
        <source>on</source>
        <translation>On</translation>
    </message>
    <message>
        <source>off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>OnDuty</source>
        <translation>On duty</translation>
    </message>
    <message>
        <source>OffDuty</source>
        <translation>Off duty</translation>
    </message>
    <message>
        <source>OnLine</source>
        <translation>Online</translation>
    </message>
    <message>
        <source>OffLine</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorISD</name>
    <message>
        <source>QRealMonitorISD</source>
        <translation>Smart dome</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorIVSB</name>
    <message>
        <source>QRealMonitorIVSB</source>
        <translation>Behaviour analysis</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorIVSF</name>
    <message>
        <source>QRealMonitorIVSF</source>
        <translation>Face recognition</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorIVSPC</name>
    <message>
        <source>QRealMonitorIVSPC</source>
        <translation>People count</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorIVSTOOL</name>
    <message>
        <source>QRealMonitorIVSTOOL</source>
        <translation>Smart tools</translation>
    </message>
    <message>
        <source>face dection</source>
        <translation>Face detection</translation>
    </message>
    <message>
        <source>PersonCount</source>
        <translation>People count</translation>
    </message>
    <message>
        <source>follow</source>
        <translation>Track</translation>
    </message>
    <message>
        <source>manual tracking</source>
        <translation>Manual tracking</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorUserNotify</name>
    <message>
        <source>Max length is 80</source>
        <translation>At most 80 characters</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Share video</translation>
    </message>
    <message>
        <source>  OnlineUser</source>
        <translation>  Online users</translation>
    </message>
    <message>
        <source>SendInfo</source>
        <translation>Send info</translation>
    </message>
    <message>
        <source>DeviceInfo</source>
        <translation>Device info</translation>
    </message>
    <message>
        <source>ChannelInfo</source>
        <translation>Channel info</translation>
    </message>
    <message>
        <source>AlarmDiscribe</source>
        <translation>Alarm description</translation>
    </message>
    <message>
        <source>Remark&apos;s max length is 80</source>
        <translation>The remark has at most 80 characters</translation>
    </message>
</context>
</TS>
