<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>LoginForm</name>
    <message>
        <source>Enter the server&apos;s address.</source>
        <translation>Enter the server&apos;s address.</translation>
    </message>
    <message>
        <source>The port takes a number from 1 to 65535.</source>
        <translation>The port takes a number from 1 to 65535.</translation>
    </message>
    <message>
        <source>Enter the user name.</source>
        <translation>Enter the user name.</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>Logging in...</translation>
    </message>
    <message>
        <source>Tolva operator console</source>
        <translation>Tolva operator console</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>The login settings file %1 was damaged: it was kept as %2 and the last login&apos;s fields are not filled in.</source>
        <translation>The login settings file %1 was damaged: it was kept as %2 and the last login&apos;s fields are not filled in.</translation>
    </message>
    <message>
        <source>The login settings file %1 is damaged and was not read; it cannot be kept aside.</source>
        <translation>The login settings file %1 is damaged and was not read; it cannot be kept aside.</translation>
    </message>
</context>
<context>
    <name>PageMenu</name>
    <message>
        <source>Alarm sound</source>
        <translation>Alarm sound</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Logout</translation>
    </message>
    <message>
        <source>Not part of this build</source>
        <translation>Not part of this build</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>Live view</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>Plates</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Alarm schemes</source>
        <translation>Alarm schemes</translation>
    </message>
    <message>
        <source>Alarm centre</source>
        <translation>Alarm centre</translation>
    </message>
    <message>
        <source>TV wall</source>
        <translation>TV wall</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>Talk</translation>
    </message>
    <message>
        <source>Behaviour analysis</source>
        <translation>Behaviour analysis</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>Face recognition</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Tracking</translation>
    </message>
    <message>
        <source>People count</source>
        <translation>People count</translation>
    </message>
    <message>
        <source>Local resources</source>
        <translation>Local resources</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>PageWindow</name>
    <message>
        <source>Enter the password.</source>
        <translation>Enter the password.</translation>
    </message>
    <message>
        <source>Tolva operator console</source>
        <translation>Tolva operator console</translation>
    </message>
    <message>
        <source>Your user was deleted on the platform: you are logged out.</source>
        <translation>Your user was deleted on the platform: you are logged out.</translation>
    </message>
    <message>
        <source>Central server lost, reconnecting...</source>
        <translation>Central server lost, reconnecting...</translation>
    </message>
    <message>
        <source>The console stopped logging in again: %1</source>
        <translation>The console stopped logging in again: %1</translation>
    </message>
</context>
</TS>
