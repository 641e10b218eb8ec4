<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Show Title</source>
        <translation>显示标题</translation>
    </message>
    <message>
        <source>Show Ip</source>
        <translation>显示IP</translation>
    </message>
    <message>
        <source>Sort Up</source>
        <translation>升序</translation>
    </message>
    <message>
        <source>Sort Down</source>
        <translation>降序</translation>
    </message>
    <message>
        <source>Sort Default</source>
        <translation>默认排序</translation>
    </message>
    <message>
        <source>Hide Device</source>
        <translation>隐藏设备</translation>
    </message>
    <message>
        <source>Show Device</source>
        <translation>显示设备</translation>
    </message>
    <message>
        <source>Exchange Stream</source>
        <translation>切换码流</translation>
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
        <source>Multi video preview</source>
        <translation>多路视频预览</translation>
    </message>
    <message>
        <source>Add to Favourite</source>
        <translation>添加到收藏夹</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>More...</source>
        <translation>更多...</translation>
    </message>
    <message>
        <source>No Alarm output chanel</source>
        <translation>无报警输出通道</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>新建目录</translation>
    </message>
    <message>
        <source>  </source>
        <translation>  </translation>
    </message>
    <message>
        <source>&quot;&amp;&lt;&gt;&apos; is forbidden!</source>
        <translation>不允许输入 &quot;&amp;&lt;&gt;&apos; ！</translation>
    </message>
    <message>
        <source>favorite name can&apos;t be null!</source>
        <translation>收藏夹名称不能为空！</translation>
    </message>
    <message>
        <source>Favourite level limits 10</source>
        <translation>收藏夹最多10级</translation>
    </message>
    <message>
        <source>The max length of favourate name is 50!</source>
        <translation>收藏夹名称最长50个字符！</translation>
    </message>
    <message>
        <source>this channel already exit in fold,add failed!</source>
        <translation>该通道已在收藏夹中，添加失败！</translation>
    </message>
</context>
<context>
    <name>QDeviceTreeWnd</name>
    <message>
        <source>QDeviceTreeWnd</source>
        <translation>设备树</translation>
    </message>
</context>
<context>
    <name>Wyn::QDeviceTreeCtrl</name>
    <message>
        <source>Favourite</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Please select a directory</source>
        <translation>请选择目录</translation>
    </message>
    <message>
        <source>this channel already exit in fold,add failed!</source>
        <translation>该通道已在收藏夹中，添加失败！</translation>
    </message>
    <message>
        <source>The file %1 cannot be read.</source>
        <translation>无法读取文件%1。</translation>
    </message>
    <message>
        <source>The file %1 is too large for a favourites file.</source>
        <translation>文件%1太大，不是收藏夹文件。</translation>
    </message>
    <message>
        <source>The file %1 is not a favourites file (%2). The favourites are unchanged.</source>
        <translation>文件%1不是收藏夹文件（%2）。收藏夹未改变。</translation>
    </message>
    <message>
        <source>unknown channel</source>
        <translation>未知通道</translation>
    </message>
    <message>
        <source>&quot;&amp;&lt;&gt;&apos; is forbidden!</source>
        <translation>不允许输入 &quot;&amp;&lt;&gt;&apos; ！</translation>
    </message>
    <message>
        <source>The max length of favourate name is 50!</source>
        <translation>收藏夹名称最长50个字符！</translation>
    </message>
    <message>
        <source>favorite name can&apos;t be null!</source>
        <translation>收藏夹名称不能为空！</translation>
    </message>
    <message>
        <source>Do not allow the parent node is moved to the child node below!</source>
        <translation>不允许将父节点移动到其子节点下！</translation>
    </message>
    <message>
        <source>Can not move to channel node!</source>
        <translation>不能移动到通道节点！</translation>
    </message>
    <message>
        <source>Move failed! This channel has existed!</source>
        <translation>移动失败！该通道已存在！</translation>
    </message>
    <message>
        <source>Favourite level limits 10</source>
        <translation>收藏夹最多10级</translation>
    </message>
    <message>
        <source>Corvane</source>
        <translation>Corvane</translation>
    </message>
    <message>
        <source>Hik</source>
        <translation>Hik</translation>
    </message>
    <message>
        <source>Signalway</source>
        <translation>Signalway</translation>
    </message>
    <message>
        <source>Honeywell</source>
        <translation>Honeywell</translation>
    </message>
    <message>
        <source>PTK</source>
        <translation>PTK</translation>
    </message>
    <message>
        <source>Shike</source>
        <translation>Shike</translation>
    </message>
    <message>
        <source>Guanghui</source>
        <translation>Guanghui</translation>
    </message>
    <message>
        <source>EBNew</source>
        <translation>EBNew</translation>
    </message>
    <message>
        <source>Yingjia</source>
        <translation>Yingjia</translation>
    </message>
    <message>
        <source>KLHA</source>
        <translation>KLHA</translation>
    </message>
    <message>
        <source>Bosch</source>
        <translation>Bosch</translation>
    </message>
    <message>
        <source>HAK</source>
        <translation>HAK</translation>
    </message>
    <message>
        <source>Neatech</source>
        <translation>Neatech</translation>
    </message>
    <message>
        <source>Lonbon</source>
        <translation>Lonbon</translation>
    </message>
    <message>
        <source>Spon</source>
        <translation>Spon</translation>
    </message>
    <message>
        <source>GBSB</source>
        <translation>GBSB</translation>
    </message>
    <message>
        <source>HuaSan</source>
        <translation>HuaSan</translation>
    </message>
    <message>
        <source>XinC</source>
        <translation>XinC</translation>
    </message>
    <message>
        <source>LiYuan</source>
        <translation>LiYuan</translation>
    </message>
    <message>
        <source>BIT</source>
        <translation>BIT</translation>
    </message>
    <message>
        <source>PaiErGao</source>
        <translation>PaiErGao</translation>
    </message>
    <message>
        <source>Else</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>Wyn::QDeviceTreeModule</name>
    <message>
        <source>Import...</source>
        <translation>导入...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>导出...</translation>
    </message>
