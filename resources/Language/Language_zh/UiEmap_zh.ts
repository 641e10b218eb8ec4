<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QComPlaybackBtn</name>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>CapturePic</source>
        <translation>抓图</translation>
    </message>
</context>
<context>
    <name>QMultiPlaybackCommonctrl</name>
    <message>
        <source>QMultiPlaybackCommonctrl</source>
        <translation>多路回放</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The lower level user can not operator to lock record!</source>
        <translation>低级别用户不能锁定录像！</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>设备名称</translation>
    </message>
    <message>
        <source>Channel Name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>The max wnds of Video Played is %1!</source>
        <translation>视频最多播放%1个窗口！</translation>
    </message>
    <message>
        <source>No Linking Camera!</source>
        <translation>没有关联的摄像机！</translation>
    </message>
    <message>
        <source>The max wnds of Record Played is %1!</source>
        <translation>录像最多播放%1个窗口！</translation>
    </message>
    <message>
        <source>%1 is offline, donot support playbacking!</source>
        <translation>%1离线，不支持回放！</translation>
    </message>
    <message>
        <source>%1 has no right to playback!</source>
        <translation>%1没有回放权限！</translation>
    </message>
    <message>
        <source>Querying now,cancel or not!</source>
        <translation>正在查询，是否取消？</translation>
    </message>
    <message>
        <source>Device Records</source>
        <translation>设备录像</translation>
    </message>
    <message>
        <source>Center Records</source>
        <translation>中心录像</translation>
    </message>
    <message>
        <source>Querying record,please wait!</source>
        <translation>正在查询录像，请稍候！</translation>
    </message>
    <message>
        <source>Query busy</source>
        <translation>查询繁忙</translation>
    </message>
    <message>
        <source>Query time out</source>
        <translation>查询超时</translation>
    </message>
    <message>
        <source>Fail to send command</source>
        <translation>命令发送失败</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>No Record</source>
        <translation>无录像</translation>
    </message>
    <message>
        <source>Fail to query</source>
        <translation>查询失败</translation>
    </message>
    <message>
        <source>Query with invalid parameter</source>
        <translation>查询参数无效</translation>
    </message>
    <message>
        <source>Query Error Reasson:</source>
        <translation>查询错误原因：</translation>
    </message>
    <message>
        <source>Playback Error Reason:</source>
        <translation>回放错误原因：</translation>
    </message>
    <message>
        <source>CMS is offline</source>
        <translation>中心服务器已离线</translation>
    </message>
    <message>
        <source>Device Delete</source>
        <translation>设备已删除</translation>
    </message>
    <message>
        <source>Requesting Playback</source>
        <translation>正在请求回放</translation>
    </message>
    <message>
        <source>No record at this time</source>
        <translation>该时间段没有录像</translation>
    </message>
    <message>
        <source>Snap pic Succeed</source>
        <translation>抓图成功</translation>
    </message>
    <message>
        <source>Snap pic Failed</source>
        <translation>抓图失败</translation>
    </message>
</context>
<context>
    <name>QPlaybackCommonCtrl</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>FrameForward</source>
        <translation>单帧进</translation>
    </message>
    <message>
        <source>SpeedAdjust</source>
        <translation>调速</translation>
    </message>
    <message>
        <source>CloseAudio</source>
        <translation>关闭音频</translation>
    </message>
    <message>
        <source>OpenAudio</source>
        <translation>打开音频</translation>
    </message>
</context>
<context>
    <name>QRealPlayBtnMgr</name>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>CapturePic</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>SoundTalk</source>
        <translation>语音对讲</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
</context>
<context>
    <name>QEmapCtrl</name>
    <message>
        <source>QEmapCtrl</source>
        <translation>电子地图</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Success to Lock Record</source>
        <translation>锁定录像成功</translation>
    </message>
    <message>
        <source>Failed to Lock Record</source>
        <translation>锁定录像失败</translation>
    </message>
    <message>
        <source>Success to UnLock Record</source>
        <translation>解锁录像成功</translation>
    </message>
    <message>
        <source>Failed to UnLock Record</source>
        <translation>解锁录像失败</translation>
    </message>
    <message>
        <source>Success to ForceUnLock Record</source>
        <translation>强制解锁录像成功</translation>
    </message>
    <message>
        <source>Failed to ForceUnLock Record</source>
        <translation>强制解锁录像失败</translation>
    </message>
</context>
<context>
    <name>Wyn::QPlaybackCommonCtrl</name>
    <message>
        <source>1X</source>
        <translation>1倍</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealPlayWnd</name>
    <message>
        <source>down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>stop </source>
        <translation>停止</translation>
    </message>
    <message>
        <source>start </source>
        <translation>开始</translation>
    </message>
    <message>
        <source>zoom</source>
        <translation>变倍</translation>
    </message>
    <message>
        <source>focus</source>
        <translation>聚焦</translation>
    </message>
    <message>
        <source>aperture</source>
        <translation>光圈</translation>
    </message>
    <message>
        <source>Ptz Direction Operation:</source>
        <translation>云台方向操作：</translation>
    </message>
    <message>
        <source>add </source>
        <translation>添加</translation>
    </message>
    <message>
        <source>delete </source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Ptz 3DSite</source>
        <translation>云台3D定位</translation>
    </message>
    <message>
        <source>Ptz MouseSimulate</source>
        <translation>云台鼠标模拟</translation>
    </message>
</context>
<context>
    <name>QRealPlayWnd</name>
    <message>
        <source>QRealPlayWnd</source>
        <translation>实时播放窗口</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>FocusOut</source>
        <translation>聚焦-</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>ApertureOut</source>
        <translation>光圈-</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>FoucusIn</source>
        <translation>聚焦+</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>ApertureIn</source>
        <translation>光圈+</translation>
    </message>
    <message>
        <source>3DSit</source>
        <translation>3D定位</translation>
    </message>
    <message>
        <source>MouseSim</source>
        <translation>鼠标模拟</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>步长：</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>get device info failed</source>
        <translation>获取设备信息失败</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>CMS is offLine</source>
        <translation>中心服务器离线</translation>
    </message>
</context>
</TS>
