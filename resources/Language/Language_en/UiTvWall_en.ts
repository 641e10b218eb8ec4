<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>QEmapTVMatrixWnd</name>
    <message>
        <source>QEmapTVMatrixWnd</source>
        <translation>QEmapTVMatrixWnd</translation>
    </message>
    <message>
        <source>TVMatrix</source>
        <translation>TVMatrix</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVMatrixTaskDlg</name>
    <message>
        <source>TV wall:</source>
        <translation>TV wall:</translation>
    </message>
    <message>
        <source>Tasks:</source>
        <translation>Tasks:</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Bind to window</source>
        <translation>Bind to window</translation>
    </message>
    <message>
        <source>Channels:</source>
        <translation>Channels:</translation>
    </message>
    <message>
        <source>The channel could not be sent to the TV wall.</source>
        <translation>The channel could not be sent to the TV wall.</translation>
    </message>
    <message>
        <source>The TV wall refused the channel (%1).</source>
        <translation>The TV wall refused the channel (%1).</translation>
    </message>
</context>
<context>
    <name>Wyn::QTVWallView</name>
    <message>
        <source>No screens</source>
        <translation>No screens</translation>
    </message>
</context>
</TS>
