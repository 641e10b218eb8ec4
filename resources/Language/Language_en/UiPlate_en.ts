<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QANPRForEntrance</name>
    <message>
        <source>QANPRForEntrance</source>
        <translation>Entrance vehicles</translation>
    </message>
</context>
<context>
    <name>QANPRMonitorCtrl</name>
    <message>
        <source>STR_CHNL_REMOVED</source>
        <translation>The channel was removed</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Km/h</source>
        <translation>%1 km/h</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>white</source>
        <translation>White</translation>
    </message>
    <message>
        <source>black</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>Grey</translation>
    </message>
    <message>
        <source>green</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>Pink</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>Brown</translation>
    </message>
    <message>
        <source>other</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Show IVSDev</source>
        <translation>Show IVS devices</translation>
    </message>
    <message>
        <source>Show IVSChnl</source>
        <translation>Show IVS channels</translation>
    </message>
    <message>
        <source>Open little Map</source>
        <translation>Open mini map</translation>
    </message>
    <message>
        <source>Go to EMap</source>
        <translation>Go to e-map</translation>
    </message>
    <message>
        <source>PlateNum</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>CarOwner</source>
        <translation>Owner</translation>
    </message>
    <message>
        <source>CarType</source>
        <translation>Vehicle type</translation>
    </message>
    <message>
        <source>CapTime</source>
        <translation>Snapshot time</translation>
    </message>
    <message>
        <source>   SN</source>
        <translation>   No.</translation>
    </message>
    <message>
        <source>SnapTime</source>
        <translation>Snapshot time</translation>
    </message>
    <message>
        <source>SnapAddress</source>
        <translation>Snapshot place</translation>
    </message>
    <message>
        <source>CarNumber</source>
        <translation>Plate number</translation>
    </message>
    <message>
        <source>CarPlateColor</source>
        <translation>Plate colour</translation>
    </message>
    <message>
        <source>Car Color</source>
        <translation>Car colour</translation>
    </message>
    <message>
        <source>CarSpeed(Km/h)</source>
        <translation>Speed (km/h)</translation>
    </message>
    <message>
        <source>PeccancyType</source>
        <translation>Violation</translation>
    </message>
    <message>
        <source>AscriptionOfCar</source>
        <translation>Registered in</translation>
    </message>
    <message>
        <source>CarBrand</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>LimitSpeed</source>
        <translation>Speed limit</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>Unrecognised</translation>
    </message>
    <message>
        <source>The rule setting program is not installed!</source>
        <translation>The rule setting program is not installed.</translation>
    </message>
    <message>
        <source>Close ALL bays</source>
        <translation>Close all bays</translation>
    </message>
    <message>
        <source>save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>VideoShare</source>
        <translation>Share video</translation>
    </message>
    <message>
        <source>VideoShareCurrent</source>
        <translation>Share current video</translation>
    </message>
    <message>
        <source>VideoShareAll</source>
        <translation>Share all videos</translation>
    </message>
    <message>
        <source> already opened!</source>
        <translation> is already open.</translation>
    </message>
    <message>
        <source>login PCS failed</source>
        <translation>Picture server login failed</translation>
    </message>
    <message>
        <source>device offline</source>
        <translation>Device offline</translation>
    </message>
    <message>
        <source>no rights</source>
        <translation>No rights</translation>
    </message>
    <message>
        <source>unknow device</source>
        <translation>Unknown device</translation>
    </message>
    <message>
        <source>unknow channel</source>
        <translation>Unknown channel</translation>
    </message>
    <message>
        <source>rtsp connect failed</source>
        <translation>RTSP connection failed</translation>
    </message>
    <message>
        <source>rtp listen failed</source>
        <translation>RTP listening failed</translation>
    </message>
    <message>
        <source>rtp connect failed</source>
        <translation>RTP connection failed</translation>
    </message>
    <message>
        <source>RTSP connection break off!</source>
        <translation>RTSP connection lost.</translation>
    </message>
    <message>
        <source>bay device off line!</source>
        <translation>The bay device is offline.</translation>
    </message>
    <message>
        <source>Failed to save picture!please select a wnd.</source>
        <translation>Failed to save the picture: please select a window.</translation>
    </message>
    <message>
        <source>Failed to save picture!</source>
        <translation>Failed to save the picture.</translation>
    </message>
    <message>
        <source>Failed to save picture, directory created failed!</source>
        <translation>Failed to save the picture: the folder could not be created.</translation>
    </message>
    <message>
        <source>Success to save picture!</source>
        <translation>Picture saved.</translation>
    </message>
    <message>
        <source>Failed to Share video!</source>
        <translation>Failed to share the video.</translation>
    </message>
    <message>
        <source>UnRecognition</source>
        <translation>Unrecognised</translation>
    </message>
    <message>
        <source>Cross red light</source>
        <translation>Ran red light</translation>
    </message>
    <message>
        <source>Incorrect road</source>
        <translation>Wrong lane</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Line crossing</translation>
    </message>
    <message>
        <source>Over upper speed </source>
        <translation>Speeding </translation>
    </message>
    <message>
        <source>Converse run</source>
        <translation>Wrong way</translation>
    </message>
    <message>
        <source>Not driver road</source>
        <translation>Non-motor lane</translation>
    </message>
    <message>
        <source>Over lower speed</source>
        <translation>Below minimum speed</translation>
    </message>
    <message>
        <source>Survey</source>
        <translation>Checkpoint capture</translation>
    </message>
    <message>
        <source>Turn back</source>
        <translation>U-turn</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>Illegal parking</translation>
    </message>
    <message>
        <source>Cross lane</source>
        <translation>Illegal lane change</translation>
    </message>
    <message>
        <source>Over yellow line</source>
        <translation>Crossed yellow line</translation>
    </message>
    <message>
        <source>Traffic stay</source>
        <translation>Traffic stop</translation>
    </message>
    <message>
        <source>Yellow plate in lane</source>
        <translation>Yellow plate in fast lane</translation>
    </message>
    <message>
        <source>vehicle in route</source>
        <translation>Vehicle in special lane</translation>
    </message>
    <message>
        <source>Vehicle In Bus Route</source>
        <translation>Vehicle in bus lane</translation>
    </message>
    <message>
        <source>Backing</source>
        <translation>Reversing</translation>
    </message>
    <message>
        <source>Run Yellow Light</source>
        <translation>Run yellow light</translation>
    </message>
    <message>
        <source>Parking Space Parking</source>
        <translation>Space occupied</translation>
    </message>
    <message>
        <source>Parking Space No Parking</source>
        <translation>Space free</translation>
    </message>
    <message>
        <source>CoveringPlate</source>
        <translation>Covered plate</translation>
    </message>
    <message>
        <source>Parking On Yellow Box</source>
        <translation>Parking on yellow box</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>Thrown object</translation>
    </message>
    <message>
        <source>Pedestrain</source>
        <translation>Pedestrian</translation>
    </message>
