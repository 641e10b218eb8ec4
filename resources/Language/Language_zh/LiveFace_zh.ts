<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>man</source>
        <translation>男</translation>
    </message>
    <message>
        <source>woman</source>
        <translation>女</translation>
    </message>
</context>
<context>
    <name>Wyn::CIvsFDlg</name>
    <message>
        <source>Facerecognize</source>
        <translation>人脸识别</translation>
    </message>
</context>
<context>
    <name>Wyn::QMatchItemView</name>
    <message>
        <source>candidate(good)</source>
        <translation>候选（优）</translation>
    </message>
    <message>
        <source>candidate(preferably)</source>
        <translation>候选（良）</translation>
    </message>
    <message>
        <source>candidate(normal)</source>
        <translation>候选（中）</translation>
    </message>
    <message>
        <source>DetectionFace</source>
        <translation>检测人脸</translation>
    </message>
    <message>
        <source>candidate(conform:%1%%)</source>
        <translation>候选（相似度%1%）</translation>
    </message>
    <message>
        <source>The target information in DB</source>
        <translation>库中目标信息</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>姓名：</translation>
    </message>
    <message>
        <source>ID Code:</source>
        <translation>证件号：</translation>
    </message>
    <message>
        <source>Sex:</source>
        <translation>性别：</translation>
    </message>
    <message>
        <source>Video information</source>
        <translation>视频信息</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Channel Name:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>Detect Time:</source>
        <translation>时间：</translation>
    </message>
</context>
</TS>
