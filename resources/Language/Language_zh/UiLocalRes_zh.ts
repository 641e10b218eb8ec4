<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Previous</source>
        <translation>上一张</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一张</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>ZoomOut</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>另存为...</translation>
    </message>
    <message>
        <source>Can&apos;t fill in </source>
        <translation>不能填写 </translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Open Content</source>
        <translation>打开所在目录</translation>
    </message>
    <message>
        <source>Send Mail</source>
        <translation>发送邮件</translation>
    </message>
    <message>
        <source>UploadPic failed</source>
        <translation>上传图片失败</translation>
    </message>
    <message>
        <source>SaveCapPic failed</source>
        <translation>保存抓图失败</translation>
    </message>
    <message>
        <source>SaveCapPic Succeed</source>
        <translation>保存抓图成功</translation>
    </message>
    <message>
        <source>Continue Capture Pic Succeed</source>
        <translation>连续抓图成功</translation>
    </message>
    <message>
        <source>Continue Capture Pic failed</source>
        <translation>连续抓图失败</translation>
    </message>
    <message>
        <source>Upload Pic Success</source>
        <translation>上传图片成功</translation>
    </message>
    <message>
        <source>FtpPath is not useful</source>
        <translation>FTP路径不可用</translation>
    </message>
    <message>
        <source>Upload Pic Failed</source>
        <translation>上传图片失败</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>案件</translation>
    </message>
    <message>
        <source>LeaveCountry</source>
        <translation>出境</translation>
    </message>
    <message>
        <source>Shipping</source>
        <translation>航运</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>AgainstPeace</source>
        <translation>危害治安</translation>
    </message>
    <message>
        <source>Colony</source>
        <translation>群体事件</translation>
    </message>
    <message>
        <source>Peacedisaster</source>
        <translation>治安灾害</translation>
    </message>
    <message>
        <source>Traffic</source>
        <translation>交通</translation>
    </message>
    <message>
        <source>TerrorAction</source>
        <translation>恐怖活动</translation>
    </message>
    <message>
        <source>RelateToTerNumer</source>
        <translation>涉恐号码</translation>
    </message>
    <message>
        <source>Elsecase</source>
        <translation>其他案件</translation>
    </message>
    <message>
        <source>VideoDevice</source>
        <translation>视频设备</translation>
    </message>
    <message>
        <source>AlarmTel</source>
        <translation>报警电话</translation>
    </message>
    <message>
        <source>Else</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Be true that the length of address is not more than 40!</source>
        <translation>地址长度不能超过40个字符！</translation>
    </message>
    <message>
        <source>Be true that the length of describe is not more than 80!</source>
        <translation>描述长度不能超过80个字符！</translation>
    </message>
</context>
<context>
    <name>QSnapPic</name>
    <message>
        <source>Be multisnaping ,please wait!</source>
        <translation>正在连续抓图，请稍候！</translation>
    </message>
</context>
<context>
    <name>QSnapPicCtrl</name>
    <message>
        <source>QSnapPicCtrl</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>snap</source>
        <translation>抓图</translation>
    </message>
    <message>
        <source>Device Name：</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>Channel Name：</source>
        <translation>通道名称：</translation>
    </message>
    <message>
        <source>Date：</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Time：</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Size：</source>
        <translation>大小：</translation>
    </message>
    <message>
        <source>Reason：</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>Operator：</source>
        <translation>操作员：</translation>
    </message>
    <message>
        <source>Remark：</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QUploadPicDlg</name>
    <message>
        <source>QUploadPicDlg</source>
        <translation>上传图片</translation>
    </message>
    <message>
        <source>PicFileName:</source>
        <translation>图片文件名：</translation>
    </message>
    <message>
        <source>Time：</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>EventtSource:</source>
        <translation>事件来源：</translation>
    </message>
    <message>
        <source>EventType:</source>
        <translation>事件类型：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Eventdep:</source>
        <translation>事件描述：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>Wyn::QFileOperator</name>
    <message>
        <source>Open Directory</source>
        <translation>打开目录</translation>
    </message>
    <message>
        <source>%1 already exists, replace or not?</source>
        <translation>%1已存在，是否替换？</translation>
    </message>
</context>
<context>
    <name>Wyn::QLocalResMgrCtrl</name>
    <message>
        <source>QLocalResMgrCtrl</source>
        <translation>本地资源管理</translation>
    </message>
    <message>
        <source>the file is not existed!</source>
        <translation>文件不存在！</translation>
    </message>
    <message>
        <source>No Local picture</source>
        <translation>没有本地图片</translation>
    </message>
    <message>
        <source>No Local record</source>
        <translation>没有本地录像</translation>
    </message>