</context>
<context>
    <name>Wyn::QANPRForEntrance</name>
    <message>
        <source>ChnlNo</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>CarColor</source>
        <translation>Car colour</translation>
    </message>
    <message>
        <source>CarDirect</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>URL</translation>
    </message>
</context>
<context>
    <name>Wyn::QANPRMonitorCtrl</name>
    <message>
        <source>full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>QANPRMonitorCtrl</source>
        <translation>Checkpoint monitor</translation>
    </message>
    <message>
        <source>UnRefresh</source>
        <translation>Stop refresh</translation>
    </message>
    <message>
        <source>StartRefresh</source>
        <translation>Start refresh</translation>
    </message>
    <message>
        <source>Device Tree of ANPR created failed!</source>
        <translation>Failed to create the checkpoint device tree.</translation>
    </message>
    <message>
        <source>device offline</source>
        <translation>Device offline</translation>
    </message>
</context>
<context>
    <name>Wyn::QMiniAnprMonitorWnd</name>
    <message>
        <source>QMiniAnprMonitorWnd</source>
        <translation>Checkpoint mini monitor</translation>
    </message>
    <message>
        <source>AnprMonitorWnd    </source>
        <translation>Checkpoint monitor    </translation>
    </message>
</context>
<context>
    <name>Wyn::QPicPlayWnd</name>
    <message>
        <source>QPicPlayWnd</source>
        <translation>Picture player</translation>
    </message>
    <message>
        <source>Smartwnd not find!!</source>
        <translation>Player window not found.</translation>
    </message>
    <message>
        <source>Please select a window!</source>
        <translation>Please select a window.</translation>
    </message>
    <message>
        <source>Open device Failed</source>
        <translation>Failed to open the device</translation>
    </message>
    <message>
        <source>BayPic</source>
        <translation>Checkpoint picture</translation>
    </message>
</context>
<context>
    <name>Wyn::QPicViewWnd</name>
    <message>
        <source>Plate Color:</source>
        <translation>Plate colour:</translation>
    </message>
    <message>
        <source>Car Color:</source>
        <translation>Car colour:</translation>
    </message>
    <message>
        <source>Picture View </source>
        <translation>Picture view </translation>
    </message>
    <message>
        <source>FindCarInfo</source>
        <translation>Find vehicle</translation>
    </message>
    <message>
        <source>please input carnum!</source>
        <translation>Please enter a plate number.</translation>
    </message>
</context>
</TS>
