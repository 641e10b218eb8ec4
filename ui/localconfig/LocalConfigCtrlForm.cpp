#include "ui/localconfig/LocalConfigCtrlForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/common/QSliderXUnderLine.h"

namespace Wyn {

namespace {

const char kSheet[] =
    "QComboBox{min-height:23px;max-height:23px;color:white;background:#161B22;border:none;"
    "padding-left:4px;}"
    "QComboBox::drop-down{width:18px;border:none;}"
    "QComboBox:disabled{color:rgba(186,186,186,60);}"
    "QComboBox QAbstractItemView{background:white;color:black;border:1px solid #AFB7C6;}"
    "#wgtActionBtn QPushButton{padding:0px;}"
    "#wgtLeftAndRight{border:1px solid #AEB6C5;border-radius:6px;}"
    "#wgtLeft{background:#C5CAD3;}"
    "#wgtHorzSpacer{background:#C5CAD3;border-right:1px solid #AEB6C5;"
    "border-bottom-left-radius:6px;}"
    "#wgtLeft QRadioButton{padding-left:18px;font-size:13px;border-bottom:1px solid #AEB6C5;"
    "border-right:1px solid #AEB6C5;}"
    "#wgtLeft QRadioButton:hover,#wgtLeft QRadioButton:checked{color:white;background:#2D3643;}"
    "#wgtLeft QRadioButton::indicator{width:22px;height:22px;}"
    "#wgtLeft QRadioButton#btnSetBasic::indicator{image:url(skin/theme/QLocalConfigCtrl/page_basic_n.svg);}"
    "#wgtLeft QRadioButton#btnSetBasic::indicator:hover,#wgtLeft QRadioButton#btnSetBasic::indicator:checked{"
    "image:url(skin/theme/QLocalConfigCtrl/page_basic_on.svg);}"
    "#wgtLeft QRadioButton#btnSetVideo::indicator{image:url(skin/theme/QLocalConfigCtrl/page_video_n.svg);}"
    "#wgtLeft QRadioButton#btnSetVideo::indicator:hover,#wgtLeft QRadioButton#btnSetVideo::indicator:checked{"
    "image:url(skin/theme/QLocalConfigCtrl/page_video_on.svg);}"
    "#wgtLeft QRadioButton#btnSetPlayback::indicator{image:url(skin/theme/QLocalConfigCtrl/page_playback_n.svg);}"
    "#wgtLeft QRadioButton#btnSetPlayback::indicator:hover,#wgtLeft QRadioButton#btnSetPlayback::indicator:checked{"
    "image:url(skin/theme/QLocalConfigCtrl/page_playback_on.svg);}"
    "#wgtLeft QRadioButton#btnSetCapture::indicator{image:url(skin/theme/QLocalConfigCtrl/page_capture_n.svg);}"
    "#wgtLeft QRadioButton#btnSetCapture::indicator:hover,#wgtLeft QRadioButton#btnSetCapture::indicator:checked{"
    "image:url(skin/theme/QLocalConfigCtrl/page_capture_on.svg);}"
    "#wgtLeft QRadioButton#btnSetRecord::indicator{image:url(skin/theme/QLocalConfigCtrl/page_record_n.svg);}"
    "#wgtLeft QRadioButton#btnSetRecord::indicator:hover,#wgtLeft QRadioButton#btnSetRecord::indicator:checked{"
    "image:url(skin/theme/QLocalConfigCtrl/page_record_on.svg);}"
    "#wgtLeft QRadioButton#btnSetVersion::indicator{image:url(skin/theme/QLocalConfigCtrl/page_version_n.svg);}"
    "#wgtLeft QRadioButton#btnSetVersion::indicator:hover,#wgtLeft QRadioButton#btnSetVersion::indicator:checked{"
    "image:url(skin/theme/QLocalConfigCtrl/page_version_on.svg);}"
    "#wgtLeft QRadioButton#btnSetUntitled::indicator{image:url(skin/theme/QLocalConfigCtrl/page_basic_n.svg);}"
    "#wgtLeft QRadioButton#btnSetUntitled::indicator:hover,#wgtLeft QRadioButton#btnSetUntitled::indicator:checked{"
    "image:url(skin/theme/QLocalConfigCtrl/page_basic_on.svg);}";

QString T(const char* text)
{
    return QCoreApplication::translate("LocalConfigCtrl", text);
}

template <class W>
W* Make(QWidget* parent, const char* name)
{
    W* w = new W(parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

template <class W>
W* Make(QWidget* parent, const char* name, const char* text)
{
    W* w = Make<W>(parent, name);
    w->setText(T(text));
    return w;
}

// A page of rows, from the top.
struct Rows {
    QWidget* page;
    QVBoxLayout* box;
    explicit Rows(QWidget* p) : page(p), box(new QVBoxLayout(p))
    {
        box->setContentsMargins(30, 30, 20, 20);
        box->setSpacing(12);
    }
    // A row container (named or not) with its widgets side by side.
    QWidget* Row(const char* name, std::initializer_list<QWidget*> widgets)
    {
        QWidget* row = new QWidget(page);
        if (name)
            row->setObjectName(QLatin1String(name));
        auto* h = new QHBoxLayout(row);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        for (QWidget* w : widgets) {
            w->setParent(row);
            h->addWidget(w);
        }
        h->addStretch(1);
        box->addWidget(row);
        return row;
    }
    void End() { box->addStretch(1); }
};

QLabel* Opener(QWidget* parent, const char* name, const char* text)
{
    QLabel* l = Make<QLabel>(parent, name, text);
    l->setFixedWidth(192);
    return l;
}

QLineEdit* Field(QWidget* parent, const char* name, int width = 120)
{
    QLineEdit* e = Make<QLineEdit>(parent, name);
    e->setFixedSize(width, 23);
    return e;
}

QCheckBox* Check(QWidget* parent, const char* name, const char* text)
{
    QCheckBox* c = Make<QCheckBox>(parent, name, text);
    c->setFixedHeight(23);
    return c;
}

QComboBox* Combo(QWidget* parent, const char* name, int width = 178)
{
    QComboBox* c = Make<QComboBox>(parent, name);
    c->setFixedSize(width, 23);
    return c;
}

} // namespace

void LocalConfigCtrlForm::setupUi(QWidget* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("LocalConfigCtrl"));
    page->resize(972, 750);
    page->setStyleSheet(QLatin1String(kSheet));
    page->setWindowTitle(QCoreApplication::translate("LocalConfigCtrl", "LocalConfigCtrl"));

    auto* outer = new QVBoxLayout(page);
    outer->setSpacing(20);
    outer->setContentsMargins(21, 30, 21, 20);
    wgtLeftAndRight = Make<QWidget>(page, "wgtLeftAndRight");
    wgtLeftAndRight->setAttribute(Qt::WA_StyledBackground);
    wgtLeftAndRight->setMinimumSize(720, 530);
    outer->addWidget(wgtLeftAndRight, 1);
    wgtActionBtn = Make<QWidget>(page, "wgtActionBtn");
    outer->addWidget(wgtActionBtn);
    auto* actions = new QHBoxLayout(wgtActionBtn);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->addStretch(1);
    saveBtn = Make<QPushButton>(wgtActionBtn, "saveBtn", QT_TRANSLATE_NOOP("LocalConfigCtrl", "save"));
    resumeBtn = Make<QPushButton>(wgtActionBtn, "resumeBtn", QT_TRANSLATE_NOOP("LocalConfigCtrl", "back default"));
    for (QPushButton* b : {saveBtn, resumeBtn}) {
        b->setFixedSize(88, 23);
        actions->addWidget(b);
    }

    auto* sides = new QHBoxLayout(wgtLeftAndRight);
    sides->setContentsMargins(1, 1, 1, 1);
    sides->setSpacing(0);
    wgtLeft = Make<QWidget>(wgtLeftAndRight, "wgtLeft");
    wgtLeft->setAttribute(Qt::WA_StyledBackground);
    wgtLeft->setFixedWidth(161);
    sides->addWidget(wgtLeft);
    wgtRight = Make<QWidget>(wgtLeftAndRight, "wgtRight");
    sides->addWidget(wgtRight, 1);
    auto* left = new QVBoxLayout(wgtLeft);
    left->setContentsMargins(0, 0, 0, 0);
    left->setSpacing(0);
    struct Btn {
        QRadioButton** button;
        const char* name;
        const char* text;
    } buttons[] = {{&btnSetBasic, "btnSetBasic", QT_TRANSLATE_NOOP("LocalConfigCtrl", "Basic")},
                   {&btnSetVideo, "btnSetVideo", QT_TRANSLATE_NOOP("LocalConfigCtrl", "Video")},
                   {&btnSetPlayback, "btnSetPlayback", QT_TRANSLATE_NOOP("LocalConfigCtrl", "Playback")},
                   {&btnSetCapture, "btnSetCapture", QT_TRANSLATE_NOOP("LocalConfigCtrl", "Capture")},
                   {&btnSetRecord, "btnSetRecord", QT_TRANSLATE_NOOP("LocalConfigCtrl", "Record")},
                   {&btnSetVersion, "btnSetVersion", QT_TRANSLATE_NOOP("LocalConfigCtrl", "Version")},
                   {&btnSetUntitled, "btnSetUntitled", QT_TRANSLATE_NOOP("LocalConfigCtrl", "Untitled")}};
    for (Btn& b : buttons) {
        *b.button = Make<QRadioButton>(wgtLeft, b.name, b.text);
        (*b.button)->setFixedSize(161, 50);
        left->addWidget(*b.button);
    }
    wgtHorzSpacer = Make<QWidget>(wgtLeft, "wgtHorzSpacer");
    wgtHorzSpacer->setAttribute(Qt::WA_StyledBackground);
    left->addWidget(wgtHorzSpacer, 1);
    auto* right = new QVBoxLayout(wgtRight);
    right->setContentsMargins(0, 0, 0, 0);
    stkwgtSetPgs = Make<QStackedWidget>(wgtRight, "stkwgtSetPgs");
    right->addWidget(stkwgtSetPgs);
    QWidget** pages[] = {&pgBasic, &pgVideo, &pgPlayback, &pgCapture, &pgRecord, &pgVersion, &pgUntitled};
    const char* pageNames[] = {"pgBasic", "pgVideo", "pgPlayback", "pgCapture", "pgRecord", "pgVersion", "pgUntitled"};
    for (int i = 0; i < 7; ++i) {
        *pages[i] = Make<QWidget>(stkwgtSetPgs, pageNames[i]);
        stkwgtSetPgs->addWidget(*pages[i]);
    }

    // Basic
    Rows basic(pgBasic);
    splitLabel = Opener(pgBasic, "splitLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "Launch Frame"));
    split1Label = Make<QLabel>(pgBasic, "split1Label", QT_TRANSLATE_NOOP("LocalConfigCtrl", "single frame"));
    splitSlider = Make<QSliderXUnderLine>(pgBasic, "splitSlider");
    splitSlider->setOrientation(Qt::Horizontal);
    splitSlider->setFixedSize(215, 25);
    split36Label = Make<QLabel>(pgBasic, "split36Label", QT_TRANSLATE_NOOP("LocalConfigCtrl", "36 frames"));
    label =
        Make<QLabel>(pgBasic, "label", QT_TRANSLATE_NOOP("LocalConfigCtrl", "(The config take effect after restart)"));
    basic.Row(nullptr, {splitLabel, split1Label, splitSlider, split36Label, label});
    alarmNumLabel = Opener(pgBasic, "alarmNumLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "records of alarm level"));
    alarmEdit = Field(pgBasic, "alarmEdit");
    alarmRangeLabel = Make<QLabel>(pgBasic, "alarmRangeLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "(1-1000rec)"));
    widget_s2 = basic.Row("widget_s2", {alarmNumLabel, alarmEdit, alarmRangeLabel});
    lblTimeSet = Opener(pgBasic, "lblTimeSet", QT_TRANSLATE_NOOP("LocalConfigCtrl", "Time Set"));
    cmbTimeSet = Combo(pgBasic, "cmbTimeSet", 120);
    wgtTimeset = basic.Row("wgtTimeset", {lblTimeSet, cmbTimeSet});
    NKBEnableChkBox = Check(pgBasic, "NKBEnableChkBox", QT_TRANSLATE_NOOP("LocalConfigCtrl", "enable nkb"));
    NKBEnableChkBox->setFixedWidth(192);
    lblNKBComSet = Make<QLabel>(pgBasic, "lblNKBComSet", QT_TRANSLATE_NOOP("LocalConfigCtrl", "Serial Port"));
    cmbNKBCom = Combo(pgBasic, "cmbNKBCom", 100);
    NKBComLabel =
        Make<QLabel>(pgBasic, "NKBComLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "(Serial port for keyborad)"));
    wgtNKBSet = basic.Row("wgtNKBSet", {NKBEnableChkBox, lblNKBComSet, cmbNKBCom, NKBComLabel});
    alarmFloatChkBox = Check(pgBasic, "alarmFloatChkBox", QT_TRANSLATE_NOOP("LocalConfigCtrl", "show alarm suspend"));
    wgtAlarmFloat = basic.Row("wgtAlarmFloat", {alarmFloatChkBox});
    timeChkBox = Check(pgBasic, "timeChkBox", QT_TRANSLATE_NOOP("LocalConfigCtrl", "aline net time"));
    basic.Row(nullptr, {timeChkBox});
    ptzBtnShowCheckbox = Check(pgBasic, "ptzBtnShowCheckbox", QT_TRANSLATE_NOOP("LocalConfigCtrl", "show ptz btns"));
    basic.Row(nullptr, {ptzBtnShowCheckbox});
    chkboxShowDepWithoutDev =
        Check(pgBasic, "chkboxShowDepWithoutDev", QT_TRANSLATE_NOOP("LocalConfigCtrl", "show dep without dev"));
    basic.Row(nullptr, {chkboxShowDepWithoutDev});
    autologinChkBox = Check(pgBasic, "autologinChkBox", QT_TRANSLATE_NOOP("LocalConfigCtrl", "auto login"));
    autoLoginWidget = basic.Row("autoLoginWidget", {autologinChkBox});
    showTaskLfChkBox =
        Check(pgBasic, "showTaskLfChkBox", QT_TRANSLATE_NOOP("LocalConfigCtrl", "stop at last frame in task"));
    wgtShowTaskLf = basic.Row("wgtShowTaskLf", {showTaskLfChkBox});
    adjustTalkChkBox =
        Check(pgBasic, "adjustTalkChkBox", QT_TRANSLATE_NOOP("LocalConfigCtrl", "auto fit talk parameter"));
    basic.Row(nullptr, {adjustTalkChkBox});
    startTaskChkBox =
        Check(pgBasic, "startTaskChkBox", QT_TRANSLATE_NOOP("LocalConfigCtrl", "start last task after login"));
    wgtStartTaskChk = basic.Row("wgtStartTaskChk", {startTaskChkBox});
    autoRunChkBox = Check(pgBasic, "autoRunChkBox", QT_TRANSLATE_NOOP("LocalConfigCtrl", "auto run"));
    autoRunWidget = basic.Row("autoRunWidget", {autoRunChkBox});
    chkboxStateOfflineSound =
        Check(pgBasic, "chkboxStateOfflineSound", QT_TRANSLATE_NOOP("LocalConfigCtrl", "Open State Offline Sound"));
    basic.Row(nullptr, {chkboxStateOfflineSound});
    label_3 = Opener(pgBasic, "label_3", QT_TRANSLATE_NOOP("LocalConfigCtrl", "Sound loop times:"));
    stateOffTimesEdit = Field(pgBasic, "stateOffTimesEdit");
    wgtStateAlarm = basic.Row("wgtStateAlarm", {label_3, stateOffTimesEdit});
    basic.End();

    // Video
    Rows video(pgVideo);
    connTypeLabel = Opener(pgVideo, "connTypeLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "connect type"));
    connTypeComboBox = Combo(pgVideo, "connTypeComboBox");
    unitcastRdoBtn = Make<QRadioButton>(pgVideo, "unitcastRdoBtn", QT_TRANSLATE_NOOP("LocalConfigCtrl", "unit cast"));
    multicastRdoBtn =
        Make<QRadioButton>(pgVideo, "multicastRdoBtn", QT_TRANSLATE_NOOP("LocalConfigCtrl", "multi cast"));
    video.Row(nullptr, {connTypeLabel, connTypeComboBox, unitcastRdoBtn, multicastRdoBtn});
    streamLabel = Opener(pgVideo, "streamLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "stream type"));
    streamComboBox = Combo(pgVideo, "streamComboBox");
    defStreamRdoBtn =
        Make<QRadioButton>(pgVideo, "defStreamRdoBtn", QT_TRANSLATE_NOOP("LocalConfigCtrl", "default stream"));
    adaptRdoBtn = Make<QRadioButton>(pgVideo, "adaptRdoBtn",
                                     QT_TRANSLATE_NOOP("LocalConfigCtrl", "auto fit stream type by window size"));
    video.Row(nullptr, {streamLabel, streamComboBox, defStreamRdoBtn, adaptRdoBtn});
    playmodelabel = Opener(pgVideo, "playmodelabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "play mode"));
    playmodeComboBox = Combo(pgVideo, "playmodeComboBox");
    video.Row(nullptr, {playmodelabel, playmodeComboBox});
    videoCushionLabel =
        Opener(pgVideo, "videoCushionLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "times of video cache"));
    videoCushionEdit = Field(pgVideo, "videoCushionEdit", 178);
    videoLabel = Make<QLabel>(pgVideo, "videoLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "(min-maxms)"));
    video.Row(nullptr, {videoCushionLabel, videoCushionEdit, videoLabel});
    label_6 = Opener(pgVideo, "label_6", QT_TRANSLATE_NOOP("LocalConfigCtrl", "Statup privew type"));
    m_cbStartupType = Combo(pgVideo, "m_cbStartupType");
    video.Row(nullptr, {label_6, m_cbStartupType});
    chkboxDblk2ChangeStream =
        Check(pgVideo, "chkboxDblk2ChangeStream",
              QT_TRANSLATE_NOOP("LocalConfigCtrl", "double click video wnd to single and exchange to main stream"));
    video.Row(nullptr, {chkboxDblk2ChangeStream});
    errorInfoChkBox = Check(pgVideo, "errorInfoChkBox", QT_TRANSLATE_NOOP("LocalConfigCtrl", "show error info"));
    video.Row(nullptr, {errorInfoChkBox});
    streamInfoChkBox = Check(pgVideo, "streamInfoChkBox", QT_TRANSLATE_NOOP("LocalConfigCtrl", "show video info"));
    video.Row(nullptr, {streamInfoChkBox});
    video.End();

    // Playback
    Rows playback(pgPlayback);
    playbackChkBox = Check(pgPlayback, "playbackChkBox", QT_TRANSLATE_NOOP("LocalConfigCtrl", "enable real playback"));
    playback.Row(nullptr, {playbackChkBox});
    openPlaybackLable =
        Opener(pgPlayback, "openPlaybackLable", QT_TRANSLATE_NOOP("LocalConfigCtrl", "open real playback"));
    playbackTimeEdit = Field(pgPlayback, "playbackTimeEdit");
    playbackRangeLable =
        Make<QLabel>(pgPlayback, "playbackRangeLable", QT_TRANSLATE_NOOP("LocalConfigCtrl", "(15-60s)"));
    playback.Row(nullptr, {openPlaybackLable, playbackTimeEdit, playbackRangeLable});
    playBackPreView =
        Check(pgPlayback, "playBackPreView", QT_TRANSLATE_NOOP("LocalConfigCtrl", "enable playback preview"));
    playback.Row(nullptr, {playBackPreView});
    enableLargePicAdjustment = Check(pgPlayback, "enableLargePicAdjustment",
                                     QT_TRANSLATE_NOOP("LocalConfigCtrl", "Enable large pic adjustment"));
    playback.Row(nullptr, {enableLargePicAdjustment});
    playback.End();

    // Capture
    Rows capture(pgCapture);
    silencePicChkBox = Check(pgCapture, "silencePicChkBox", QT_TRANSLATE_NOOP("LocalConfigCtrl", "capture silent"));
    capture.Row(nullptr, {silencePicChkBox});
    picFormatLabel =
        Opener(pgCapture, "picFormatLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "format of save capture"));
    picFormatComboBox = Combo(pgCapture, "picFormatComboBox", 120);
    capture.Row(nullptr, {picFormatLabel, picFormatComboBox});
    picNumLabel = Opener(pgCapture, "picNumLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "count of capture cont"));
    picNumEdit = Field(pgCapture, "picNumEdit");
    picNumRgLabel = Make<QLabel>(pgCapture, "picNumRgLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "(2-10cap)"));
    capture.Row(nullptr, {picNumLabel, picNumEdit, picNumRgLabel});
    picTmLabel = Opener(pgCapture, "picTmLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "interval of capture cont"));
    picTmEdit = Field(pgCapture, "picTmEdit");
    picTmRgLabel = Make<QLabel>(pgCapture, "picTmRgLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "(not less 1s)"));
    capture.Row(nullptr, {picTmLabel, picTmEdit, picTmRgLabel});
    picPathLabel = Opener(pgCapture, "picPathLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "path of save capture"));
    picPathEdit = Field(pgCapture, "picPathEdit", 371);
    picPathEdit->setReadOnly(true);
    picPathEdit->setDragEnabled(false);
    picPathBtn = Make<QPushButton>(pgCapture, "picPathBtn", QT_TRANSLATE_NOOP("LocalConfigCtrl", "browse"));
    picPathBtn->setFixedSize(88, 23);
    capture.Row(nullptr, {picPathLabel, picPathEdit, picPathBtn});
    pftpLabel = Opener(pgCapture, "pftpLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "ftp server of pic"));
    pEditftp = Field(pgCapture, "pEditftp");
    pUseName = Make<QLabel>(pgCapture, "pUseName", QT_TRANSLATE_NOOP("LocalConfigCtrl", "account"));
    pEidtftpUsename = Field(pgCapture, "pEidtftpUsename");
    pwodLabel = Make<QLabel>(pgCapture, "pwodLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "password"));
    pEditftpPassword = Field(pgCapture, "pEditftpPassword");
    pEditftpPassword->setEchoMode(QLineEdit::Password);
    wgtFtpInfo =
        capture.Row("wgtFtpInfo", {pftpLabel, pEditftp, pUseName, pEidtftpUsename, pwodLabel, pEditftpPassword});
    capture.End();

    // Record
    Rows record(pgRecord);
    maxRecTmLabel = Opener(pgRecord, "maxRecTmLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "max record time"));
    maxRecTmEdit = Field(pgRecord, "maxRecTmEdit");
    maxRecTmRgLabel = Make<QLabel>(pgRecord, "maxRecTmRgLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "(1-30min)"));
    record.Row(nullptr, {maxRecTmLabel, maxRecTmEdit, maxRecTmRgLabel});
    maxRecSizeLabel =
        Opener(pgRecord, "maxRecSizeLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "max size of each record"));
    maxRecSizeEdit = Field(pgRecord, "maxRecSizeEdit");
    maxRecSizeRgLabel =
        Make<QLabel>(pgRecord, "maxRecSizeRgLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "(sizemin-sizemax)"));
    record.Row(nullptr, {maxRecSizeLabel, maxRecSizeEdit, maxRecSizeRgLabel});
    recPathLabel = Opener(pgRecord, "recPathLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "path of save record"));
    recPathEdit = Field(pgRecord, "recPathEdit", 371);
    recPathEdit->setReadOnly(true);
    recPathEdit->setDragEnabled(false);
    recPathBtn = Make<QPushButton>(pgRecord, "recPathBtn", QT_TRANSLATE_NOOP("LocalConfigCtrl", "browse"));
    recPathBtn->setFixedSize(88, 23);
    record.Row(nullptr, {recPathLabel, recPathEdit, recPathBtn});
    cardTmlabel = Opener(pgRecord, "cardTmlabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "relate rec time of bay"));
    cardTmEdit = Field(pgRecord, "cardTmEdit");
    cardTmRgLabel = Make<QLabel>(pgRecord, "cardTmRgLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "(longler than 10s)"));
    wgtCardTm = record.Row("wgtCardTm", {cardTmlabel, cardTmEdit, cardTmRgLabel});
    record.End();

    // Version: the version page joins this layout.
    auto* versionBox = new QVBoxLayout(pgVersion);
    versionBox->setContentsMargins(0, 30, 0, 0);

    // Untitled (SMS)
    Rows untitled(pgUntitled);
    btnStrech = Make<QPushButton>(pgUntitled, "btnStrech", "+");
    btnReduce = Make<QPushButton>(pgUntitled, "btnReduce", "-");
    untitled.Row(nullptr, {btnStrech, btnReduce});
    SMSGroBox = Make<QGroupBox>(pgUntitled, "SMSGroBox");
    SMSGroBox->setTitle(QCoreApplication::translate("LocalConfigCtrl", "sms modem setting"));
    auto* sms = new QVBoxLayout(SMSGroBox);
    auto smsRow = [&](std::initializer_list<QWidget*> widgets) {
        auto* h = new QHBoxLayout;
        for (QWidget* w : widgets)
            h->addWidget(w);
        h->addStretch(1);
        sms->addLayout(h);
    };
    SMSCofLabel = Opener(SMSGroBox, "SMSCofLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "sms modem SN"));
    SMSSNCofEdit = Field(SMSGroBox, "SMSSNCofEdit", 178);
    label_2 = Make<QLabel>(SMSGroBox, "label_2", QT_TRANSLATE_NOOP("LocalConfigCtrl", "(15 digits)"));
    smsRow({SMSCofLabel, SMSSNCofEdit, label_2});
    SMSComNoLabel = Opener(SMSGroBox, "SMSComNoLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "COM number"));
    SMSComNoEdit = Field(SMSGroBox, "SMSComNoEdit");
    smsRow({SMSComNoLabel, SMSComNoEdit});
    SMSComCofLabel = Opener(SMSGroBox, "SMSComCofLabel", QT_TRANSLATE_NOOP("LocalConfigCtrl", "COM property"));
    SMSComCofEdit = Field(SMSGroBox, "SMSComCofEdit", 178);
    smsRow({SMSComCofLabel, SMSComCofEdit});
    untitled.box->addWidget(SMSGroBox);
    untitled.End();

    stkwgtSetPgs->setCurrentIndex(3);
}

} // namespace Wyn
