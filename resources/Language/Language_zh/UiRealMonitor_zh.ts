<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>RealVedio</source>
        <translation>实时视频</translation>
    </message>
    <message>
        <source>DevicePlayBackVideo</source>
        <translation>设备回放视频</translation>
    </message>
    <message>
        <source>CenterPlayBackVideo</source>
        <translation>中心回放视频</translation>
    </message>
    <message>
        <source>ANPRPic</source>
        <translation>车牌图片</translation>
    </message>
    <message>
        <source>Please select one channel!</source>
        <translation>请选择一个通道！</translation>
    </message>
    <message>
        <source>Playback only select one channel!</source>
        <translation>回放只能选择一个通道！</translation>
    </message>
    <message>
        <source>StartManualRecording successful</source>
        <translation>开始手动录像成功</translation>
    </message>
    <message>
        <source>StopManualRecording successful</source>
        <translation>停止手动录像成功</translation>
    </message>
    <message>
        <source>DeviceRecovery successful</source>
        <translation>设备恢复成功</translation>
    </message>
    <message>
        <source>StopRecovery successful</source>
        <translation>停止恢复成功</translation>
    </message>
    <message>
        <source>DeviceAlarmReset successful</source>
        <translation>设备报警复位成功</translation>
    </message>
    <message>
        <source>DeviceReboot successful</source>
        <translation>设备重启成功</translation>
    </message>
    <message>
        <source>StartManualRecording failed</source>
        <translation>开始手动录像失败</translation>
    </message>
    <message>
        <source>StopManualRecording failed</source>
        <translation>停止手动录像失败</translation>
    </message>
    <message>
        <source>DeviceRecovery failed</source>
        <translation>设备恢复失败</translation>
    </message>
    <message>
        <source>StopRecovery failed</source>
        <translation>停止恢复失败</translation>
    </message>
    <message>
        <source>DeviceAlarmReset failed</source>
        <translation>设备报警复位失败</translation>
    </message>
    <message>
        <source>DeviceReboot failed</source>
        <translation>设备重启失败</translation>
    </message>
    <message>
        <source>DevIP:</source>
        <translation>设备IP：</translation>
    </message>
    <message>
        <source> DevPort:</source>
        <translation> 设备端口：</translation>
    </message>
    <message>
        <source> UserName:</source>
        <translation> 用户名：</translation>
    </message>
    <message>
        <source> Password:</source>
        <translation> 密码：</translation>
    </message>
    <message>
        <source> DevType:</source>
        <translation> 设备类型：</translation>
    </message>
    <message>
        <source>REC</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>instant playbacking</source>
        <translation>正在即时回放</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Start download</source>
        <translation>开始下载</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>task</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>set in this proj has been deleted already, cannot start this proj.</source>
        <translation>本方案中的设置已被删除，无法启动该方案。</translation>
    </message>
    <message>
        <source>Delete device</source>
        <translation>删除设备</translation>
    </message>
    <message>
        <source>Division is not supported!</source>
        <translation>不支持部门！</translation>
    </message>
    <message>
        <source>Get channel info failed!</source>
        <translation>获取通道信息失败！</translation>
    </message>
    <message>
        <source>RestartDevice failed</source>
        <translation>重启设备失败</translation>
    </message>
    <message>
        <source>GetDeviceInfo failed</source>
        <translation>获取设备信息失败</translation>
    </message>
    <message>
        <source>GetDeviceStatusInfo failed</source>
        <translation>获取设备状态信息失败</translation>
    </message>
    <message>
        <source>Get Device Info failed!</source>
        <translation>获取设备信息失败！</translation>
    </message>
    <message>
        <source>Get Device State Info failed!</source>
        <translation>获取设备状态信息失败！</translation>
    </message>
    <message>
        <source>Task is running</source>
        <translation>任务正在运行</translation>
    </message>
    <message>
        <source>Proj is running</source>
        <translation>方案正在运行</translation>
    </message>
    <message>
        <source>Task is running,do you want to close them!</source>
        <translation>任务正在运行，是否关闭？</translation>
    </message>
    <message>
        <source>Proj is running,do you want to close them!</source>
        <translation>方案正在运行，是否关闭？</translation>
    </message>
    <message>
        <source>Playback failed</source>
        <translation>回放失败</translation>
    </message>
    <message>
        <source>No camera is playing in all windows!</source>
        <translation>所有窗口都没有正在播放的摄像机！</translation>
    </message>
    <message>
        <source>Please Choose One Onlineuser</source>
        <translation>请选择一个在线用户</translation>
    </message>
    <message>
        <source>Remark&apos;s is empty,are you sure send!</source>
        <translation>备注为空，确定发送吗？</translation>
    </message>
