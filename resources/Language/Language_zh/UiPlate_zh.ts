<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QANPRForEntrance</name>
    <message>
        <source>QANPRForEntrance</source>
        <translation>出入口车辆</translation>
    </message>
</context>
<context>
    <name>QANPRMonitorCtrl</name>
    <message>
        <source>STR_CHNL_REMOVED</source>
        <translation>通道已删除</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>%1 Km/h</source>
        <translation>%1 千米/时</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>white</source>
        <translation>白色</translation>
    </message>
    <message>
        <source>black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <source>red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>gray</source>
        <translation>灰色</translation>
    </message>
    <message>
        <source>green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>青色</translation>
    </message>
    <message>
        <source>pink</source>
        <translation>粉色</translation>
    </message>
    <message>
        <source>brown</source>
        <translation>棕色</translation>
    </message>
    <message>
        <source>other</source>
        <translation>其他</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Show IVSDev</source>
        <translation>显示智能设备</translation>
    </message>
    <message>
        <source>Show IVSChnl</source>
        <translation>显示智能通道</translation>
    </message>
    <message>
        <source>Close Bay</source>
        <translation>关闭卡口</translation>
    </message>
    <message>
        <source>Open little Map</source>
        <translation>打开小地图</translation>
    </message>
    <message>
        <source>Go to EMap</source>
        <translation>转到电子地图</translation>
    </message>
    <message>
        <source>Open all bays</source>
        <translation>打开所有卡口</translation>
    </message>
    <message>
        <source>Close all bays</source>
        <translation>关闭所有卡口</translation>
    </message>
    <message>
        <source>PlateNum</source>
        <translation>车牌号</translation>
    </message>
    <message>
        <source>CarOwner</source>
        <translation>车主</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>电话</translation>
    </message>
    <message>
        <source>CarType</source>
        <translation>车辆类型</translation>
    </message>
    <message>
        <source>CapTime</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>No Right</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>   SN</source>
        <translation>   序号</translation>
    </message>
    <message>
        <source>SnapTime</source>
        <translation>抓拍时间</translation>
    </message>
    <message>
        <source>SnapAddress</source>
        <translation>抓拍地点</translation>
    </message>
    <message>
        <source>CarNumber</source>
        <translation>车牌号码</translation>
    </message>
    <message>
        <source>CarPlateColor</source>
        <translation>车牌颜色</translation>
    </message>
    <message>
        <source>Car Color</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>CarSpeed(Km/h)</source>
        <translation>车速(千米/时)</translation>
    </message>
    <message>
        <source>PeccancyType</source>
        <translation>违章类型</translation>
    </message>
    <message>
        <source>AscriptionOfCar</source>
        <translation>车辆归属地</translation>
    </message>
    <message>
        <source>CarBrand</source>
        <translation>车辆品牌</translation>
    </message>
    <message>
        <source>LimitSpeed</source>
        <translation>限速</translation>
    </message>
    <message>
        <source>Unrecognized</source>
        <translation>未识别</translation>
    </message>
    <message>
        <source>The rule setting program is not installed!</source>
        <translation>未安装规则设置程序！</translation>
    </message>
    <message>
        <source>,</source>
        <translation>，</translation>
    </message>
    <message>
        <source>Close bay</source>
        <translation>关闭卡口</translation>
    </message>
    <message>
        <source>Close ALL bays</source>
        <translation>关闭所有卡口</translation>
    </message>
    <message>
        <source>save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Exit full screen</source>
        <translation>退出全屏</translation>
    </message>
    <message>
        <source>VideoShare</source>
        <translation>视频共享</translation>
    </message>
    <message>
        <source>VideoShareCurrent</source>
        <translation>共享当前视频</translation>
    </message>
    <message>
        <source>VideoShareAll</source>
        <translation>共享全部视频</translation>
    </message>
    <message>
        <source> already opened!</source>
        <translation>已经打开！</translation>
    </message>
    <message>
        <source>Requesting ...</source>
        <translation>正在请求...</translation>
    </message>
    <message>
        <source>login PCS failed</source>
        <translation>登录图片服务器失败</translation>
    </message>
    <message>
        <source>Request failed</source>
        <translation>请求失败</translation>
    </message>
    <message>
        <source>device offline</source>
        <translation>设备离线</translation>
    </message>
    <message>
        <source>no rights</source>
        <translation>无权限</translation>
    </message>
    <message>
        <source>unknow device</source>
        <translation>未知设备</translation>
    </message>
    <message>
        <source>unknow channel</source>
        <translation>未知通道</translation>
    </message>
    <message>
        <source>rtsp connect failed</source>
        <translation>RTSP连接失败</translation>
    </message>
    <message>
        <source>rtp listen failed</source>
        <translation>RTP监听失败</translation>
    </message>
    <message>
        <source>rtp connect failed</source>
        <translation>RTP连接失败</translation>
    </message>
    <message>
        <source>RTSP connection break off!</source>
        <translation>RTSP连接已断开！</translation>
    </message>
    <message>
        <source>Device has been removed</source>
        <translation>设备已被删除</translation>
    </message>
    <message>
        <source>bay device off line!</source>
        <translation>卡口设备离线！</translation>
    </message>
    <message>
        <source>Failed to save picture!please select a wnd.</source>
        <translation>保存图片失败！请选择一个窗口。</translation>
    </message>
    <message>
        <source>Failed to save picture!</source>
        <translation>保存图片失败！</translation>
    </message>
    <message>
        <source>Failed to save picture, directory created failed!</source>
        <translation>保存图片失败，创建目录失败！</translation>
    </message>
    <message>
        <source>Success to save picture!</source>
        <translation>保存图片成功！</translation>
    </message>
    <message>
        <source>Failed to Share video!</source>
        <translation>视频共享失败！</translation>
    </message>
    <message>
        <source>UnRecognition</source>
        <translation>未识别</translation>
    </message>
    <message>
        <source>Audi</source>
        <translation>奥迪</translation>
    </message>
    <message>
        <source>Honda</source>
        <translation>本田</translation>
    </message>
    <message>
        <source>Buick</source>
        <translation>别克</translation>
    </message>
    <message>
        <source>Volkswagen</source>
        <translation>大众</translation>
    </message>
    <message>
        <source>Toyota</source>
        <translation>丰田</translation>
    </message>
    <message>
        <source>BMW</source>
        <translation>宝马</translation>
    </message>
    <message>
        <source>Peugeot</source>
        <translation>标致</translation>
    </message>
    <message>
        <source>Ford</source>
        <translation>福特</translation>
    </message>
    <message>
        <source>Mazda</source>
        <translation>马自达</translation>
    </message>
    <message>
        <source>Nissan</source>
        <translation>日产</translation>
    </message>
    <message>
        <source>Hyundai</source>
        <translation>现代</translation>
    </message>
    <message>
        <source>Suzuki</source>
        <translation>铃木</translation>
    </message>
    <message>
        <source>Citroen</source>
        <translation>雪铁龙</translation>
    </message>
    <message>
        <source>Benz</source>
        <translation>奔驰</translation>
    </message>
    <message>
        <source>BYD</source>
        <translation>比亚迪</translation>
    </message>
    <message>
        <source>Geely</source>
        <translation>吉利</translation>
    </message>
    <message>
        <source>Lexus</source>
        <translation>雷克萨斯</translation>
    </message>
    <message>
        <source>Chevrolet</source>
        <translation>雪佛兰</translation>
    </message>
    <message>
        <source>Chery</source>
        <translation>奇瑞</translation>
    </message>
    <message>
        <source>Kia</source>
        <translation>起亚</translation>
    </message>
    <message>
        <source>Charade</source>
        <translation>夏利</translation>
    </message>
    <message>
        <source>DF</source>
        <translation>东风</translation>
    </message>
    <message>
        <source>Naveco</source>
        <translation>南京依维柯</translation>
    </message>
    <message>
        <source>SGMW</source>
        <translation>上汽通用五菱</translation>
    </message>
    <message>
        <source>Jinbei</source>
        <translation>金杯</translation>
    </message>
    <message>
        <source>Cross red light</source>
        <translation>闯红灯</translation>
    </message>
    <message>
        <source>Incorrect road</source>
        <translation>不按车道行驶</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>压线</translation>
    </message>
    <message>
        <source>Over upper speed </source>
        <translation>超速</translation>
    </message>
    <message>
        <source>Converse run</source>
        <translation>逆行</translation>
    </message>
    <message>
        <source>Not driver road</source>
        <translation>机动车走非机动车道</translation>
    </message>
    <message>
        <source>Over lower speed</source>
        <translation>低于最低限速</translation>
    </message>
    <message>
        <source>Survey</source>
        <translation>卡口抓拍</translation>
    </message>
    <message>
        <source>Turn left</source>
        <translation>左转</translation>
    </message>
    <message>
        <source>Turn right</source>
        <translation>右转</translation>
    </message>
    <message>
        <source>Turn back</source>
        <translation>掉头</translation>
    </message>
    <message>
        <source>Parking</source>
        <translation>违章停车</translation>
    </message>
    <message>
        <source>Cross lane</source>
        <translation>违章变道</translation>
    </message>
    <message>
        <source>Over yellow line</source>
        <translation>压黄线</translation>
    </message>
    <message>
        <source>Traffic jam</source>
        <translation>交通拥堵</translation>
    </message>
    <message>
        <source>Traffic stay</source>
        <translation>交通滞留</translation>
    </message>
    <message>
        <source>Yellow plate in lane</source>
        <translation>黄牌车占道</translation>
    </message>
    <message>
        <source>vehicle in route</source>
        <translation>机动车占用专用道</translation>
    </message>
    <message>
        <source>Manual snap</source>
        <translation>手动抓拍</translation>
    </message>
    <message>
        <source>Vehicle In Bus Route</source>
        <translation>占用公交车道</translation>
    </message>
    <message>
        <source>Backing</source>
        <translation>倒车</translation>
    </message>
    <message>
        <source>Run Yellow Light</source>
        <translation>闯黄灯</translation>
    </message>
    <message>
        <source>Parking Space Parking</source>
        <translation>车位有车</translation>
    </message>
    <message>
        <source>Parking Space No Parking</source>
        <translation>车位无车</translation>
    </message>
    <message>
        <source>CoveringPlate</source>
        <translation>遮挡号牌</translation>
    </message>
    <message>
        <source>Parking On Yellow Box</source>
        <translation>黄网格内停车</translation>
    </message>
    <message>
        <source>Throw</source>
        <translation>抛洒物</translation>
    </message>
    <message>
        <source>Pedestrain</source>
        <translation>行人</translation>
    </message>
