<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>man</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>woman</source>
        <translation>Female</translation>
    </message>
</context>
<context>
    <name>Wyn::CIvsFDlg</name>
    <message>
        <source>Facerecognize</source>
        <translation>Face match</translation>
    </message>
</context>
<context>
    <name>Wyn::QMatchItemView</name>
    <message>
        <source>candidate(good)</source>
        <translation>Candidate (good)</translation>
    </message>
    <message>
        <source>candidate(preferably)</source>
        <translation>Candidate (fair)</translation>
    </message>
    <message>
        <source>candidate(normal)</source>
        <translation>Candidate (normal)</translation>
    </message>
    <message>
        <source>DetectionFace</source>
        <translation>Detected face</translation>
    </message>
    <message>
        <source>candidate(conform:%1%%)</source>
        <translation>Candidate (%1%)</translation>
    </message>
    <message>
        <source>The target information in DB</source>
        <translation>Match in database</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>ID Code:</source>
        <translation>ID:</translation>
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
        <translation>Device:</translation>
    </message>
    <message>
        <source>Channel Name:</source>
        <translation>Channel:</translation>
    </message>
    <message>
        <source>Detect Time:</source>
        <translation>Time:</translation>
    </message>
</context>
</TS>
