<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QSnapPicCtrl</name>
    <message>
        <source>Device Name：</source>
        <translation>Device name:</translation>
    </message>
    <message>
        <source>Channel Name：</source>
        <translation>Channel name:</translation>
    </message>
    <message>
        <source>Date：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Time：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Size：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Reason：</source>
        <translation>Reason:</translation>
    </message>
    <message>
        <source>Operator：</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Remark：</source>
        <translation>Remark:</translation>
    </message>
</context>
<context>
    <name>QUploadPicDlg</name>
    <message>
        <source>Time：</source>
        <translation>Time:</translation>
    </message>
</context>
</TS>