</context>
<context>
    <name>QRealMonitorBar</name>
    <message>
        <source>QRealMonitorBar</source>
        <translation>实时预览工具栏</translation>
    </message>
    <message>
        <source>Save Video Task</source>
        <translation>保存视频任务</translation>
    </message>
    <message>
        <source>start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>FourSlip</source>
        <translation>四分屏</translation>
    </message>
    <message>
        <source>SixteenSlip</source>
        <translation>十六分屏</translation>
    </message>
    <message>
        <source>CustomSlip</source>
        <translation>自定义分屏</translation>
    </message>
    <message>
        <source>Full screen of windows</source>
        <translation>窗口全屏</translation>
    </message>
    <message>
        <source>Share Video</source>
        <translation>共享视频</translation>
    </message>
    <message>
        <source>TVWall</source>
        <translation>电视墙</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
</context>
<context>
    <name>QRealMonitorBaseCtrl</name>
    <message>
        <source>QRealMonitorBaseCtrl</source>
        <translation>实时预览</translation>
    </message>
</context>
<context>
    <name>QRealMonitorCtrl</name>
    <message>
        <source>DomainNode(cata or orga)</source>
        <translation>域节点（目录或组织）</translation>
    </message>
    <message>
        <source>vidicon </source>
        <translation>摄像机</translation>
    </message>
    <message>
        <source>Input Switch</source>
        <translation>输入开关量</translation>
    </message>
    <message>
        <source>Output Switch</source>
        <translation>输出开关量</translation>
    </message>
    <message>
        <source>controllable common ball camera</source>
        <translation>可控普通球机</translation>
    </message>
    <message>
        <source>common gun camera </source>
        <translation>普通枪机</translation>
    </message>
    <message>
        <source>controllable high ball camera</source>
        <translation>可控高速球机</translation>
    </message>
    <message>
        <source>heigh gun camera</source>
        <translation>高清枪机</translation>
    </message>
    <message>
        <source>monitor on car</source>
        <translation>车载监控</translation>
    </message>
    <message>
        <source>uncontrollable common ball camera</source>
        <translation>不可控普通球机</translation>
    </message>
    <message>
        <source>uncontrollable heigh ball camera</source>
        <translation>不可控高速球机</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>unnormal </source>
        <translation>异常</translation>
    </message>
    <message>
        <source>mending</source>
        <translation>维修中</translation>
    </message>
    <message>
        <source>moving</source>
        <translation>迁移中</translation>
    </message>
    <message>
        <source>building</source>
        <translation>建设中</translation>
    </message>
    <message>
        <source>poweroff</source>
        <translation>断电</translation>
    </message>
    <message>
        <source>revserved</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>pary department </source>
        <translation>党政机关</translation>
    </message>
    <message>
        <source>public plaza</source>
        <translation>公共广场</translation>
    </message>
    <message>
        <source>TV station</source>
        <translation>电视台</translation>
    </message>
    <message>
        <source>finnace framework</source>
        <translation>金融机构</translation>
    </message>
    <message>
        <source>school</source>
        <translation>学校</translation>
    </message>
    <message>
        <source>service station </source>
        <translation>加油站</translation>
    </message>
    <message>
        <source>hospital</source>
        <translation>医院</translation>
    </message>
    <message>
        <source>station</source>
        <translation>车站</translation>
    </message>
    <message>
        <source>travel industry sites </source>
        <translation>旅游景点</translation>
    </message>
    <message>
        <source>traffic</source>
        <translation>交通</translation>
    </message>
    <message>
        <source>marketplace</source>
        <translation>商场</translation>
    </message>
    <message>
        <source>kakou</source>
        <translation>卡口</translation>
    </message>
    <message>
        <source>other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>UnKnown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Unknow status</source>
        <translation>未知状态</translation>
    </message>
    <message>
        <source>QrealMonitorCtrl</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>org</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>fav</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>history</source>
        <translation>历史</translation>
    </message>
    <message>
        <source>Succeed to reconnect CMS</source>
        <translation>重新连接中心服务器成功</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>No AssisStream Right</source>
        <translation>无辅码流权限</translation>
    </message>
    <message>
        <source>No ThirdStream Right</source>
        <translation>无第三码流权限</translation>
    </message>
    <message>
        <source>ChannelInfo</source>
        <translation>通道信息</translation>
    </message>
    <message>
        <source>DeviceInfo</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>DeviceStatusInfo</source>
        <translation>设备状态信息</translation>
    </message>
    <message>
        <source>This device has no AssisStream!</source>
        <translation>该设备没有辅码流！</translation>
    </message>
    <message>
        <source>This device has no third stream!</source>
        <translation>该设备没有第三码流！</translation>
    </message>
    <message>
        <source>AlarmId2:</source>
        <translation>报警编号2：</translation>
    </message>
    <message>
        <source>AlarmId:</source>
        <translation>报警编号：</translation>
    </message>
    <message>
        <source>AlarmNum:</source>
        <translation>报警数：</translation>
    </message>
    <message>
        <source>AlarmStatus2:</source>
        <translation>报警状态2：</translation>
    </message>
    <message>
        <source>AlarmStatus:</source>
        <translation>报警状态：</translation>
    </message>
    <message>
        <source>DecoderTag:</source>
        <translation>解码标签：</translation>
    </message>
    <message>
        <source>DevId:</source>
        <translation>设备编号：</translation>
    </message>
    <message>
        <source>DevType:</source>
        <translation>设备类型：</translation>
    </message>
    <message>
        <source>DeviceTime:</source>
        <translation>设备时间：</translation>
    </message>
    <message>
        <source>DiskNum:</source>
        <translation>硬盘数：</translation>
    </message>
    <message>
        <source>DiskRemained:</source>
        <translation>硬盘剩余：</translation>
    </message>
    <message>
        <source>DiskTotal:</source>
        <translation>硬盘总容量：</translation>
    </message>
    <message>
        <source>DiskUsed:</source>
        <translation>硬盘已用：</translation>
    </message>
    <message>
        <source>Encode:</source>
        <translation>编码：</translation>
    </message>
    <message>
        <source>Firmware:</source>
        <translation>固件版本：</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP地址：</translation>
    </message>
    <message>
        <source>Latitude:</source>
        <translation>纬度：</translation>
    </message>
    <message>
        <source>Longitude:</source>
        <translation>经度：</translation>
    </message>
    <message>
        <source>Manfac:</source>
        <translation>厂商：</translation>
    </message>
    <message>
        <source>Manu:</source>
        <translation>制造商：</translation>
    </message>
    <message>
        <source>MaxAlarm:</source>
        <translation>最大报警数：</translation>
    </message>
    <message>
        <source>MaxCamera:</source>
        <translation>最大摄像机数：</translation>
    </message>
    <message>
        <source>Model:</source>
        <translation>型号：</translation>
    </message>
    <message>
        <source>ONLINE:</source>
        <translation>在线状态：</translation>
    </message>
    <message>
        <source>Passwd:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Record:</source>
        <translation>录像：</translation>
    </message>
    <message>
        <source>ResSubType:</source>
        <translation>资源子类型：</translation>
    </message>
    <message>
        <source>ResType:</source>
        <translation>资源类型：</translation>
    </message>
    <message>
        <source>SN:</source>
        <translation>序列号：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>TargetType:</source>
        <translation>目标类型：</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>用户：</translation>
    </message>
