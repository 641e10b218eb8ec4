<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>LocalPlayBackWnd</name>
    <message>
        <source>PlayRec</source>
        <translation>播放录像</translation>
    </message>
    <message>
        <source>Channel:</source>
        <translation>通道:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>设备：</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>RecInfo</source>
        <translation>录像信息</translation>
    </message>
</context>
<context>
    <name>PlayBackBaseDlg</name>
    <message>
        <source>PlayBackBaseDlg</source>
        <translation>回放</translation>
    </message>
</context>
<context>
    <name>QLocalPlayBackCtrl</name>
    <message>
        <source>QLocalPlayBackCtrl</source>
        <translation>本地回放</translation>
    </message>
    <message>
        <source>the file is not existed!</source>
        <translation>文件不存在！</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Start Pos</source>
        <translation>开始位置</translation>
    </message>
    <message>
        <source>Stop Pos</source>
        <translation>结束位置</translation>
    </message>
    <message>
        <source>Lock BeginTime</source>
        <translation>锁定开始时间</translation>
    </message>
    <message>
        <source>Lock EndTime</source>
        <translation>锁定结束时间</translation>
    </message>
    <message>
        <source>Loop play</source>
        <translation>循环播放</translation>
    </message>
    <message>
        <source>DownMgr</source>
        <translation>下载管理</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Split Screen</source>
        <translation>分屏</translation>
    </message>
</context>
<context>
    <name>QPlayBackCtrlBar</name>
    <message>
        <source>Form</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>1X</source>
        <translation>1倍</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同步</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>倒放</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>SigleStep</source>
        <translation>单帧进</translation>
    </message>
    <message>
        <source>BackSigleStep</source>
        <translation>单帧退</translation>
    </message>
    <message>
        <source>Silence</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>SpeedAdjust</source>
        <translation>调速</translation>
    </message>
    <message>
        <source>VolumeAdjust</source>
        <translation>音量调节</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Pause Sync</source>
        <translation>暂停同步</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Open Voice</source>
        <translation>打开声音</translation>
    </message>
    <message>
        <source>Pause Back</source>
        <translation>暂停倒放</translation>
    </message>
</context>
<context>
    <name>Wyn::QPlaybackProgressModule</name>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>Window%1</source>
        <translation>窗口%1</translation>
    </message>
