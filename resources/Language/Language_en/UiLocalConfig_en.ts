<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LocalConfigCtrl</name>
    <message>
        <source>LocalConfigCtrl</source>
        <translation>Local settings</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>back default</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Launch Frame</source>
        <translation>Start layout</translation>
    </message>
    <message>
        <source>single frame</source>
        <translation>1 window</translation>
    </message>
    <message>
        <source>36 frames</source>
        <translation>36 windows</translation>
    </message>
    <message>
        <source>(The config take effect after restart)</source>
        <translation>(Takes effect after restart)</translation>
    </message>
    <message>
        <source>records of alarm level</source>
        <translation>Alarms shown</translation>
    </message>
    <message>
        <source>(1-1000rec)</source>
        <translation>(1-1000)</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>enable nkb</source>
        <translation>Network keyboard</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>(Serial port for keyborad)</source>
        <translation>(Serial port of the keyboard)</translation>
    </message>
    <message>
        <source>show alarm suspend</source>
        <translation>Show alarm pop-up</translation>
    </message>
    <message>
        <source>aline net time</source>
        <translation>Network time sync</translation>
    </message>
    <message>
        <source>show ptz btns</source>
        <translation>Show PTZ buttons</translation>
    </message>
    <message>
        <source>show dep without dev</source>
        <translation>Show empty departments</translation>
    </message>
    <message>
        <source>auto login</source>
        <translation>Auto login</translation>
    </message>
    <message>
        <source>stop at last frame in task</source>
        <translation>Keep last frame in tasks</translation>
    </message>
    <message>
        <source>auto fit talk parameter</source>
        <translation>Auto talk settings</translation>
    </message>
    <message>
        <source>start last task after login</source>
        <translation>Resume last task</translation>
    </message>
    <message>
        <source>auto run</source>
        <translation>Run at startup</translation>
    </message>
    <message>
        <source>Open State Offline Sound</source>
        <translation>Offline sound</translation>
    </message>
    <message>
        <source>Sound loop times:</source>
        <translation>Sound repeats:</translation>
    </message>
    <message>
        <source>connect type</source>
        <translation>Connection</translation>
    </message>
    <message>
        <source>unit cast</source>
        <translation>Unicast</translation>
    </message>
    <message>
        <source>multi cast</source>
        <translation>Multicast</translation>
    </message>
    <message>
        <source>stream type</source>
        <translation>Stream type</translation>
    </message>
    <message>
        <source>default stream</source>
        <translation>Default stream</translation>
    </message>
    <message>
        <source>auto fit stream type by window size</source>
        <translation>Stream by window size</translation>
    </message>
    <message>
        <source>play mode</source>
        <translation>Play mode</translation>
    </message>
    <message>
        <source>times of video cache</source>
        <translation>Video buffer</translation>
    </message>
    <message>
        <source>(min-maxms)</source>
        <translation>(0-1500 ms)</translation>
    </message>
    <message>
        <source>Statup privew type</source>
        <translation>Startup preview</translation>
    </message>
    <message>
        <source>double click video wnd to single and exchange to main stream</source>
        <translation>Double-click: one window, main stream</translation>
    </message>
    <message>
        <source>show error info</source>
        <translation>Show errors</translation>
    </message>
    <message>
        <source>show video info</source>
        <translation>Show video info</translation>
    </message>
    <message>
        <source>enable real playback</source>
        <translation>Instant playback</translation>
    </message>
    <message>
        <source>open real playback</source>
        <translation>Instant playback time</translation>
    </message>
    <message>
        <source>(15-60s)</source>
        <translation>(15-60 s)</translation>
    </message>
    <message>
        <source>enable playback preview</source>
        <translation>Playback preview</translation>
    </message>
    <message>
        <source>Enable large pic adjustment</source>
        <translation>Large picture adjustment</translation>
    </message>
    <message>
        <source>capture silent</source>
        <translation>Silent snapshot</translation>
    </message>
    <message>
        <source>format of save capture</source>
        <translation>Snapshot format</translation>
    </message>
    <message>
        <source>count of capture cont</source>
        <translation>Burst count</translation>
    </message>
    <message>
        <source>(2-10cap)</source>
        <translation>(2-10)</translation>
    </message>
    <message>
        <source>interval of capture cont</source>
        <translation>Burst interval</translation>
    </message>
    <message>
        <source>(not less 1s)</source>
        <translation>(at least 1 s)</translation>
    </message>
    <message>
        <source>path of save capture</source>
        <translation>Snapshot folder</translation>
    </message>
    <message>
        <source>browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>ftp server of pic</source>
        <translation>Picture FTP server</translation>
    </message>
    <message>
        <source>account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>max record time</source>
        <translation>Max record time</translation>
    </message>
    <message>
        <source>(1-30min)</source>
        <translation>(1-30 min)</translation>
    </message>
    <message>
        <source>max size of each record</source>
        <translation>Max record file size</translation>
    </message>
    <message>
        <source>(sizemin-sizemax)</source>
        <translation>(10-1500 MB)</translation>
    </message>
    <message>
        <source>path of save record</source>
        <translation>Record folder</translation>
    </message>
    <message>
        <source>relate rec time of bay</source>
        <translation>Checkpoint record time</translation>
    </message>
    <message>
        <source>(longler than 10s)</source>
        <translation>(at least 10 s)</translation>
    </message>
    <message>
        <source>sms modem setting</source>
        <translation>SMS modem</translation>
    </message>
    <message>
        <source>sms modem SN</source>
        <translation>SMS modem SN</translation>
    </message>
    <message>
        <source>COM property</source>
        <translation>COM settings</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Assis Stream</source>
        <translation>Sub stream</translation>
    </message>
    <message>
        <source>Poise</source>
        <translation>Balanced</translation>
    </message>
    <message>
        <source>UserDefine</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>min-maxms</source>
        <translation>(%1-%2 ms)</translation>
    </message>
    <message>
        <source>sizemin-sizemax</source>
        <translation>(%1-%2 MB)</translation>
    </message>
    <message>
        <source>12 Hour</source>
        <translation>12-hour</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24-hour</translation>
    </message>
    <message>
        <source>Alarm show num must be within 1-1000</source>
        <translation>Alarms shown must be within 1-1000</translation>
    </message>
    <message>
        <source>state offLine num must be lager than 0!</source>
        <translation>The offline sound repeats must be more than 0.</translation>
    </message>
    <message>
        <source>VideoCushionTime num must be within argmin-argmax</source>
        <translation>The video buffer must be within %1-%2 ms</translation>
    </message>
    <message>
        <source>Continue pic num must between 2-10</source>
        <translation>The burst count must be within 2-10</translation>
    </message>
    <message>
        <source>Continue capture time span must be longer than 100ms</source>
        <translation>The burst interval must be longer than 100 ms</translation>
    </message>
    <message>
        <source>Max size of each file must be within min-max</source>
        <translation>The max file size must be within %1-%2</translation>
    </message>
    <message>
        <source>Card record time must above 10 second</source>
        <translation>The checkpoint record time must be above 10 seconds</translation>
    </message>
    <message>
        <source>Are you sure to save!</source>
        <translation>Save the settings?</translation>
    </message>
</context>
<context>
    <name>QPgVersionCtrl</name>
    <message>
        <source>QPgVersionCtrl</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Version NO.:</source>
        <translation>Version:</translation>
    </message>
</context>
</TS>
