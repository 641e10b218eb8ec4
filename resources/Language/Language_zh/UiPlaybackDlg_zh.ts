<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QDownloadByDlg</name>
    <message>
        <source>QDownloadByDlg</source>
        <translation>录像下载</translation>
    </message>
    <message>
        <source>video download</source>
        <translation>录像下载</translation>
    </message>
</context>
<context>
    <name>QDownloadByFileWnd</name>
    <message>
        <source>QDownloadByFile</source>
        <translation>按文件下载</translation>
    </message>
    <message>
        <source>DownLoad</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>UnDownLoad</source>
        <translation>取消下载</translation>
    </message>
    <message>
        <source>Disk Size</source>
        <translation>磁盘空间</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>1M</source>
        <translation>1M</translation>
    </message>
    <message>
        <source>500M</source>
        <translation>500M</translation>
    </message>
    <message>
        <source>Save to AVI</source>
        <translation>保存为AVI</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>未下载</translation>
    </message>
    <message>
        <source>Wait for Downloading</source>
        <translation>等待下载</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>Pause Download</source>
        <translation>暂停下载</translation>
    </message>
    <message>
        <source>Finish Downloading</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>Fail to Download</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>Unknow State</source>
        <translation>未知状态</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>手动录像</translation>
    </message>
    <message>
        <source>Alarm Record</source>
        <translation>报警录像</translation>
    </message>
    <message>
        <source>Move Detection</source>
        <translation>动态检测</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Video Shelter</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Time Record</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>IVS Alarm</source>
        <translation>智能报警</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Please select a file at least!</source>
        <translation>请至少选择一个文件！</translation>
    </message>
    <message>
        <source>Space not Enough!</source>
        <translation>磁盘空间不足！</translation>
    </message>
    <message>
        <source>File has been downloaded,redownload or not!</source>
        <translation>文件已下载，是否重新下载？</translation>
    </message>
    <message>
        <source>DownLoad Path is not exist!</source>
        <translation>下载路径不存在！</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>请选择文件！</translation>
    </message>
</context>
<context>
    <name>QDownloadByTimeWnd</name>
    <message>
        <source>yyyy-MM-dd hh:mm:ss</source>
        <translation>yyyy-MM-dd hh:mm:ss</translation>
    </message>
    <message>
        <source>QDownloadByTimeWnd</source>
        <translation>按时间下载</translation>
    </message>
    <message>
        <source>UnDownload</source>
        <translation>取消下载</translation>
    </message>
    <message>
        <source>Not Downloaded</source>
        <translation>未下载</translation>
    </message>
    <message>
        <source>Save to AVI</source>
        <translation>保存为AVI</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>undownloaded</source>
        <translation>未下载</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>等待下载</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>finished</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Finish Downloading</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>Space not Enough!</source>
        <translation>磁盘空间不足！</translation>
    </message>
    <message>
        <source>Wait for Downloading</source>
        <translation>等待下载</translation>
    </message>
    <message>
        <source>Time configure Wrong!</source>
        <translation>时间设置错误！</translation>
    </message>
    <message>
        <source>No record at this time</source>
        <translation>该时间段没有录像</translation>
    </message>
    <message>
        <source>Please select a file!</source>
        <translation>请选择文件！</translation>
    </message>
</context>
<context>
    <name>QLockDlg</name>
    <message>
        <source>QLockDlg</source>
        <translation>录像锁定</translation>
    </message>
    <message>
        <source>Record Lock</source>
        <translation>录像锁定</translation>
    </message>
    <message>
        <source>beginTime：</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>endTime：</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>RecordType：</source>
        <translation>录像类型：</translation>
    </message>
    <message>
        <source>UserName：</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Reason：</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>LockRec</source>
        <translation>锁定录像</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Sequence</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>BeginTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>EndTime</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>No right to download</source>
        <translation>没有下载权限</translation>
    </message>
    <message>
        <source>Download device record by file,record information:</source>
        <translation>按文件下载设备录像，录像信息：</translation>
    </message>
    <message>
        <source>Download center record by file,record information:</source>
        <translation>按文件下载中心录像，录像信息：</translation>
    </message>
    <message>
        <source>Downloaded,please cancel first</source>
        <translation>已下载，请先取消</translation>
    </message>
    <message>
        <source>Downloading now,please cancel first</source>
        <translation>正在下载，请先取消</translation>
    </message>
    <message>
        <source>Download device record by time,record information:</source>
        <translation>按时间下载设备录像，录像信息：</translation>
    </message>
    <message>
        <source>Download center record by time,record information:</source>
        <translation>按时间下载中心录像，录像信息：</translation>
    </message>
    <message>
        <source>Device Record</source>
        <translation>设备录像</translation>
    </message>
    <message>
        <source>Center Record</source>
        <translation>中心录像</translation>
    </message>
