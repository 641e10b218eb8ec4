<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QAssistantCmdDlg</name>
    <message>
        <source>QAssistantCmdDlg</source>
        <translation>辅助点控制</translation>
    </message>
    <message>
        <source>assistant control</source>
        <translation>辅助点控制</translation>
    </message>
    <message>
        <source>Assistant cmd：</source>
        <translation>辅助点编号：</translation>
    </message>
    <message>
        <source>open assitantpoint</source>
        <translation>打开辅助点</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QCruiseSetDlg</name>
    <message>
        <source>QCruiseSetDlg</source>
        <translation>巡航设置</translation>
    </message>
    <message>
        <source>CruiseSet</source>
        <translation>巡航设置</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>num</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>All Prepoint</source>
        <translation>所有预置点</translation>
    </message>
    <message>
        <source>add prepoint</source>
        <translation>已添加预置点</translation>
    </message>
    <message>
        <source>add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QCruiseTabwndDlg</name>
    <message>
        <source>QCruiseTabwndDlg</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>open</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>QFishEyeCtrl</name>
    <message>
        <source>Step</source>
        <translation>步长</translation>
    </message>
</context>
<context>
    <name>QFocusControlCtrl</name>
    <message>
        <source>AutoFoucs</source>
        <translation>自动聚焦</translation>
    </message>
    <message>
        <source>Rest</source>
        <translation>复位</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close Assist Point</source>
        <translation>关闭辅助点</translation>
    </message>
    <message>
        <source>Ptz Open Assistant Point</source>
        <translation>云台打开辅助点</translation>
    </message>
    <message>
        <source>Open Assist Point</source>
        <translation>打开辅助点</translation>
    </message>
    <message>
        <source>Ptz Close Assistant Point</source>
        <translation>云台关闭辅助点</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Presetpos</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>Launch time</source>
        <translation>停留时间</translation>
    </message>
    <message>
        <source>Time shall be within 3-6000 second!</source>
        <translation>停留时间应在3-6000秒之间！</translation>
    </message>
    <message>
        <source>please select one!</source>
        <translation>请选择一项！</translation>
    </message>
    <message>
        <source>please input Err_PtzCtrl_Err_UncompleteNumAndName!</source>
        <translation>请输入完整的巡航编号和名称！</translation>
    </message>
    <message>
        <source>the range of cruise num is 1-8!</source>
        <translation>巡航编号范围为1-8！</translation>
    </message>
    <message>
        <source>the cruise no support of %&amp;\&lt;&gt;&apos;&quot;</source>
        <translation>巡航名称不支持 %&amp;\&lt;&gt;&apos;&quot;</translation>
    </message>
    <message>
        <source>CruiseName should be with in 10!</source>
        <translation>巡航名称不能超过10个字符！</translation>
    </message>
    <message>
        <source>please input Err_DevCtree_Err_AddMoreThanTwoPoint!</source>
        <translation>请至少添加两个预置点！</translation>
    </message>
    <message>
        <source>please input Err_DevCtree_Err_LessThan %1 Points!</source>
        <translation>预置点不能超过%1个！</translation>
    </message>
    <message>
        <source>please input Err_DevCtree_Err_CruiseAlreadyExisted!</source>
        <translation>该巡航编号已存在！</translation>
    </message>
    <message>
        <source>Ptz Set Cruise</source>
        <translation>云台设置巡航</translation>
    </message>
    <message>
        <source>please input Err_DevCtree_Err_SaveCruiseSucceed!</source>
        <translation>巡航保存成功！</translation>
    </message>
    <message>
        <source>SaveCruiseFailed,the size of cruise is the max</source>
        <translation>保存巡航失败，巡航大小已达上限</translation>
    </message>
    <message>
        <source>SaveCruiseFailed,please check the cruise name and the prepoint length</source>
        <translation>保存巡航失败，请检查巡航名称和预置点数量</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Cruise</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>current no cruise</source>
        <translation>当前没有巡航</translation>
    </message>
    <message>
        <source>please select one</source>
        <translation>请选择一项</translation>
    </message>
    <message>
        <source>Ptz Enable Cruise</source>
        <translation>云台开启巡航</translation>
    </message>
    <message>
        <source>Ptz Disabel Cruise</source>
        <translation>云台停止巡航</translation>
    </message>
    <message>
        <source>Cruise num cannot more than %1!</source>
        <translation>巡航数量不能超过%1个！</translation>
    </message>
    <message>
        <source>please seclet one</source>
        <translation>请选择一项</translation>
    </message>
    <message>
        <source>Are you sure to delete this cruise?</source>
        <translation>确定删除该巡航吗？</translation>
    </message>
    <message>
        <source>Ptz Delete Cruise</source>
        <translation>云台删除巡航</translation>
    </message>
    <message>
        <source>Can not find current cruise!</source>
        <translation>找不到该巡航！</translation>
    </message>
    <message>
        <source>Curise is running, can not delete curise!</source>
        <translation>巡航正在运行，不能删除巡航！</translation>
    </message>
    <message>
        <source>tooltip_fisheye_up</source>
        <translation>向上</translation>
    </message>
    <message>
        <source>tooltip_fisheye_down</source>
        <translation>向下</translation>
    </message>
    <message>
        <source>tooltip_fisheye_left</source>
        <translation>向左</translation>
    </message>
    <message>
        <source>tooltip_fisheye_right</source>
        <translation>向右</translation>
    </message>
    <message>
        <source>tooltip_fisheye_add</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>tooltip_fisheye_des</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>tooltip_fisheye_s</source>
        <translation>S</translation>
    </message>
    <message>
        <source>tooltip_fisheye_n</source>
        <translation>N</translation>
    </message>
    <message>
        <source>FishEye SetInfo failed!</source>
        <translation>鱼眼设置失败！</translation>
    </message>
    <message>
        <source>FishEye control failed!</source>
        <translation>鱼眼控制失败！</translation>
    </message>
    <message>
        <source>tooltip_scaleup</source>
        <translation>变倍+</translation>
    </message>
    <message>
        <source>tooltip_scaledown</source>
        <translation>变倍-</translation>
    </message>
    <message>
        <source>tooltip_focusup</source>
        <translation>聚焦+</translation>
    </message>
    <message>
        <source>tooltip_focusdown</source>
        <translation>聚焦-</translation>
    </message>
    <message>
        <source>set leftline</source>
        <translation>设置左边界</translation>
    </message>
    <message>
        <source>set rightline</source>
        <translation>设置右边界</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Start Note</source>
        <translation>开始记录</translation>
    </message>
    <message>
        <source>Stop Note</source>
        <translation>停止记录</translation>
    </message>
    <message>
        <source>Ptz Set left Border</source>
        <translation>云台设置左边界</translation>
    </message>
    <message>
        <source>Ptz Set Right Border</source>
        <translation>云台设置右边界</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ptz Start Scan</source>
        <translation>云台开始线扫</translation>
    </message>
    <message>
        <source>Ptz Stop Scan</source>
        <translation>云台停止线扫</translation>
    </message>
    <message>
        <source>Please Select an Item!</source>
        <translation>请选择一项！</translation>
    </message>
    <message>
        <source>Ptz Start Record Track</source>
        <translation>云台开始记录轨迹</translation>
    </message>
    <message>
        <source>Ptz Stop Record Track</source>
        <translation>云台停止记录轨迹</translation>
    </message>
    <message>
        <source>Ptz Enable Track</source>
        <translation>云台开启轨迹</translation>
    </message>
    <message>
        <source>Ptz Disable Track</source>
        <translation>云台停止轨迹</translation>
    </message>
    <message>
        <source>Track is running,can&apos;t change Track!</source>
        <translation>轨迹正在运行，不能切换轨迹！</translation>
    </message>
    <message>
        <source>Track id is between 1 and 5!</source>
        <translation>轨迹编号范围为1-5！</translation>
    </message>
    <message>
        <source>Track is running!</source>
        <translation>轨迹正在运行！</translation>
    </message>
    <message>
        <source>please input complate num!</source>
        <translation>请输入预置点编号！</translation>
    </message>
    <message>
        <source>please input complate name!</source>
        <translation>请输入预置点名称！</translation>
    </message>
    <message>
        <source>the range of prepoint is 1-255!</source>
        <translation>预置点编号范围为1-255！</translation>
    </message>
    <message>
        <source>prepoint name no support of %&amp;\&lt;&gt;&apos;&quot;</source>
        <translation>预置点名称不支持 %&amp;\&lt;&gt;&apos;&quot;</translation>
    </message>
    <message>
        <source>PrepointName should be with in 10!</source>
        <translation>预置点名称不能超过10个字符！</translation>
    </message>
    <message>
        <source>Ptz Change PrePoint</source>
        <translation>云台修改预置点</translation>
    </message>
    <message>
        <source>Number exists,cover or not!</source>
        <translation>编号已存在，是否覆盖？</translation>
    </message>
    <message>
        <source>Ptz Add PrePoint</source>
        <translation>云台添加预置点</translation>
    </message>
    <message>
        <source>Cruise is running,can&apos;t add prepoint</source>
        <translation>巡航正在运行，不能添加预置点</translation>
    </message>
    <message>
        <source>please choose the prepoint which is need to be changed!</source>
        <translation>请选择要修改的预置点！</translation>
    </message>
    <message>
        <source>Cruise is running,can&apos;t modify prepoint!</source>
        <translation>巡航正在运行，不能修改预置点！</translation>
    </message>
    <message>
        <source>current no preset point</source>
        <translation>当前没有预置点</translation>
    </message>
    <message>
        <source>Cruise is running,can&apos;t goto prepoint</source>
        <translation>巡航正在运行，不能调用预置点</translation>
    </message>
    <message>
        <source>please choose one!</source>
        <translation>请选择一项！</translation>
    </message>
    <message>
        <source>Ptz Goto PrePoint,the name of prepoint is :</source>
        <translation>云台调用预置点，预置点名称：</translation>
    </message>
    <message>
        <source>please select one item</source>
        <translation>请选择一项</translation>
    </message>
    <message>
        <source>Cruise is running,can&apos;t delete prepoint</source>
        <translation>巡航正在运行，不能删除预置点</translation>
    </message>
    <message>
        <source>Are you sure to delete this prepoint?</source>
        <translation>确定删除该预置点吗？</translation>
    </message>
    <message>
        <source>Ptz Delete PrePoint</source>
        <translation>云台删除预置点</translation>
    </message>
    <message>
        <source>Can&apos;t find the prepoint!</source>
        <translation>找不到该预置点！</translation>
    </message>
    <message>
        <source>AutoRotate</source>
        <translation>自动旋转</translation>
    </message>
    <message>
        <source>Ptz Enable Light</source>
        <translation>云台打开灯光</translation>
    </message>
    <message>
        <source>Ptz Disable Light</source>
        <translation>云台关闭灯光</translation>
    </message>
    <message>
        <source>Ptz Enable Rain Brush</source>
        <translation>云台打开雨刷</translation>
    </message>
    <message>
        <source>Ptz Disable Rain Brush</source>
        <translation>云台关闭雨刷</translation>
    </message>
    <message>
        <source>Ptz Enable Enable Auto Rotate</source>
        <translation>云台开启自动旋转</translation>
    </message>
    <message>
        <source>Ptz Enable Disable Auto Rotate</source>
        <translation>云台停止自动旋转</translation>
    </message>
    <message>
        <source>Ptz Enable Enable Infrared</source>
        <translation>云台打开红外</translation>
    </message>
    <message>
        <source>Ptz Enable Disable Infrared</source>
        <translation>云台关闭红外</translation>
    </message>
    <message>
        <source>prepoint</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>cruise</source>
        <translation>巡航</translation>
    </message>
    <message>
        <source>ptzMenu</source>
        <translation>云台菜单</translation>
    </message>
    <message>
        <source>light</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>rainBrush</source>
        <translation>雨刷</translation>
    </message>
    <message>
        <source>AssistOne</source>
        <translation>辅助点</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>红外</translation>
    </message>
    <message>
        <source>line scan</source>
        <translation>线扫</translation>
    </message>
    <message>
        <source>cruise trace</source>
        <translation>轨迹</translation>
    </message>
    <message>
        <source>tooltip_ptzLock</source>
        <translation>锁定云台</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>3D定位</translation>
    </message>
    <message>
        <source>tooltip_up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>tooltip_down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>tooltip_left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>tooltip_right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>tooltip_topright</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>tooltip_bottomright</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>tooltip_topleft</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>tooltip_bottomleft</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>tooltip_apertureup</source>
        <translation>光圈+</translation>
    </message>
    <message>
        <source>tooltip_aperturedown</source>
        <translation>光圈-</translation>
    </message>
    <message>
        <source>tooltip_mousesimu</source>
        <translation>鼠标模拟云台</translation>
    </message>
    <message>
        <source>tooltip_ptzUnlock</source>
        <translation>解锁云台</translation>
    </message>
    <message>
        <source>up</source>
        <translation>上</translation>
    </message>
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
        <source>start add zoom</source>
        <translation>开始变倍+</translation>
    </message>
    <message>
        <source>stop add zoom</source>
        <translation>停止变倍+</translation>
    </message>
    <message>
        <source>start delete zoom</source>
        <translation>开始变倍-</translation>
    </message>
    <message>
        <source>stop delete zoom</source>
        <translation>停止变倍-</translation>
    </message>
    <message>
        <source>start add focus</source>
        <translation>开始聚焦+</translation>
    </message>
    <message>
        <source>stop add focus</source>
        <translation>停止聚焦+</translation>
    </message>
    <message>
        <source>start delete focus</source>
        <translation>开始聚焦-</translation>
    </message>
    <message>
        <source>stop delete focus</source>
        <translation>停止聚焦-</translation>
    </message>
    <message>
        <source>start add aperture</source>
        <translation>开始光圈+</translation>
    </message>
    <message>
        <source>stop add aperture</source>
        <translation>停止光圈+</translation>
    </message>
    <message>
        <source>start delete aperture</source>
        <translation>开始光圈-</translation>
    </message>
    <message>
        <source>stop delete aperture</source>
        <translation>停止光圈-</translation>
    </message>
    <message>
        <source>Ptz Direction Operation:</source>
        <translation>云台方向操作：</translation>
    </message>
    <message>
        <source>start </source>
        <translation>开始</translation>
    </message>
    <message>
        <source>stop </source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Ptz Set Step</source>
        <translation>云台设置步长</translation>
    </message>
    <message>
        <source>Ptz 3DSite</source>
        <translation>云台3D定位</translation>
    </message>
    <message>
        <source>Ptz MouseSimulate</source>
        <translation>云台鼠标模拟</translation>
    </message>
    <message>
        <source>ptz cruise is running!</source>
        <translation>云台巡航正在运行！</translation>
    </message>
    <message>
        <source>ptz line scan is running!</source>
        <translation>云台线扫正在运行！</translation>
    </message>
    <message>
        <source>ptz points is running!</source>
        <translation>云台轨迹正在运行！</translation>
    </message>
    <message>
        <source>Ptz Unlock</source>
        <translation>云台解锁</translation>
    </message>
    <message>
        <source>Ptz Lock</source>
        <translation>云台锁定</translation>
    </message>
    <message>
        <source>PTZ lock succeed</source>
        <translation>云台锁定成功</translation>
    </message>
    <message>
        <source>PTZ unlock succeed</source>
        <translation>云台解锁成功</translation>
    </message>
    <message>
        <source>PTZ lock failed</source>
        <translation>云台锁定失败</translation>
    </message>
    <message>
        <source>PTZ unlock failed</source>
        <translation>云台解锁失败</translation>
    </message>
    <message>
        <source>Reason: DMS offline.</source>
        <translation>原因：设备管理服务器离线。</translation>
    </message>
    <message>
        <source>Reason: PTZ is locked by %1.</source>
        <translation>原因：云台已被%1锁定。</translation>
    </message>
    <message>
        <source>Reason: </source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>PTZ is locked by user: </source>
        <translation>云台已被用户锁定：</translation>
    </message>
    <message>
        <source>channels:</source>
        <translation>通道：</translation>
    </message>
    <message>
        <source>ptz</source>
        <translation>云台</translation>
    </message>
    <message>
        <source>locked by user %1</source>
        <translation>已被用户%1锁定</translation>
    </message>
    <message>
        <source>Locate PrePoint failed</source>
        <translation>调用预置点失败</translation>
    </message>
    <message>
        <source>Add PrePoint failed</source>
        <translation>添加预置点失败</translation>
    </message>
    <message>
        <source>Delete PrePoint failed</source>
        <translation>删除预置点失败</translation>
    </message>
    <message>
        <source>CMS visit DB failed!</source>
        <translation>中心服务器访问数据库失败！</translation>
    </message>
    <message>
        <source>Close Ptz Menu</source>
        <translation>关闭云台菜单</translation>
    </message>
    <message>
        <source>Ptz Move Menu Up</source>
        <translation>云台菜单上移</translation>
    </message>
    <message>
        <source>Ptz Move Menu Down</source>
        <translation>云台菜单下移</translation>
    </message>
    <message>
        <source>Ptz Move Menu Left</source>
        <translation>云台菜单左移</translation>
    </message>
    <message>
        <source>Ptz Move Menu Right</source>
        <translation>云台菜单右移</translation>
    </message>
    <message>
        <source>Ptz Open Menu Item</source>
        <translation>云台打开菜单项</translation>
    </message>
    <message>
        <source>Ptz Open Menu</source>
        <translation>云台打开菜单</translation>
    </message>
    <message>
        <source>Open Ptz Menu</source>
        <translation>打开云台菜单</translation>
    </message>
    <message>
        <source>Ptz Close Menu</source>
        <translation>云台关闭菜单</translation>
    </message>
