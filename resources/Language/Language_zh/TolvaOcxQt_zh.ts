<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name></name>
    <message>
        <source> has no linked record!</source>
        <translation>没有关联录像！</translation>
    </message>
    <message>
        <source> is offline, donot support playbacking!</source>
        <translation>已离线，不支持回放！</translation>
    </message>
    <message>
        <source>linked channels has been deleted!</source>
        <translation>关联通道已被删除！</translation>
    </message>
    <message>
        <source>device can not find!</source>
        <translation>设备找不到！</translation>
    </message>
    <message>
        <source>Camera [%1] has been locked!</source>
        <translation>摄像机[%1]已锁定！</translation>
    </message>
    <message>
        <source>Camera [%1] lock failed!</source>
        <translation>摄像机[%1]锁定失败！</translation>
    </message>
</context>
<context>
    <name>TolvaOcxQtClass</name>
    <message>
        <source>TolvaOcxQt</source>
        <translation>TolvaOcxQt</translation>
    </message>
</context>
<context>
    <name>WynData</name>
    <message>
        <source>Login Fail - Invalid server address</source>
        <translation>登录失败 - 服务器地址无效</translation>
    </message>
    <message>
        <source>Login Fail - Unknow</source>
        <translation>登录失败 - 未知错误</translation>
    </message>
    <message>
        <source>Login Fail - Net Close</source>
        <translation>登录失败 - 网络断开</translation>
    </message>
    <message>
        <source>Login Fail - Invalid Username</source>
        <translation>登录失败 - 用户名无效</translation>
    </message>
    <message>
        <source>Login Fail - Invalid Password</source>
        <translation>登录失败 - 密码错误</translation>
    </message>
    <message>
        <source>Login Fail - User Locked</source>
        <translation>登录失败 - 用户已锁定</translation>
    </message>
    <message>
        <source>Login Fail - User Exist</source>
        <translation>登录失败 - 用户已登录</translation>
    </message>
    <message>
        <source>Login Fail - Not within validity</source>
        <translation>登录失败 - 不在有效期内</translation>
    </message>
    <message>
        <source>Login Fail - Invalid MAC address</source>
        <translation>登录失败 - MAC地址无效</translation>
    </message>
    <message>
        <source>Timeout</source>
        <translation>超时</translation>
    </message>
    <message>
        <source>Init DeviceInfo OK</source>
        <translation>初始化设备信息成功</translation>
    </message>
    <message>
        <source>Init DeviceInfo Fail - Unknow</source>
        <translation>初始化设备信息失败 - 未知错误</translation>
    </message>
    <message>
        <source>Initing DeviceInfo</source>
        <translation>正在初始化设备信息</translation>
    </message>
    <message>
        <source>Get Fav XML OK</source>
        <translation>获取收藏夹成功</translation>
    </message>
    <message>
        <source>Get Fav XML Fail - Unknow</source>
        <translation>获取收藏夹失败 - 未知错误</translation>
    </message>
    <message>
        <source>Init AlarmCtrl OK</source>
        <translation>初始化报警成功</translation>
    </message>
    <message>
        <source>Init AlarmCtrl Fail - Unknow</source>
        <translation>初始化报警失败 - 未知错误</translation>
    </message>
    <message>
        <source>Init PrePoint OK</source>
        <translation>初始化预置点成功</translation>
    </message>
    <message>
        <source>Init PrePoint Fail - Unknow</source>
        <translation>初始化预置点失败 - 未知错误</translation>
    </message>
    <message>
        <source>Client Init OK</source>
        <translation>客户端初始化成功</translation>
    </message>
    <message>
        <source>Login Fail - Update Client Version</source>
        <translation>登录失败 - 请升级客户端版本</translation>
    </message>
    <message>
        <source>Login Fail - %1</source>
        <translation>登录失败 - %1</translation>
    </message>
    <message>
        <source>SDK entity could not be created</source>
        <translation>无法创建SDK实体</translation>
    </message>
    <message>
        <source>component %1 not available</source>
        <translation>组件 %1 不可用</translation>
    </message>
    <message>
        <source>component %1 could not be started</source>
        <translation>组件 %1 无法启动</translation>
    </message>
    <message>
        <source>people in</source>
        <translation>进入人数</translation>
    </message>
    <message>
        <source>people out</source>
        <translation>离开人数</translation>
    </message>
    <message>
        <source>favorite have changed, save it</source>
        <translation>收藏夹已改变，是否保存</translation>
    </message>
    <message>
        <source>The tasks and plans stored on the platform cannot be read: none are shown, and they are not overwritten.</source>
        <translation>平台上保存的任务和方案无法读取：不予显示，也不会被覆盖。</translation>
    </message>
    <message>
        <source>CMS is offline</source>
        <translation>中心服务器已离线</translation>
    </message>
    <message>
        <source>User right has been changed</source>
        <translation>用户权限已变更</translation>
    </message>
    <message>
        <source>Warning: AllowPlainPassword is on in Localcfg.ini: a server that asks for it gets the password in clear text</source>
        <translation>警告：Localcfg.ini 中 AllowPlainPassword 已开启：服务器要求时将以明文发送密码</translation>
    </message>
    <message>
        <source>Platfrom is loading...</source>
        <translation>平台正在加载...</translation>
    </message>
    <message>
        <source>Please waiting...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>The organisation is deeper than %1 levels: %2 departments below were not loaded, the first is &quot;%3&quot;</source>
        <translation>组织结构超过 %1 层：其下 %2 个部门未加载，第一个是“%3”</translation>
    </message>
    <message>
        <source>The local catalogue was damaged: it was kept as %1 and a new catalogue was started.</source>
        <translation>本地资源目录已损坏：已保留为 %1，并新建了目录。</translation>
    </message>
    <message>
        <source>The history file %1 was damaged: it was kept as %2 and written again with the records that could still be read (%3).</source>
        <translation>历史记录文件 %1 已损坏：已保留为 %2，并以仍可读取的记录（%3 条）重新写入。</translation>
    </message>
    <message>
        <source>Damaged local files</source>
        <translation>本地文件损坏</translation>
    </message>
    <message>
        <source>Loading TalkMonitorCtrl</source>
        <translation>正在加载对讲</translation>
    </message>
    <message>
        <source>Showing real monitor...</source>
        <translation>正在打开实时监控...</translation>
    </message>
    <message>
        <source>Showing play back...</source>
        <translation>正在打开录像回放...</translation>
    </message>
    <message>
        <source>Showing real bay monitor...</source>
        <translation>正在打开卡口监控...</translation>
    </message>
    <message>
        <source>Showing electric map...</source>
        <translation>正在打开电子地图...</translation>
    </message>
    <message>
        <source>Showing TV wall...</source>
        <translation>正在打开电视墙...</translation>
    </message>
    <message>
        <source>Show talk monitor...</source>
        <translation>正在打开对讲...</translation>
    </message>
    <message>
        <source>Showing ivsb...</source>
        <translation>正在打开行为分析...</translation>
    </message>
    <message>
        <source>Showing isd...</source>
        <translation>正在打开跟踪...</translation>
    </message>
    <message>
        <source>Showing IVSPC...</source>
        <translation>正在打开人数统计...</translation>
    </message>
    <message>
        <source>Showing local resource manage...</source>
        <translation>正在打开本地资源管理...</translation>
    </message>
    <message>
        <source>Loading real monitor</source>
        <translation>正在加载实时监控</translation>
    </message>
    <message>
        <source>Loading Play Back</source>
        <translation>正在加载录像回放</translation>
    </message>
    <message>
        <source>Loading Bay Real Monitor</source>
        <translation>正在加载卡口实时监控</translation>
    </message>
    <message>
        <source>Loading Electric Map</source>
        <translation>正在加载电子地图</translation>
    </message>
    <message>
        <source>Loading TVMatrixTaskCtrl</source>
        <translation>正在加载电视墙</translation>
    </message>
    <message>
        <source>This Chanel not exist!</source>
        <translation>该通道不存在！</translation>
    </message>
    <message>
        <source>Login OK</source>
        <translation>登录成功</translation>
    </message>
    <message>
        <source>ReLogin</source>
        <translation>重新登录</translation>
    </message>
    <message>
        <source>Login Fail - The server asks for the password in clear text; this console does not send it</source>
        <translation>登录失败 - 服务器要求以明文发送密码；本控制台不发送明文密码</translation>
    </message>
    <message>
        <source>Get Fav XML Fail - Net Close</source>
        <translation>获取收藏夹失败 - 网络断开</translation>
    </message>
    <message>
        <source>Init AlarmCtrl Fail - Net Close</source>
        <translation>初始化报警失败 - 网络断开</translation>
    </message>
    <message>
        <source>Login Fail - The server&apos;s answer cannot be read</source>
        <translation>登录失败 - 无法读取服务器的应答</translation>
    </message>
    <message>
        <source>Get Fav XML Fail - The server&apos;s answer cannot be read</source>
        <translation>获取收藏夹失败 - 无法读取服务器的应答</translation>
    </message>
    <message>
        <source>Get Server List Fail - The server&apos;s answer cannot be read</source>
        <translation>获取服务器列表失败 - 无法读取服务器的应答</translation>
    </message>
</context>
</TS>