</context>
<context>
    <name>Wyn::QTimePlayBackCtrl</name>
    <message>
        <source>video disconnected, reconnecting...</source>
        <translation>视频已断开，正在重连...</translation>
    </message>
    <message>
        <source>video disconnected</source>
        <translation>视频已断开</translation>
    </message>
    <message>
        <source>Window%1</source>
        <translation>窗口%1</translation>
    </message>
    <message>
        <source>Chnl has been removed</source>
        <translation>通道已被删除</translation>
    </message>
    <message>
        <source>Device has been removed</source>
        <translation>设备已被删除</translation>
    </message>
    <message>
        <source>Chnl is offline or removed, stop to download!</source>
        <translation>通道离线或已删除，停止下载！</translation>
    </message>
    <message>
        <source>Device is offline or removed, stop to download!</source>
        <translation>设备离线或已删除，停止下载！</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>Fail to parse protocol</source>
        <translation>协议解析失败</translation>
    </message>
    <message>
        <source>Fail to send data</source>
        <translation>数据发送失败</translation>
    </message>
    <message>
        <source>Net connect fails</source>
        <translation>网络连接失败</translation>
    </message>
    <message>
        <source>Already login</source>
        <translation>已登录</translation>
    </message>
    <message>
        <source>Already logout</source>
        <translation>已注销</translation>
    </message>
    <message>
        <source>Fail to parse XML</source>
        <translation>XML解析失败</translation>
    </message>
    <message>
        <source>No right to playback</source>
        <translation>无回放权限</translation>
    </message>
    <message>
        <source>Unknow Device</source>
        <translation>未知设备</translation>
    </message>
    <message>
        <source>Unknow Channel</source>
        <translation>未知通道</translation>
    </message>
    <message>
        <source>RTSP connect fails</source>
        <translation>RTSP连接失败</translation>
    </message>
    <message>
        <source>RTP listening fails</source>
        <translation>RTP监听失败</translation>
    </message>
    <message>
        <source>RTP connect fails</source>
        <translation>RTP连接失败</translation>
    </message>
    <message>
        <source>RTSP transport fails</source>
        <translation>RTSP传输失败</translation>
    </message>
    <message>
        <source>Command has been canceled</source>
        <translation>命令已取消</translation>
    </message>
    <message>
        <source>Unknow Session</source>
        <translation>未知会话</translation>
    </message>
    <message>
        <source>service no register</source>
        <translation>服务未注册</translation>
    </message>
    <message>
        <source>SS service reconnect</source>
        <translation>存储服务重连</translation>
    </message>
    <message>
        <source>SS service unavaliable</source>
        <translation>存储服务不可用</translation>
    </message>
    <message>
        <source>fail to write file</source>
        <translation>写文件失败</translation>
    </message>
    <message>
        <source>Playback Error Reason: </source>
        <translation>回放错误原因： </translation>
    </message>
    <message>
        <source>the channel is Matrix,please select another channel!</source>
        <translation>该通道是矩阵通道，请选择其他通道！</translation>
    </message>
    <message>
        <source>Fail to send playback to matrix</source>
        <translation>发送回放到矩阵失败</translation>
    </message>
    <message>
        <source>Matrix playback stop</source>
        <translation>矩阵回放停止</translation>
    </message>
    <message>
        <source>No record at this time</source>
        <translation>该时间段没有录像</translation>
    </message>
    <message>
        <source>endtime must bigger than begintime!</source>
        <translation>结束时间必须晚于开始时间！</translation>
    </message>
    <message>
        <source>please select begin time first!</source>
        <translation>请先选择开始时间！</translation>
    </message>
    <message>
        <source>The lower level user can not operator to lock record!</source>
        <translation>低级别用户不能锁定录像！</translation>
    </message>
    <message>
        <source>Failed to Lock Record</source>
        <translation>锁定录像失败</translation>
    </message>
    <message>
        <source>Success to Lock Record</source>
        <translation>锁定录像成功</translation>
    </message>
    <message>
        <source>Lock Record timeout</source>
        <translation>锁定录像超时</translation>
    </message>
    <message>
        <source>Failed to UnLock Record</source>
        <translation>解锁录像失败</translation>
    </message>
    <message>
        <source>Failed to ForceUnLock Record</source>
        <translation>强制解锁录像失败</translation>
    </message>
    <message>
        <source>Success to UnLock Record</source>
        <translation>解锁录像成功</translation>
    </message>
    <message>
        <source>Success to ForceUnLock Record</source>
        <translation>强制解锁录像成功</translation>
    </message>
    <message>
        <source>UnLock Record time out</source>
        <translation>解锁录像超时</translation>
    </message>
    <message>
        <source>ForceUnLock Record time out</source>
        <translation>强制解锁录像超时</translation>
    </message>
    <message>
        <source>Fail to tag</source>
        <translation>打标签失败</translation>
    </message>
    <message>
        <source>Succeed to tag</source>
        <translation>打标签成功</translation>
    </message>
    <message>
        <source>Device Time is not equal to Center Time!</source>
        <translation>设备时间与中心时间不一致！</translation>
    </message>
    <message>
        <source>Please Sync Time!</source>
        <translation>请同步时间！</translation>
    </message>
    <message>
        <source>requesting video</source>
        <translation>正在请求视频</translation>
    </message>
    <message>
        <source>There are no records!</source>
        <translation>没有录像！</translation>
    </message>
    <message>
        <source>No record</source>
        <translation>无录像</translation>
    </message>
    <message>
        <source>Fail to query</source>
        <translation>查询失败</translation>
    </message>
    <message>
        <source>Query time out</source>
        <translation>查询超时</translation>
    </message>
    <message>
        <source>Query busily</source>
        <translation>查询繁忙</translation>
    </message>
    <message>
        <source>Query error code</source>
        <translation>查询错误码</translation>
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
        <source>Check Item too More, query the first device&apos;s record Date</source>
        <translation>选择的项目太多，只查询第一个设备的录像日期</translation>
    </message>
    <message>
        <source>Window%1 Channel:%2</source>
        <translation>窗口%1 通道：%2</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>FullScreen</source>
        <translation>全屏</translation>
    </message>
</context>
</TS>
