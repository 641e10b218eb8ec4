<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message>
        <source> has no linked record!</source>
        <translation> has no linked record.</translation>
    </message>
    <message>
        <source> is offline, donot support playbacking!</source>
        <translation> is offline: no playback.</translation>
    </message>
    <message>
        <source>linked channels has been deleted!</source>
        <translation>The linked channels have been deleted.</translation>
    </message>
    <message>
        <source>device can not find!</source>
        <translation>Device not found.</translation>
    </message>
    <message>
        <source>Camera [%1] has been locked!</source>
        <translation>Camera [%1] has been locked!</translation>
    </message>
    <message>
        <source>Camera [%1] lock failed!</source>
        <translation>Camera [%1] lock failed!</translation>
    </message>
</context>
<context>
    <name>TolvaOcxQtClass</name>
    <message>
        <source>TolvaOcxQt</source>
        <translation>Tolva console</translation>
    </message>
</context>
<context>
    <name>WynData</name>
    <message>
        <source>Login Fail - Invalid server address</source>
        <translation>Login Fail - Invalid server address</translation>
    </message>
    <message>
        <source>Login Fail - Unknow</source>
        <translation>Login Fail - Unknow</translation>
    </message>
    <message>
        <source>Login Fail - Net Close</source>
        <translation>Login Fail - Net Close</translation>
    </message>
    <message>
        <source>Login Fail - Invalid Username</source>
        <translation>Login Fail - Invalid Username</translation>
    </message>
    <message>
        <source>Login Fail - Invalid Password</source>
        <translation>Login Fail - Invalid Password</translation>
    </message>
    <message>
        <source>Login Fail - User Locked</source>
        <translation>Login Fail - User Locked</translation>
    </message>
    <message>
        <source>Login Fail - User Exist</source>
        <translation>Login Fail - User Exist</translation>
    </message>
    <message>
        <source>Login Fail - Not within validity</source>
        <translation>Login Fail - Not within validity</translation>
    </message>
    <message>
        <source>Login Fail - Invalid MAC address</source>
        <translation>Login Fail - Invalid MAC address</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>Timeout</translation>
    </message>
    <message>
        <source>Init DeviceInfo OK</source>
        <translation>Init DeviceInfo OK</translation>
    </message>
    <message>
        <source>Init DeviceInfo Fail - Unknow</source>
        <translation>Init DeviceInfo Fail - Unknow</translation>
    </message>
    <message>
        <source>Initing DeviceInfo</source>
        <translation>Initing DeviceInfo</translation>
    </message>
    <message>
        <source>Get Fav XML OK</source>
        <translation>Get Fav XML OK</translation>
    </message>
    <message>
        <source>Get Fav XML Fail - Unknow</source>
        <translation>Get Fav XML Fail - Unknow</translation>
    </message>
    <message>
        <source>Init AlarmCtrl OK</source>
        <translation>Init AlarmCtrl OK</translation>
    </message>
    <message>
        <source>Init AlarmCtrl Fail - Unknow</source>
        <translation>Init AlarmCtrl Fail - Unknow</translation>
    </message>
    <message>
        <source>Init PrePoint OK</source>
        <translation>Init PrePoint OK</translation>
    </message>
    <message>
        <source>Init PrePoint Fail - Unknow</source>
        <translation>Init PrePoint Fail - Unknow</translation>
    </message>
    <message>
        <source>Client Init OK</source>
        <translation>Client Init OK</translation>
    </message>
    <message>
        <source>Login Fail - Update Client Version</source>
        <translation>Login Fail - Update Client Version</translation>
    </message>
    <message>
        <source>Login Fail - %1</source>
        <translation>Login Fail - %1</translation>
    </message>
    <message>
        <source>SDK entity could not be created</source>
        <translation>SDK entity could not be created</translation>
    </message>
    <message>
        <source>component %1 not available</source>
        <translation>component %1 not available</translation>
    </message>
    <message>
        <source>component %1 could not be started</source>
        <translation>component %1 could not be started</translation>
    </message>
    <message>
        <source>people in</source>
        <translation>People in</translation>
    </message>
    <message>
        <source>people out</source>
        <translation>People out</translation>
    </message>
    <message>
        <source>favorite have changed, save it</source>
        <translation>The favourites have changed. Save them?</translation>
    </message>
    <message>
        <source>The tasks and plans stored on the platform cannot be read: none are shown, and they are not overwritten.</source>
        <translation>The tasks and plans stored on the platform cannot be read: none are shown, and they are not overwritten.</translation>
    </message>
    <message>
        <source>CMS is offline</source>
        <translation>CMS is offline</translation>
    </message>
    <message>
        <source>User right has been changed</source>
        <translation>User right has been changed</translation>
    </message>
    <message>
        <source>Warning: AllowPlainPassword is on in Localcfg.ini: a server that asks for it gets the password in clear text</source>
        <translation>Warning: AllowPlainPassword is on in Localcfg.ini: a server that asks for it gets the password in clear text</translation>
    </message>
    <message>
        <source>Platfrom is loading...</source>
        <translation>Platfrom is loading...</translation>
    </message>
    <message>
        <source>Please waiting...</source>
        <translation>Please waiting...</translation>
    </message>
    <message>
        <source>The organisation is deeper than %1 levels: %2 departments below were not loaded, the first is &quot;%3&quot;</source>
        <translation>The organisation is deeper than %1 levels: %2 departments below were not loaded, the first is &quot;%3&quot;</translation>
    </message>
    <message>
        <source>The local catalogue was damaged: it was kept as %1 and a new catalogue was started.</source>
        <translation>The local catalogue was damaged: it was kept as %1 and a new catalogue was started.</translation>
    </message>
    <message>
        <source>The history file %1 was damaged: it was kept as %2 and written again with the records that could still be read (%3).</source>
        <translation>The history file %1 was damaged: it was kept as %2 and written again with the records that could still be read (%3).</translation>
    </message>
    <message>
        <source>Damaged local files</source>
        <translation>Damaged local files</translation>
    </message>
    <message>
        <source>Loading TalkMonitorCtrl</source>
        <translation>Loading TalkMonitorCtrl</translation>
    </message>
    <message>
        <source>Showing real monitor...</source>
        <translation>Showing real monitor...</translation>
    </message>
    <message>
        <source>Showing play back...</source>
        <translation>Showing play back...</translation>
    </message>
    <message>
        <source>Showing real bay monitor...</source>
        <translation>Showing real bay monitor...</translation>
    </message>
    <message>
        <source>Showing electric map...</source>
        <translation>Showing electric map...</translation>
    </message>
    <message>
        <source>Showing TV wall...</source>
        <translation>Showing TV wall...</translation>
    </message>
    <message>
        <source>Show talk monitor...</source>
        <translation>Show talk monitor...</translation>
    </message>
    <message>
        <source>Showing ivsb...</source>
        <translation>Showing ivsb...</translation>
    </message>
    <message>
        <source>Showing isd...</source>
        <translation>Showing isd...</translation>
    </message>
    <message>
        <source>Showing IVSPC...</source>
        <translation>Showing IVSPC...</translation>
    </message>
    <message>
        <source>Showing local resource manage...</source>
        <translation>Showing local resource manage...</translation>
    </message>
    <message>
        <source>Loading real monitor</source>
        <translation>Loading real monitor</translation>
    </message>
    <message>
        <source>Loading Play Back</source>
        <translation>Loading Play Back</translation>
    </message>
    <message>
        <source>Loading Bay Real Monitor</source>
        <translation>Loading Bay Real Monitor</translation>
    </message>
    <message>
        <source>Loading Electric Map</source>
        <translation>Loading Electric Map</translation>
    </message>
    <message>
        <source>Loading TVMatrixTaskCtrl</source>
        <translation>Loading TVMatrixTaskCtrl</translation>
    </message>
    <message>
        <source>This Chanel not exist!</source>
        <translation>This channel does not exist.</translation>
    </message>
    <message>
        <source>Login OK</source>
        <translation>Login OK</translation>
    </message>
    <message>
        <source>ReLogin</source>
        <translation>Logging in again</translation>
    </message>
    <message>
        <source>Login Fail - The server asks for the password in clear text; this console does not send it</source>
        <translation>Login Fail - The server asks for the password in clear text; this console does not send it</translation>
    </message>
    <message>
        <source>Get Fav XML Fail - Net Close</source>
        <translation>Get Fav XML Fail - Net Close</translation>
    </message>
    <message>
        <source>Init AlarmCtrl Fail - Net Close</source>
        <translation>Init AlarmCtrl Fail - Net Close</translation>
    </message>
    <message>
        <source>Login Fail - The server&apos;s answer cannot be read</source>
        <translation>Login Fail - The server&apos;s answer cannot be read</translation>
    </message>
    <message>
        <source>Get Fav XML Fail - The server&apos;s answer cannot be read</source>
        <translation>Get Fav XML Fail - The server&apos;s answer cannot be read</translation>
    </message>
    <message>
        <source>Get Server List Fail - The server&apos;s answer cannot be read</source>
        <translation>Get Server List Fail - The server&apos;s answer cannot be read</translation>
    </message>
</context>
</TS>
