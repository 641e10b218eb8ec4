<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QRealMonitorWnd</name>
    <message>
        <source>STR_CHNL_REMOVED</source>
        <translation>The channel was removed</translation>
    </message>
</context>
</TS>
