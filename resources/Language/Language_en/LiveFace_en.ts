<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>man</source>
        <translation>man</translation>
    </message>
    <message>
        <source>woman</source>
        <translation>woman</translation>
    </message>
</context>
<context>
    <name>Wyn::CIvsFDlg</name>
    <message>
        <source>Facerecognize</source>
        <translation>Facerecognize</translation>
    </message>
</context>
<context>
    <name>Wyn::QMatchItemView</name>
    <message>
        <source>candidate(good)</source>
        <translation>candidate(good)</translation>
    </message>
    <message>
        <source>candidate(preferably)</source>
        <translation>candidate(preferably)</translation>
    </message>
    <message>
        <source>candidate(normal)</source>
        <translation>candidate(normal)</translation>
    </message>
    <message>
        <source>DetectionFace</source>
        <translation>Face detection</translation>
    </message>
    <message>
        <source>candidate(conform:%1%%)</source>
        <translation>candidate(conform:%1%)</translation>
    </message>
    <message>
        <source>The target information in DB</source>
        <translation>The target information in DB</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>ID Code:</source>
        <translation>ID Code:</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>Sex:</translation>
    </message>
    <message>
        <source>Video information</source>
        <translation>Video information</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Device Name:</translation>
    </message>
    <message>
        <source>Channel Name:</source>
        <translation>Channel Name:</translation>
    </message>
    <message>
        <source>Detect Time:</source>
        <translation>Detect Time:</translation>
    </message>
</context>
</TS>
