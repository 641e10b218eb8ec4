<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>LocalConfigCtrl</name>
    <message>
        <source>LocalConfigCtrl</source>
        <translation>本地配置</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>back default</source>
        <translation>恢复默认</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>录像回放</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>录像</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Launch Frame</source>
        <translation>启动画面</translation>
    </message>
    <message>
        <source>single frame</source>
        <translation>单画面</translation>
    </message>
    <message>
        <source>36 frames</source>
        <translation>36画面</translation>
    </message>
    <message>
        <source>(The config take effect after restart)</source>
        <translation>（配置重启后生效）</translation>
    </message>
    <message>
        <source>records of alarm level</source>
        <translation>报警级别记录数</translation>
    </message>
    <message>
        <source>(1-1000rec)</source>
        <translation>（1-1000条）</translation>
    </message>
    <message>
        <source>Time Set</source>
        <translation>时间设置</translation>
    </message>
    <message>
        <source>enable nkb</source>
        <translation>启用网络键盘</translation>
    </message>
    <message>
        <source>Serial Port</source>
        <translation>串口</translation>
    </message>
    <message>
        <source>(Serial port for keyborad)</source>
        <translation>（键盘使用的串口）</translation>
    </message>
    <message>
        <source>show alarm suspend</source>
        <translation>显示报警悬浮窗</translation>
    </message>
    <message>
        <source>aline net time</source>
        <translation>网络校时</translation>
    </message>
    <message>
        <source>show ptz btns</source>
        <translation>显示云台按钮</translation>
    </message>
    <message>
        <source>show dep without dev</source>
        <translation>显示无设备的部门</translation>
    </message>
    <message>
        <source>auto login</source>
        <translation>自动登录</translation>
    </message>
    <message>
        <source>stop at last frame in task</source>
        <translation>任务中停在最后一帧</translation>
    </message>
    <message>
        <source>auto fit talk parameter</source>
        <translation>自动适配对讲参数</translation>
    </message>
    <message>
        <source>start last task after login</source>
        <translation>登录后启动上次任务</translation>
    </message>
    <message>
        <source>auto run</source>
        <translation>开机自动运行</translation>
    </message>
    <message>
        <source>Open State Offline Sound</source>
        <translation>开启离线提示音</translation>
    </message>
    <message>
        <source>Sound loop times:</source>
        <translation>提示音循环次数：</translation>
    </message>
    <message>
        <source>connect type</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <source>unit cast</source>
        <translation>单播</translation>
    </message>
    <message>
        <source>multi cast</source>
        <translation>组播</translation>
    </message>
    <message>
        <source>stream type</source>
        <translation>码流类型</translation>
    </message>
    <message>
        <source>default stream</source>
        <translation>默认码流</translation>
    </message>
    <message>
        <source>auto fit stream type by window size</source>
        <translation>按窗口大小自动选择码流</translation>
    </message>
    <message>
        <source>play mode</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>times of video cache</source>
        <translation>视频缓冲倍数</translation>
    </message>
    <message>
        <source>(min-maxms)</source>
        <translation>（min-max毫秒）</translation>
    </message>
    <message>
        <source>Statup privew type</source>
        <translation>启动预览方式</translation>
    </message>
    <message>
        <source>double click video wnd to single and exchange to main stream</source>
        <translation>双击视频窗口切换为单画面并使用主码流</translation>
    </message>
    <message>
        <source>show error info</source>
        <translation>显示错误信息</translation>
    </message>
    <message>
        <source>show video info</source>
        <translation>显示视频信息</translation>
    </message>
    <message>
        <source>enable real playback</source>
        <translation>启用即时回放</translation>
    </message>
    <message>
        <source>open real playback</source>
        <translation>即时回放时长</translation>
    </message>
    <message>
        <source>(15-60s)</source>
        <translation>（15-60秒）</translation>
    </message>
    <message>
        <source>enable playback preview</source>
        <translation>启用回放预览</translation>
    </message>
    <message>
        <source>Enable large pic adjustment</source>
        <translation>启用大图调整</translation>
    </message>
    <message>
        <source>capture silent</source>
        <translation>静默抓图</translation>
    </message>
    <message>
        <source>format of save capture</source>
        <translation>抓图保存格式</translation>
    </message>
    <message>
        <source>count of capture cont</source>
        <translation>连续抓图张数</translation>
    </message>
    <message>
        <source>(2-10cap)</source>
        <translation>（2-10张）</translation>
    </message>
    <message>
        <source>interval of capture cont</source>
        <translation>连续抓图间隔</translation>
    </message>
    <message>
        <source>(not less 1s)</source>
        <translation>（不少于1秒）</translation>
    </message>
    <message>
        <source>path of save capture</source>
        <translation>抓图保存路径</translation>
    </message>
    <message>
        <source>browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>ftp server of pic</source>
        <translation>图片FTP服务器</translation>
    </message>
    <message>
        <source>account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>max record time</source>
        <translation>最长录像时间</translation>
    </message>
    <message>
        <source>(1-30min)</source>
        <translation>（1-30分钟）</translation>
    </message>
    <message>
        <source>max size of each record</source>
        <translation>单个录像文件最大</translation>
    </message>
    <message>
        <source>(sizemin-sizemax)</source>
        <translation>（sizemin-sizemax）</translation>
    </message>
    <message>
        <source>path of save record</source>
        <translation>录像保存路径</translation>
    </message>
    <message>
        <source>relate rec time of bay</source>
        <translation>卡口关联录像时长</translation>
    </message>
    <message>
        <source>(longler than 10s)</source>
        <translation>（不少于10秒）</translation>
    </message>
    <message>
        <source>sms modem setting</source>
        <translation>短信猫设置</translation>
    </message>
    <message>
        <source>sms modem SN</source>
        <translation>短信猫序列号</translation>
    </message>
    <message>
        <source>(15 digits)</source>
        <translation>（15位数字）</translation>
    </message>
    <message>
        <source>COM number</source>
        <translation>串口号</translation>
    </message>
    <message>
        <source>COM property</source>
        <translation>串口参数</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>9600,N,8,1</source>
        <translation>9600,N,8,1</translation>
    </message>
    <message>
        <source>guest</source>
        <translation>guest</translation>
    </message>
    <message>
        <source>/Picture/</source>
        <translation>/Picture/</translation>
    </message>
    <message>
        <source>/Record/</source>
        <translation>/Record/</translation>
    </message>
    <message>
        <source>/Download/</source>
        <translation>/Download/</translation>
    </message>
    <message>
        <source>Assis Stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>画质优先</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>流畅优先</translation>
    </message>
    <message>
        <source>Poise</source>
        <translation>均衡</translation>
    </message>
    <message>
        <source>UserDefine</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Last Task</source>
        <translation>上次任务</translation>
    </message>
    <message>
        <source>Last Preview</source>
        <translation>上次预览</translation>
    </message>
    <message>
        <source>min-maxms</source>
        <translation>（%1-%2毫秒）</translation>
    </message>
    <message>
        <source>sizemin-sizemax</source>
        <translation>（%1-%2 MB）</translation>
    </message>
    <message>
        <source>12 Hour</source>
        <translation>12小时制</translation>
    </message>
    <message>
        <source>24 Hour</source>
        <translation>24小时制</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>COM</source>
        <translation>COM</translation>
    </message>
    <message>
        <source>Alarm show num must be within 1-1000</source>
        <translation>报警显示条数必须在1-1000之间</translation>
    </message>
    <message>
        <source>state offLine num must be lager than 0!</source>
        <translation>离线提示次数必须大于0！</translation>
    </message>
    <message>
        <source>VideoCushionTime num must be within argmin-argmax</source>
        <translation>视频缓冲时间必须在%1-%2之间</translation>
    </message>
    <message>
        <source>Instant playback time must be within 15-60 seconds</source>
        <translation>即时回放时长必须在15-60秒之间</translation>
    </message>
    <message>
        <source>Continue pic num must between 2-10</source>
        <translation>连续抓图张数必须在2-10之间</translation>
    </message>
    <message>
        <source>Continue capture time span must be longer than 100ms</source>
        <translation>连续抓图间隔必须大于100毫秒</translation>
    </message>
    <message>
        <source>Max record time must be within 1-30 minutes</source>
        <translation>最长录像时间必须在1-30分钟之间</translation>
    </message>
    <message>
        <source>Max size of each file must be within min-max</source>
        <translation>单个文件大小必须在%1-%2之间</translation>
    </message>
    <message>
        <source>Card record time must above 10 second</source>
        <translation>卡口录像时长必须大于10秒</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>Are you sure to save!</source>
        <translation>确定要保存吗？</translation>
    </message>
</context>
<context>
    <name>QPgVersionCtrl</name>
    <message>
        <source>QPgVersionCtrl</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Version NO.:</source>
        <translation>版本号：</translation>
    </message>
    <message>
        <source>No</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Build Date:</source>
        <translation>编译日期：</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
</context>
<context>
    <name>Wyn::QLocalConfigCtrl</name>
    <message>
        <source>TCP</source>
        <translation>TCP</translation>
    </message>
    <message>
        <source>UDP</source>
        <translation>UDP</translation>
    </message>
</context>
</TS>