</context>
<context>
    <name>Wyn::QANPRForEntrance</name>
    <message>
        <source>ChnlNo</source>
        <translation>通道号</translation>
    </message>
    <message>
        <source>CarColor</source>
        <translation>车身颜色</translation>
    </message>
    <message>
        <source>CarDirect</source>
        <translation>行驶方向</translation>
    </message>
    <message>
        <source>Url</source>
        <translation>地址</translation>
    </message>
</context>
<context>
    <name>Wyn::QANPRMonitorCtrl</name>
    <message>
        <source>full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>QANPRMonitorCtrl</source>
        <translation>卡口监控</translation>
    </message>
    <message>
        <source>UnRefresh</source>
        <translation>停止刷新</translation>
    </message>
    <message>
        <source>StartRefresh</source>
        <translation>开始刷新</translation>
    </message>
    <message>
        <source>Device Tree of ANPR created failed!</source>
        <translation>创建卡口设备树失败！</translation>
    </message>
    <message>
        <source>device offline</source>
        <translation>设备离线</translation>
    </message>
</context>
<context>
    <name>Wyn::QMiniAnprMonitorWnd</name>
    <message>
        <source>QMiniAnprMonitorWnd</source>
        <translation>卡口监控小窗口</translation>
    </message>
    <message>
        <source>AnprMonitorWnd    </source>
        <translation>卡口监控窗口    </translation>
    </message>