</context>
<context>
    <name>QPopupSplitDlg</name>
    <message>
        <source>QPopupSplitDlg</source>
        <translation>分屏</translation>
    </message>
    <message>
        <source>one split</source>
        <translation>单分屏</translation>
    </message>
    <message>
        <source>four split</source>
        <translation>四分屏</translation>
    </message>
    <message>
        <source>six split</source>
        <translation>六分屏</translation>
    </message>
    <message>
        <source>eight split</source>
        <translation>八分屏</translation>
    </message>
    <message>
        <source>nine split</source>
        <translation>九分屏</translation>
    </message>
    <message>
        <source>sixteen split</source>
        <translation>十六分屏</translation>
    </message>
    <message>
        <source>twenty-five split</source>
        <translation>二十五分屏</translation>
    </message>
    <message>
        <source>thirty-six split</source>
        <translation>三十六分屏</translation>
    </message>
    <message>
        <source>custom split</source>
        <translation>自定义分屏</translation>
    </message>
</context>
<context>
    <name>QRecFilterWnd</name>
    <message>
        <source>QRecFilterWnd</source>
        <translation>录像筛选</translation>
    </message>
    <message>
        <source>All Record</source>
        <translation>全部录像</translation>
    </message>
    <message>
        <source>Manu Record</source>
        <translation>手动录像</translation>
    </message>
    <message>
        <source>Alarm Record</source>
        <translation>报警录像</translation>
    </message>
    <message>
        <source>Move Detec Record</source>
        <translation>移动侦测录像</translation>
    </message>
    <message>
        <source>Video Lost Record</source>
        <translation>视频丢失录像</translation>
    </message>
    <message>
        <source>Video Shelter Record</source>
        <translation>视频遮挡录像</translation>
    </message>
    <message>
        <source>Time Record</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>Tag Record</source>
        <translation>标签录像</translation>
    </message>
    <message>
        <source>Smart Alarm Record</source>
        <translation>智能报警录像</translation>
    </message>
    <message>
        <source>Lock Record</source>
        <translation>锁定录像</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>video filter</source>
        <translation>录像筛选</translation>
    </message>
</context>
<context>
    <name>QTagDlg</name>
    <message>
        <source>QTagDlg</source>
        <translation>录像标签</translation>
    </message>
    <message>
        <source>video tag</source>
        <translation>录像标签</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>连续打标</source>
        <translation>连续打标</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QTagMgrDlg</name>
    <message>
        <source>QTagMgrDlg</source>
        <translation>标签管理</translation>
    </message>
    <message>
        <source>tag manage</source>
        <translation>标签管理</translation>
    </message>
