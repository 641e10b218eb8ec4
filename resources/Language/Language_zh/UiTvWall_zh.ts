<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QEmapTVMatrixWnd</name>
    <message>
        <source>QEmapTVMatrixWnd</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>TVMatrix</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVMatrixTaskDlg</name>
    <message>
        <source>TV wall:</source>
        <translation>电视墙：</translation>
    </message>
    <message>
        <source>Tasks:</source>
        <translation>任务：</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Bind to window</source>
        <translation>绑定到窗口</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>The channel could not be sent to the TV wall.</source>
        <translation>通道未能发送到电视墙。</translation>
    </message>
    <message>
        <source>The TV wall refused the channel (%1).</source>
        <translation>电视墙拒绝了该通道（%1）。</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVWallView</name>
    <message>
        <source>No screens</source>
        <translation>没有屏幕</translation>
    </message>
</context>
</TS>
