<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>LoginForm</name>
    <message>
        <source>Enter the server&apos;s address.</source>
        <translation>请输入服务器地址。</translation>
    </message>
    <message>
        <source>The port takes a number from 1 to 65535.</source>
        <translation>端口须为 1 到 65535 之间的数字。</translation>
    </message>
    <message>
        <source>Enter the user name.</source>
        <translation>请输入用户名。</translation>
    </message>
    <message>
        <source>Logging in...</source>
        <translation>正在登录...</translation>
    </message>
    <message>
        <source>Tolva operator console</source>
        <translation>Tolva 监控客户端</translation>
    </message>
    <message>
        <source>Server</source>
        <translation>服务器地址</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>端口</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>The login settings file %1 was damaged: it was kept as %2 and the last login&apos;s fields are not filled in.</source>
        <translation>登录设置文件 %1 已损坏：已另存为 %2，不再填入上次登录的信息。</translation>
    </message>
    <message>
        <source>The login settings file %1 is damaged and was not read; it cannot be kept aside.</source>
        <translation>登录设置文件 %1 已损坏，未被读取；无法另存。</translation>
    </message>
</context>
<context>
    <name>PageMenu</name>
    <message>
        <source>Alarm sound</source>
        <translation>报警声音</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>注销</translation>
    </message>
    <message>
        <source>Not part of this build</source>
        <translation>此版本未包含该模块</translation>
    </message>
    <message>
        <source>Live view</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>Plates</source>
        <translation>车辆卡口</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>Tasks</source>
        <translation>任务管理</translation>
    </message>
    <message>
        <source>Alarm schemes</source>
        <translation>报警预案</translation>
    </message>
    <message>
        <source>Alarm centre</source>
        <translation>报警中心</translation>
    </message>
    <message>
        <source>TV wall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Talk</source>
        <translation>语音对讲</translation>
    </message>
    <message>
        <source>Behaviour analysis</source>
        <translation>行为分析</translation>
    </message>
    <message>
        <source>Face recognition</source>
        <translation>人脸识别</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>智能跟踪</translation>
    </message>
    <message>
        <source>People count</source>
        <translation>人数统计</translation>
    </message>
    <message>
        <source>Local resources</source>
        <translation>本地资源</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>本地设置</translation>
    </message>
</context>
<context>
    <name>PageWindow</name>
    <message>
        <source>Enter the password.</source>
        <translation>请输入密码。</translation>
    </message>
    <message>
        <source>Tolva operator console</source>
        <translation>Tolva 监控客户端</translation>
    </message>
    <message>
        <source>Your user was deleted on the platform: you are logged out.</source>
        <translation>您的用户已在平台上被删除，已注销。</translation>
    </message>
    <message>
        <source>Central server lost, reconnecting...</source>
        <translation>与中心服务器的连接已断开，正在重新连接...</translation>
    </message>
    <message>
        <source>The console stopped logging in again: %1</source>
        <translation>控制台已停止重新登录：%1</translation>
    </message>
</context>
</TS>