</context>
<context>
    <name>Wyn::QPicPreviewCtrl</name>
    <message>
        <source>QPicPreviewCtrl</source>
        <translation>图片预览</translation>
    </message>
    <message>
        <source>Picture Info</source>
        <translation>图片信息</translation>
    </message>
    <message>
        <source>DeviceName:</source>
        <translation>设备名称：</translation>
    </message>
    <message>
        <source>ChannelName:</source>
        <translation>通道名称：</translation>
    </message>
    <message>
        <source>CatchTime:</source>
        <translation>抓拍时间：</translation>
    </message>
    <message>
        <source>Ratio:</source>
        <translation>分辨率：</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>Remark:</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>daily maintain</source>
        <translation>日常维护</translation>
    </message>
    <message>
        <source>ararm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>the file is not existed!</source>
        <translation>文件不存在！</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>Get picture info failed.</source>
        <translation>获取图片信息失败。</translation>
    </message>
    <message>
        <source>Lenth of resean is 80 character!</source>
        <translation>原因最长80个字符！</translation>
    </message>
    <message>
        <source>Lenth of remark is 80 character!</source>
        <translation>备注最长80个字符！</translation>
    </message>
    <message>
        <source>Update picture failed</source>
        <translation>更新图片失败</translation>
    </message>
    <message>
        <source>Update picture successfully</source>
        <translation>更新图片成功</translation>
    </message>
</context>
<context>
    <name>Wyn::QResBaseViewWidget</name>
    <message>
        <source>QResBaseViewWidget</source>
        <translation>资源视图</translation>
    </message>
</context>
<context>
    <name>Wyn::QResMgrRClickAction</name>
    <message>
        <source>This file is Over Large! Continu or Cancel</source>
        <translation>该文件过大！继续还是取消</translation>
    </message>
    <message>
        <source>Are you sure to delete selected items?</source>
        <translation>确定删除所选项吗？</translation>
    </message>
    <message>
        <source>the file is not existed!</source>
        <translation>文件不存在！</translation>
    </message>
    <message>
        <source>those file %1 is operatoring, please wait!</source>
        <translation>文件%1正在操作中，请稍候！</translation>
    </message>
</context>
<context>
    <name>Wyn::QResViewCtrl</name>
    <message>
        <source>QResViewCtrl</source>
        <translation>资源浏览</translation>
    </message>
    <message>
        <source>LocalVideo/Pic</source>
        <translation>本地录像/图片</translation>
    </message>
    <message>
        <source>Pic:</source>
        <translation>图片：</translation>
    </message>
    <message>
        <source>Rec:</source>
        <translation>录像：</translation>
    </message>
    <message>
        <source>Select a video/pic file</source>
        <translation>选择录像/图片文件</translation>
    </message>
    <message>
        <source>All (*.zav *.hav *.avi *.ts *.bav *.jpg *.bmp);;Video (*.zav *.hav *.avi *.ts *.bav);;Image (*.jpg *.bmp)</source>
        <translation>全部 (*.zav *.hav *.avi *.ts *.bav *.jpg *.bmp);;录像 (*.zav *.hav *.avi *.ts *.bav);;图片 (*.jpg *.bmp)</translation>
    </message>
</context>
<context>
    <name>Wyn::QResViewWidget</name>
    <message>
        <source>QResViewWidget</source>
        <translation>资源视图</translation>
    </message>
</context>
<context>
    <name>Wyn::QResWnd</name>
    <message>
        <source>QResWnd</source>
        <translation>资源窗口</translation>
    </message>
    <message>
        <source>CharacterFont</source>
        <translation>DejaVu Sans</translation>
    </message>
</context>
<context>
    <name>Wyn::QSnapPic</name>
    <message>
        <source>SingleCapPic Failed</source>
        <translation>单张抓图失败</translation>
    </message>
</context>
<context>
    <name>Wyn::QSnapPicCtrl</name>
    <message>
        <source>Max length is 80</source>
        <translation>最长80个字符</translation>
    </message>
    <message>
        <source>daily maintain</source>
        <translation>日常维护</translation>
    </message>
    <message>
        <source>ararm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>others</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>Remark&apos;s max length is 80</source>
        <translation>备注最长80个字符</translation>
    </message>
</context>
</TS>