</context>
<context>
    <name>Wyn::QDeviceTreeWnd</name>
    <message>
        <source>Some contents have not been saved. These contents may become lost after the search operation. Are you sure to search now?</source>
        <translation>部分内容尚未保存，搜索后这些内容可能丢失。确定现在搜索吗？</translation>
    </message>
    <message>
        <source>Node has child, delete or not</source>
        <translation>节点有子节点，是否删除</translation>
    </message>
    <message>
        <source>Import Favourites</source>
        <translation>导入收藏夹</translation>
    </message>
    <message>
        <source>Favourites (*.xml);;All files (*)</source>
        <translation>收藏夹 (*.xml);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Export Favourites</source>
        <translation>导出收藏夹</translation>
    </message>
    <message>
        <source>Favourites (*.xml)</source>
        <translation>收藏夹 (*.xml)</translation>
    </message>
    <message>
        <source>The favourites could not be written to %1.</source>
        <translation>收藏夹无法写入%1。</translation>
    </message>
    <message>
        <source>Please select a directory</source>
        <translation>请选择目录</translation>
    </message>
    <message>
        <source>New Directory</source>
        <translation>新建目录</translation>
    </message>
    <message>
        <source>New change, do you want to quit save!</source>
        <translation>有新的修改，是否保存后退出？</translation>
    </message>
</context>
<context>
    <name>Wyn::QFavouriteAddDirWnd</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Folder Title</source>
        <translation>文件夹名称</translation>
    </message>
    <message>
        <source>Create Location</source>
        <translation>创建位置</translation>
    </message>
</context>
<context>
    <name>Wyn::QFavouriteAddWnd</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Add To Favourite</source>
        <translation>添加到收藏夹</translation>
    </message>
    <message>
        <source>Add Favourite</source>
        <translation>添加收藏</translation>
    </message>
    <message>
        <source>Add Location:</source>
        <translation>添加位置：</translation>
    </message>
</context>
<context>
    <name>Wyn::QFavouriteBtnWnd</name>
    <message>
        <source>QFavouriteBtnWnd</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <source>New Direcrtory</source>
        <translation>新建目录</translation>
    </message>
    <message>
        <source>Add to Favourite</source>
        <translation>添加到收藏夹</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>Wyn::QHistoryBtnWnd</name>
    <message>
        <source>QHistoryBtnWnd</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>Wyn::QTreeSearch</name>
    <message>
        <source>QTreeSearch</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Input Search Context</source>
        <translation>请输入搜索内容</translation>
    </message>
</context>
</TS>