</context>
<context>
    <name>QRealMonitorWnd</name>
    <message>
        <source>STR_CHNL_REMOVED</source>
        <translation>通道已删除</translation>
    </message>
    <message>
        <source>device delete...</source>
        <translation>设备已删除...</translation>
    </message>
</context>
<context>
    <name>Wyn::CFLSendAlarmListDlg</name>
    <message>
        <source>Serial</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>MonitorID</source>
        <translation>监控点编号</translation>
    </message>
    <message>
        <source>PlayType</source>
        <translation>播放类型</translation>
    </message>
    <message>
        <source>time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>ChannelName</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>SendUser</source>
        <translation>发送用户</translation>
    </message>
    <message>
        <source>Alarm Describe</source>
        <translation>报警描述</translation>
    </message>
    <message>
        <source>Remind</source>
        <translation>视频分享</translation>
    </message>
    <message>
        <source>SendALarmInfo</source>
        <translation>分享给您的视频</translation>
    </message>
    <message>
        <source>play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>wait</source>
        <translation>等待</translation>
    </message>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
</context>
<context>
    <name>Wyn::QAddDevInfoDlg</name>
    <message>
        <source>QAddDevInfoDlg</source>
        <translation>添加设备信息</translation>
    </message>
    <message>
        <source>Lable</source>
        <translation>标签</translation>
    </message>