</context>
<context>
    <name>QPreSetPosDlg</name>
    <message>
        <source>预置点设置</source>
        <translation>预置点设置</translation>
    </message>
    <message>
        <source>PrePoint Set</source>
        <translation>预置点设置</translation>
    </message>
    <message>
        <source>num</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QPresetposTabwndDlg</name>
    <message>
        <source>Form</source>
        <translation>预置点</translation>
    </message>
    <message>
        <source>locate</source>
        <translation>调用</translation>
    </message>
    <message>
        <source>add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>QPtzCtrl</name>
    <message>
        <source>QPtzCtrl</source>
        <translation>云台控制</translation>
    </message>
    <message>
        <source>more fun</source>
        <translation>更多功能</translation>
    </message>
    <message>
        <source>step</source>
        <translation>步长</translation>
    </message>
    <message>
        <source>ptzMenu</source>
        <translation>云台菜单</translation>
    </message>
    <message>
        <source>AssistOne</source>
        <translation>辅助点</translation>
    </message>
    <message>
        <source>AssistTwo</source>
        <translation>辅助点二</translation>
    </message>
    <message>
        <source>Infrared</source>
        <translation>红外</translation>
    </message>
    <message>
        <source>set</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>excute</source>
        <translation>执行</translation>
    </message>
</context>
<context>
    <name>QPtzMenuDlg</name>
    <message>
        <source>QPtzMenuDlg</source>
        <translation>云台菜单</translation>
    </message>
    <message>
        <source>menu</source>
        <translation>云台菜单</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>openmenu</source>
        <translation>打开菜单</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
