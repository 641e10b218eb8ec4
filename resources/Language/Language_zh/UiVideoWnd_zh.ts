<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QRealMonitorMenuCmd</name>
    <message>
        <source>Close All Video</source>
        <translation>关闭所有视频</translation>
    </message>
    <message>
        <source>Are you sure close all video ?</source>
        <translation>确定关闭所有视频吗？</translation>
    </message>
</context>
<context>
    <name>QRealMonitorWnd</name>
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
        <source>leftup</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>leftdown</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>rightup</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>rightdown</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>up</source>
        <translation>上</translation>
    </message>
</context>
<context>
    <name>Wyn::QCustomSplitDlg</name>
    <message>
        <source>Custom Split</source>
        <translation>自定义分屏</translation>
    </message>
    <message>
        <source>%1 windows</source>
        <translation>%1个窗口</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>拆分</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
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
    <name>Wyn::QSaveVideoTaskDlg</name>
    <message>
        <source>Save Video Task</source>
        <translation>保存视频任务</translation>
    </message>
    <message>
        <source>Task name:</source>
        <translation>任务名称：</translation>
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
    <name>Wyn::QPBBtnMgr</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Tag Manager</source>
        <translation>标签管理</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>倒放</translation>
    </message>
</context>
<context>
    <name>Wyn::QPBRClickAction</name>
    <message>
        <source>Close Video</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <source>Close All Video</source>
        <translation>关闭所有视频</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Close Audio</source>
        <translation>关闭音频</translation>
    </message>
    <message>
        <source>Open Audio</source>
        <translation>打开音频</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Stop TV Wall</source>
        <translation>停止上墙</translation>
    </message>
    <message>
        <source>Send To TV Wall</source>
        <translation>发送到电视墙</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
</context>
<context>
    <name>Wyn::QLPBRClickAction</name>
    <message>
        <source>Close Video</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <source>Open Audio</source>
        <translation>打开音频</translation>
    </message>
    <message>
        <source>Close Audio</source>
        <translation>关闭音频</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
</context>
<context>
    <name>Wyn::QPtzBtnMgr</name>
    <message>
        <source>PTZ</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>Mouse PTZ</source>
        <translation>鼠标云台</translation>
    </message>
</context>
<context>
    <name>Wyn::QRMRClickAction</name>
    <message>
        <source>Close Video</source>
        <translation>关闭视频</translation>
    </message>
    <message>
        <source>Close All Video</source>
        <translation>关闭所有视频</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>码流</translation>
    </message>
    <message>
        <source>Main Stream</source>
        <translation>主码流</translation>
    </message>
    <message>
        <source>Assist Stream</source>
        <translation>辅码流</translation>
    </message>
    <message>
        <source>Third Stream</source>
        <translation>第三码流</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Continuous Snapshot</source>
        <translation>连续抓图</translation>
    </message>
    <message>
        <source>Stop Record</source>
        <translation>停止录像</translation>
    </message>
    <message>
        <source>Start Record</source>
        <translation>开始录像</translation>
    </message>
    <message>
        <source>Close Audio</source>
        <translation>关闭音频</translation>
    </message>
    <message>
        <source>Open Audio</source>
        <translation>打开音频</translation>
    </message>
    <message>
        <source>Stop Talk</source>
        <translation>停止对讲</translation>
    </message>
    <message>
        <source>Start Talk</source>
        <translation>开始对讲</translation>
    </message>
    <message>
        <source>Instant Playback</source>
        <translation>即时回放</translation>
    </message>
    <message>
        <source>Fisheye</source>
        <translation>鱼眼</translation>
    </message>
    <message>
        <source>IVS Cover</source>
        <translation>智能遮挡</translation>
    </message>
    <message>
        <source>IVS Rule</source>
        <translation>智能规则</translation>
    </message>
    <message>
        <source>IVS Object</source>
        <translation>智能目标</translation>
    </message>
    <message>
        <source>Alarm out control</source>
        <translation>报警输出控制</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
</context>
<context>
    <name>Wyn::QRealMonitorWnd</name>
    <message>
        <source>No device right</source>
        <translation>无设备权限</translation>
    </message>
    <message>
        <source>video requesting...</source>
        <translation>正在请求视频...</translation>
    </message>
    <message>
        <source>video request failed</source>
        <translation>视频请求失败</translation>
    </message>
    <message>
        <source>device delete...</source>
        <translation>设备已删除...</translation>
    </message>
    <message>
        <source>Device is offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>video disconnected, reconnecting...</source>
        <translation>视频已断开，正在重连...</translation>
    </message>
    <message>
        <source>No data, reconnecting...</source>
        <translation>无数据，正在重连...</translation>
    </message>
    <message>
        <source>video disconnected</source>
        <translation>视频已断开</translation>
    </message>
    <message>
        <source>Snapshot failed</source>
        <translation>抓图失败</translation>
    </message>
    <message>
        <source>Snapshot saved: %1</source>
        <translation>抓图已保存：%1</translation>
    </message>
    <message>
        <source>Record stop!</source>
        <translation>录像停止！</translation>
    </message>
    <message>
        <source>Start Record Failed</source>
        <translation>开始录像失败</translation>
    </message>
    <message>
        <source>Record start!</source>
        <translation>录像开始！</translation>
    </message>
    <message>
        <source>Record is Finished</source>
        <translation>录像结束</translation>
    </message>
    <message>
        <source>Record can not be Written,Please check Disk</source>
        <translation>录像无法写入，请检查磁盘</translation>
    </message>
    <message>
        <source>Record File Open Err</source>
        <translation>录像文件打开错误</translation>
    </message>
    <message>
        <source>Record Unkown Err</source>
        <translation>录像未知错误</translation>
    </message>
    <message>
        <source>Talk is in use</source>
        <translation>对讲正在使用中</translation>
    </message>
    <message>
        <source>Start talk failed</source>
        <translation>开始对讲失败</translation>
    </message>
    <message>
        <source>Talk is interrupted</source>
        <translation>对讲中断</translation>
    </message>
    <message>
        <source>Save task failed</source>
        <translation>保存任务失败</translation>
    </message>
    <message>
        <source>Save task success</source>
        <translation>保存任务成功</translation>
    </message>
    <message>
        <source>Ptz Direction Operation:</source>
        <translation>云台方向操作：</translation>
    </message>
    <message>
        <source>stop </source>
        <translation>停止</translation>
    </message>
    <message>
        <source>start </source>
        <translation>开始</translation>
    </message>
</context>
<context>
    <name>Wyn::QTimePlayBackWnd</name>
    <message>
        <source>requesting video</source>
        <translation>正在请求视频</translation>
    </message>
    <message>
        <source>Playback failed</source>
        <translation>回放失败</translation>
    </message>
    <message>
        <source>No right to playback</source>
        <translation>无回放权限</translation>
    </message>
</context>
</TS>
