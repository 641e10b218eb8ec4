<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>No Right to Talk</source>
        <translation>No right to talk</translation>
    </message>
    <message>
        <source>Broadcasting,can&apos;t add to broadcast list!</source>
        <translation>Broadcasting: cannot add to the broadcast list.</translation>
    </message>
    <message>
        <source>Open SoundTalk</source>
        <translation>Open voice talk</translation>
    </message>
    <message>
        <source>Close SoundTalk</source>
        <translation>Close voice talk</translation>
    </message>
    <message>
        <source>Device have not talk right!</source>
        <translation>The device has no talk right.</translation>
    </message>
    <message>
        <source>Opening SoundTalk is timeout</source>
        <translation>Opening voice talk timed out</translation>
    </message>
    <message>
        <source>Soundtalk is free now</source>
        <translation>Voice talk is free</translation>
    </message>
</context>
<context>
    <name>QTalkMediaTranDlg</name>
    <message>
        <source>8bits</source>
        <translation>8 bits</translation>
    </message>
    <message>
        <source>16bits</source>
        <translation>16 bits</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>sampling fre</source>
        <translation>Sample rate</translation>
    </message>
    <message>
        <source>sampling bite</source>
        <translation>Sample bits</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>SoundTalk Setting</source>
        <translation>Voice talk settings</translation>
    </message>
</context>
<context>
    <name>Wyn::QTalkMonitorBar</name>
    <message>
        <source>SoundTalk</source>
        <translation>Voice talk</translation>
    </message>
    <message>
        <source>BroadCast</source>
        <translation>Broadcast</translation>
    </message>
</context>
<context>
    <name>Wyn::QTalkMonitorCtrl</name>
    <message>
        <source>Soundtalk is free now</source>
        <translation>Voice talk is free</translation>
    </message>
    <message>
        <source>QTalkMonitorCtrl</source>
        <translation>Voice talk</translation>
    </message>
    <message>
        <source>BIGSCREEN</source>
        <translation>Big screen</translation>
    </message>
    <message>
        <source>CAPTURE</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>SPEED</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>TRAFFIC_LIGHT</source>
        <translation>Traffic light</translation>
    </message>
    <message>
        <source>INCORPORATE</source>
        <translation>All-in-one</translation>
    </message>
    <message>
        <source>DEFAULT</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>Fail to open</source>
        <translation>Open failed</translation>
    </message>
    <message>
        <source>Talk Exception</source>
        <translation>Talk error</translation>
    </message>
    <message>
        <source>Broadcast list is full!</source>
        <translation>The broadcast list is full.</translation>
    </message>
    <message>
        <source>Please Select one device!</source>
        <translation>Please select a device.</translation>
    </message>
    <message>
        <source>Device is soundtalking</source>
        <translation>The device is in a voice talk</translation>
    </message>
    <message>
        <source>Client is broadcasting!</source>
        <translation>The client is broadcasting.</translation>
    </message>
    <message>
        <source>Audio is open,can&apos;t broadcast!</source>
        <translation>Audio is on: cannot broadcast.</translation>
    </message>
    <message>
        <source>Fail to broadcast!</source>
        <translation>Broadcast failed.</translation>
    </message>
    <message>
        <source>Device is offline!</source>
        <translation>The device is offline.</translation>
    </message>
    <message>
        <source>Other device is soundtalking!</source>
        <translation>Another device is in a voice talk.</translation>
    </message>
    <message>
        <source>Device is soundtalking!</source>
        <translation>The device is in a voice talk.</translation>
    </message>
    <message>
        <source>Client is broadcasting, can not talk!</source>
        <translation>The client is broadcasting: cannot talk.</translation>
    </message>
    <message>
        <source>Audio is open,can&apos;t open soundtalk!</source>
        <translation>Audio is on: cannot open voice talk.</translation>
    </message>
    <message>
        <source>Fail to open SoundTalk!</source>
        <translation>Failed to open voice talk.</translation>
    </message>
    <message>
        <source>Fail to open the microphone!</source>
        <translation>Failed to open the microphone.</translation>
    </message>
    <message>
        <source>Succeed to open SoundTalk</source>
        <translation>Voice talk opened</translation>
    </message>
    <message>
        <source>Fail to open SoundTalk</source>
        <translation>Failed to open voice talk</translation>
    </message>
    <message>
        <source>Wrong Paramete</source>
        <translation>Wrong parameter</translation>
    </message>
    <message>
        <source>Commendatory Parameter</source>
        <translation>Recommended parameters</translation>
    </message>
    <message>
        <source>Device is SoundTalking</source>
        <translation>The device is in a voice talk</translation>
    </message>
    <message>
        <source>SoundTalking</source>
        <translation>Talking</translation>
    </message>
    <message>
        <source>Fail to close SoundTalk</source>
        <translation>Failed to close voice talk</translation>
    </message>
    <message>
        <source>Succeed to close SoundTalk</source>
        <translation>Voice talk closed</translation>
    </message>
    <message>
        <source>is request SoundTalk</source>
        <translation>is requesting voice talk</translation>
    </message>
    <message>
        <source>SoundTalk</source>
        <translation>Voice talk</translation>
    </message>
</context>
<context>
    <name>Wyn::QTalkMonitorRightPartWnd</name>
    <message>
        <source>SoundTalk</source>
        <translation>Voice talk</translation>
    </message>
    <message>
        <source>BroadCast</source>
        <translation>Broadcast</translation>
    </message>
    <message>
        <source>org</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Fav</source>
        <translation>Favourites</translation>
    </message>
</context>
</TS>