</context>
<context>
    <name>Wyn::QPicPlayWnd</name>
    <message>
        <source>QPicPlayWnd</source>
        <translation>图片播放</translation>
    </message>
    <message>
        <source>Smartwnd not find!!</source>
        <translation>找不到播放窗口！！</translation>
    </message>
    <message>
        <source>Please select a window!</source>
        <translation>请选择一个窗口！</translation>
    </message>
    <message>
        <source>Open device Failed</source>
        <translation>打开设备失败</translation>
    </message>
    <message>
        <source>BayPic</source>
        <translation>卡口图片</translation>
    </message>
</context>
<context>
    <name>Wyn::QPicViewWnd</name>
    <message>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>地址：</translation>
    </message>
    <message>
        <source>Plate Number:</source>
        <translation>车牌号码：</translation>
    </message>
    <message>
        <source>Plate Color:</source>
        <translation>车牌颜色：</translation>
    </message>
    <message>
        <source>Car Color:</source>
        <translation>车身颜色：</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>车速：</translation>
    </message>
    <message>
        <source>Region:</source>
        <translation>区域：</translation>
    </message>
    <message>
        <source>Car Brand:</source>
        <translation>车辆品牌：</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>限速：</translation>
    </message>
    <message>
        <source>Peccancy Type:</source>
        <translation>违章类型：</translation>
    </message>
    <message>
        <source>Picture View </source>
        <translation>图片查看 </translation>
    </message>
    <message>
        <source>FindCarInfo</source>
        <translation>查找车辆信息</translation>
    </message>
    <message>
        <source>please input carnum!</source>
        <translation>请输入车牌号！</translation>
    </message>
</context>
</TS>