</context>
<context>
    <name>Wyn::QIvsPcCtrl</name>
    <message>
        <source>QIvsPcCtrl</source>
        <translation>人数统计</translation>
    </message>
    <message>
        <source>RealMonitor</source>
        <translation>实时预览</translation>
    </message>
    <message>
        <source>PcStat</source>
        <translation>人数统计</translation>
    </message>
</context>
<context>
    <name>Wyn::QMultiVideoPreview</name>
    <message>
        <source>QMultiVideoPreview</source>
        <translation>多路视频预览</translation>
    </message>
    <message>
        <source>Multi video preview</source>
        <translation>多路视频预览</translation>
    </message>
    <message>
        <source>video split num:</source>
        <translation>视频分屏数：</translation>
    </message>
    <message>
        <source>preview channel:</source>
        <translation>预览通道：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorCtrl</name>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>OnDuty</source>
        <translation>在岗</translation>
    </message>
    <message>
        <source>OffDuty</source>
        <translation>离岗</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>OnLine</source>
        <translation>在线</translation>
    </message>
    <message>
        <source>OffLine</source>
        <translation>离线</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>error</source>
        <translation>错误</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorISD</name>
    <message>
        <source>QRealMonitorISD</source>
        <translation>智能球机</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorIVSB</name>
    <message>
        <source>QRealMonitorIVSB</source>
        <translation>行为分析</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorIVSF</name>
    <message>
        <source>QRealMonitorIVSF</source>
        <translation>人脸识别</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorIVSPC</name>
    <message>
        <source>QRealMonitorIVSPC</source>
        <translation>人数统计</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorIVSTOOL</name>
    <message>
        <source>QRealMonitorIVSTOOL</source>
        <translation>智能工具</translation>
    </message>
    <message>
        <source>face dection</source>
        <translation>人脸检测</translation>
    </message>
    <message>
        <source>PersonCount</source>
        <translation>人数统计</translation>
    </message>
    <message>
        <source>follow</source>
        <translation>跟踪</translation>
    </message>
    <message>
        <source>manual tracking</source>
        <translation>手动跟踪</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorUserNotify</name>
    <message>
        <source>Max length is 80</source>
        <translation>最长80个字符</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>视频分享</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>发送</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>  OnlineUser</source>
        <translation>  在线用户</translation>
    </message>
    <message>
        <source>SendInfo</source>
        <translation>发送信息</translation>
    </message>
    <message>
        <source>DeviceInfo</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>ChannelInfo</source>
        <translation>通道信息</translation>
    </message>
    <message>
        <source>AlarmDiscribe</source>
        <translation>报警描述</translation>
    </message>
    <message>
        <source>Remark&apos;s max length is 80</source>
        <translation>备注最长80个字符</translation>
    </message>
</context>
</TS>