</context>
<context>
    <name>QUDSChnlSelTreeWnd</name>
    <message>
        <source>QUDSChnlSelTreeWnd</source>
        <translation>通道选择</translation>
    </message>
    <message>
        <source>Select Channel</source>
        <translation>选择通道</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cacel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Wyn::QDownLoadMgrDlg</name>
    <message>
        <source>Sequence</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>BeginTime</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>EndTime</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Size(KB)</source>
        <translation>大小(KB)</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>来源</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>QDownLoadMgrDlg</source>
        <translation>下载管理</translation>
    </message>
    <message>
        <source>download manage</source>
        <translation>下载管理</translation>
    </message>
    <message>
        <source>downloading</source>
        <translation>正在下载</translation>
    </message>
    <message>
        <source>downloaded</source>
        <translation>已下载</translation>
    </message>
    <message>
        <source>downloaded size:</source>
        <translation>已下载大小：</translation>
    </message>
    <message>
        <source>0 M</source>
        <translation>0 M</translation>
    </message>
    <message>
        <source>*double list item to open file directory</source>
        <translation>*双击列表项打开文件所在目录</translation>
    </message>
    <message>
        <source>disk free space:</source>
        <translation>磁盘剩余空间：</translation>
    </message>
    <message>
        <source>1 M</source>
        <translation>1 M</translation>
    </message>
    <message>
        <source>download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Manual Record</source>
        <translation>手动录像</translation>
    </message>
    <message>
        <source>Alarm Record</source>
        <translation>报警录像</translation>
    </message>
    <message>
        <source>Move Detection</source>
        <translation>动态检测</translation>
    </message>
    <message>
        <source>Video Lost</source>
        <translation>视频丢失</translation>
    </message>
    <message>
        <source>Video Shelter</source>
        <translation>视频遮挡</translation>
    </message>
    <message>
        <source>Time Record</source>
        <translation>定时录像</translation>
    </message>
    <message>
        <source>IVS Alarm</source>
        <translation>智能报警</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>The file is not existed!</source>
        <translation>文件不存在！</translation>
    </message>
    <message>
        <source>Fail to Download </source>
        <translation>下载失败 </translation>
    </message>
    <message>
        <source>Finish Downloading</source>
        <translation>下载完成</translation>
    </message>
</context>
<context>
    <name>Wyn::QDownloadByDlg</name>
    <message>
        <source>DownloadByFile</source>
        <translation>按文件下载</translation>
    </message>
    <message>
        <source>DownloadByTime</source>
        <translation>按时间下载</translation>
    </message>
</context>
<context>
    <name>Wyn::QLockDlg</name>
    <message>
        <source>&amp;&lt;&gt;&apos;&quot; can&apos;t exist in lock reason</source>
        <translation>锁定原因中不能包含 &amp;&lt;&gt;&apos;&quot;</translation>
    </message>
    <message>
        <source>Remark&apos;s max length is 80</source>
        <translation>备注最长80个字符</translation>
    </message>
</context>
<context>
    <name>Wyn::QTagDlg</name>
    <message>
        <source>add tag</source>
        <translation>添加标签</translation>
    </message>
    <message>
        <source>modify tag</source>
        <translation>修改标签</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>通道</translation>
    </message>
    <message>
        <source>Tag name can&apos;t be empty</source>
        <translation>标签名称不能为空</translation>
    </message>
    <message>
        <source>Space can&apos;t exist in tag name</source>
        <translation>标签名称中不能包含空格</translation>
    </message>
    <message>
        <source>&quot;&amp;&lt;&gt;&apos;&quot; can&apos;t exist in tag name</source>
        <translation>标签名称中不能包含 &quot;&amp;&lt;&gt;&apos;&quot;</translation>
    </message>
    <message>
        <source>&quot;&amp;&lt;&gt;&apos;&quot; can&apos;t exist in tag content</source>
        <translation>标签内容中不能包含 &quot;&amp;&lt;&gt;&apos;&quot;</translation>
    </message>
    <message>
        <source>the length of content must be less than 80!</source>
        <translation>内容长度必须小于80！</translation>
    </message>
</context>
<context>
    <name>Wyn::QTagMgrDlg</name>
    <message>
        <source>Sequence</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>内容</translation>
    </message>
    <message>
        <source>Channel name</source>
        <translation>通道名称</translation>
    </message>
    <message>
        <source>Record Time</source>
        <translation>录像时间</translation>
    </message>
    <message>
        <source>Record Source</source>
        <translation>录像来源</translation>
    </message>
    <message>
        <source>Tag Time</source>
        <translation>标签时间</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>设备</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Are you sure delete this Tag?</source>
        <translation>确定删除该标签吗？</translation>
    </message>
    <message>
        <source>Fail to delete record tag</source>
        <translation>删除录像标签失败</translation>
    </message>
    <message>
        <source>Succeed to delete record tag</source>
        <translation>删除录像标签成功</translation>
    </message>
    <message>
        <source>Fail to modify record tag</source>
        <translation>修改录像标签失败</translation>
    </message>
    <message>
        <source>Succeed to modify record tag</source>
        <translation>修改录像标签成功</translation>
    </message>
</context>
<context>
    <name>Wyn::QUDSChnlSelTreeWnd</name>
    <message>
        <source>Please select one matrix channel first!</source>
        <translation>请先选择一个矩阵通道！</translation>
    </message>
</context>
</TS>
