#include "ui/AlarmScheme/QAlarmSchemeGlobalDlg.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExpValidator>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSound>
#include <QTextEdit>
#include <QTimeEdit>

#include "ui/AlarmScheme/IAlarmSchemeListProvider.h"
#include "ui/AlarmScheme/IConfigAlarmSchemeProvider.h"
#include "ui/AlarmScheme/SchemeLocalConfig.h"
#include "ui/AlarmScheme/SchemeTextRules.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"

namespace Wyn {

namespace {
const int kRowHeight = 26;
const int kRowsPerColumn = 5;

void FillLevels(QComboBox* combo)
{
    for (int i = 1; i <= 5; ++i)
        combo->addItem(QAlarmSchemeGlobalDlg::tr("Level%1").arg(i));
    combo->setCurrentIndex(0);
}

int Seconds(const QTime& t)
{
    return QTime(0, 0).secsTo(t);
}

// A row's time of day on today's date, to the second.
qint64 Today(const QTime& t)
{
    return QDateTime(QDate::currentDate(), QTime(t.hour(), t.minute(), t.second())).toSecsSinceEpoch();
}
} // namespace

QAlarmSchemeGlobalDlg::QAlarmSchemeGlobalDlg(QWidget* parent) : ISchemeGeneralPage(parent)
{
    BuildForm();
    resize(1007, 570);
    m_ctrlNoStartTime->setTime(QTime(0, 0, 0));
    m_ctrlNoEndTime->setTime(QTime(23, 59, 59));
    m_ctrlNoStartTime->setEnabled(false);
    m_ctrlNoEndTime->setEnabled(false);
    for (int r = 0; r < ROWS; ++r) {
        FillLevels(m_comboBoxLevel[r]);
        m_comboBoxLevel[r]->hide();
        for (QTimeEdit* e : {m_timeEditBegin[r], m_timeEditEnd[r]}) {
            e->setStyleSheet(QStringLiteral("QTimeEdit { background-color : rgb(92,101,118); color:white;}"));
            e->hide();
        }
        if (r < ROWS - 1) {
            m_btnAdd[r]->hide();
            m_btnDel[r]->hide();
            connect(m_btnAdd[r], &QPushButton::clicked, this, &QAlarmSchemeGlobalDlg::OnBnClickedBtnAdd);
            connect(m_btnDel[r], &QPushButton::clicked, this, &QAlarmSchemeGlobalDlg::OnBnClickedBtnDel);
        }
    }
    FillLevels(m_comboNoALevel);
    m_comboNoALevel->show();
    ShowRow(0, true);
    ShowSecondHeader(false);
    FillLevels(m_comboALevelOther);
    m_comboALevelOther->hide();
    m_editSchemeDsc->setAcceptRichText(false);

    connect(m_btnDivide, &QRadioButton::clicked, this, &QAlarmSchemeGlobalDlg::OnBnClickedRadioDivide);
    connect(m_btnNotDivide, &QRadioButton::clicked, this, &QAlarmSchemeGlobalDlg::OnBnClickedRadioNotDivide);
    connect(m_btnScan, &QPushButton::clicked, this, &QAlarmSchemeGlobalDlg::OnBnClickedBtnBrowser);
    connect(m_btnPlay, &QPushButton::clicked, this, &QAlarmSchemeGlobalDlg::OnBnClickedBtnPlaySound);
    connect(m_btnDefault, &QPushButton::clicked, this, &QAlarmSchemeGlobalDlg::OnBnClickedBtnDefault);
    connect(m_comboAlarmType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &QAlarmSchemeGlobalDlg::OnCurrentIndexChangedAlarmType);
    connect(m_editSoundPath, &QLineEdit::textChanged, this, &QAlarmSchemeGlobalDlg::OnTextEditedSoundPath);
    connect(m_cbxSoundLoop, &QCheckBox::stateChanged, this, &QAlarmSchemeGlobalDlg::OnLoopCheckChanged);
    connect(radioDefaultSound, &QRadioButton::clicked, this, &QAlarmSchemeGlobalDlg::OnDefaultSoundCheckChanged);
    connect(radioSoundSet, &QRadioButton::clicked, this, &QAlarmSchemeGlobalDlg::OnSoundCheckChanged);
    for (QCheckBox* c : {m_cbxSoundLoop, m_cbxAlarmFlash, m_cbxAutoShowPic})
        c->setChecked(false);

    m_LineEditSounLoopCount->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("(100|[1-9]\\d{0,1}|[1-9])")), m_LineEditSounLoopCount));
    m_LineEditSounLoopCount->setText(QStringLiteral("1"));
    m_LineEditSounLoopCount->setEnabled(false);
    radioDefaultSound->setChecked(true);
    QCommon::LoadSkin(this, QStringLiteral("QAlarmCtrl"));
    LoadLocalConfig(LocalConfigPath());
}

QAlarmSchemeGlobalDlg::~QAlarmSchemeGlobalDlg() = default;

void QAlarmSchemeGlobalDlg::BuildForm()
{
    setObjectName(QStringLiteral("QAlarmSchemeGlobalDlg"));
    setWindowTitle(tr("QAlarmSchemeGlobalDlg"));
    QFont f = font();
    f.setPointSize(9);
    setFont(f);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setObjectName(QStringLiteral("scrollArea"));
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setWidgetResizable(true);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
    content->setMinimumSize(970, 520);
    auto* grid = new QGridLayout(content);
    grid->setObjectName(QStringLiteral("gridLayout_2"));
    grid->setHorizontalSpacing(9);
    grid->setColumnStretch(0, 2);
    grid->setColumnStretch(1, 8);
    auto label = [&](const char* name, const QString& text, int row) {
        auto* l = new QLabel(text, content);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(Qt::AlignRight | Qt::AlignTop);
        grid->addWidget(l, row, 0);
    };
    label("m_label", tr("Scheme name"), 1);
    m_editSchemeName = new QLineEdit(content);
    m_editSchemeName->setObjectName(QStringLiteral("m_editSchemeName"));
    m_editSchemeName->setMinimumWidth(431);
    grid->addWidget(m_editSchemeName, 1, 1, Qt::AlignLeft);
    label("m_label_2", tr("Description"), 2);
    m_editSchemeDsc = new QTextEdit(content);
    m_editSchemeDsc->setObjectName(QStringLiteral("m_editSchemeDsc"));
    m_editSchemeDsc->setFixedHeight(50);
    m_editSchemeDsc->setMinimumWidth(431);
    grid->addWidget(m_editSchemeDsc, 2, 1, Qt::AlignLeft);
    label("m_label3", tr("Time config"), 4);
    grid->addWidget(BuildTimeGroup(), 4, 1);
    label("m_label4", tr("Audio config"), 6);
    grid->addWidget(BuildAudioGroup(), 6, 1);
    label("m_label5", tr("Others config"), 8);
    m_groupBoxOthers = new QGroupBox(content);
    m_groupBoxOthers->setObjectName(QStringLiteral("m_groupBoxOthers"));
    m_groupBoxOthers->setFixedHeight(60);
    auto* others = new QHBoxLayout(m_groupBoxOthers);
    m_cbxAutoShowPic = new QCheckBox(tr("Auto Show Pic"), m_groupBoxOthers);
    m_cbxAutoShowPic->setObjectName(QStringLiteral("m_cbxAutoShowPic"));
    m_cbxAlarmFlash = new QCheckBox(tr("eMap alarm flash"), m_groupBoxOthers);
    m_cbxAlarmFlash->setObjectName(QStringLiteral("m_cbxAlarmFlash"));
    others->addWidget(m_cbxAutoShowPic);
    others->addWidget(m_cbxAlarmFlash);
    others->addStretch(1);
    grid->addWidget(m_groupBoxOthers, 8, 1);
    grid->setRowStretch(9, 1);
    scrollArea->setWidget(content);
    outer->addWidget(scrollArea);
}

QWidget* QAlarmSchemeGlobalDlg::BuildTimeGroup()
{
    m_groupBoxTime = new QGroupBox;
    m_groupBoxTime->setObjectName(QStringLiteral("m_groupBoxTime"));
    m_groupBoxTime->setFixedHeight(190);
    QGroupBox* g = m_groupBoxTime;
    auto named = [](QWidget* w, const QString& name) {
        w->setObjectName(name);
        return w;
    };
    m_btnNotDivide = new QRadioButton(tr("All-day"), g);
    named(m_btnNotDivide, QStringLiteral("m_btnNotDivide"))->setGeometry(10, 8, 110, 20);
    m_btnDivide = new QRadioButton(tr("Subsection"), g);
    named(m_btnDivide, QStringLiteral("m_btnDivide"))->setGeometry(130, 8, 120, 20);
    const int top = 32;
    for (int c = 0; c < 2; ++c) {
        const int x = 10 + c * 360;
        QLabel* b = new QLabel(tr("Begin"), g);
        QLabel* e = new QLabel(tr("End"), g);
        QLabel* l = new QLabel(tr("Level"), g);
        b->setGeometry(x, top, 90, 20);
        e->setGeometry(x + 100, top, 90, 20);
        l->setGeometry(x + 200, top, 80, 20);
        if (c == 0) {
            named(b, QStringLiteral("m_label6"));
            named(e, QStringLiteral("m_label7"));
            named(l, QStringLiteral("m_label8"));
        } else {
            m_labelBegin = static_cast<QLabel*>(named(b, QStringLiteral("m_labelBegin")));
            m_labelEnd = static_cast<QLabel*>(named(e, QStringLiteral("m_labelEnd")));
            m_labelLevel = static_cast<QLabel*>(named(l, QStringLiteral("m_labelLevel")));
        }
    }
    auto timeEdit = [&](const QString& name) {
        auto* t = new QTimeEdit(g);
        t->setObjectName(name);
        t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        return t;
    };
    m_ctrlNoStartTime = timeEdit(QStringLiteral("m_ctrlNoStartTime"));
    m_ctrlNoEndTime = timeEdit(QStringLiteral("m_ctrlNoEndTime"));
    m_comboNoALevel = new QComboBox(g);
    m_comboNoALevel->setObjectName(QStringLiteral("m_comboNoALevel"));
    m_ctrlNoStartTime->setGeometry(10, top + 24, 90, 22);
    m_ctrlNoEndTime->setGeometry(110, top + 24, 90, 22);
    m_comboNoALevel->setGeometry(210, top + 24, 80, 22);
    for (int r = 0; r < ROWS; ++r) {
        const int x = 10 + (r / kRowsPerColumn) * 360;
        const int y = top + 24 + (r % kRowsPerColumn) * kRowHeight;
        m_timeEditBegin[r] = timeEdit(QStringLiteral("m_timeEditBegin%1").arg(r + 1));
        m_timeEditEnd[r] = timeEdit(QStringLiteral("m_timeEditEnd%1").arg(r + 1));
        m_comboBoxLevel[r] = new QComboBox(g);
        m_comboBoxLevel[r]->setObjectName(QStringLiteral("m_comboBoxLevel%1").arg(r + 1));
        m_timeEditBegin[r]->setGeometry(x, y, 90, 22);
        m_timeEditEnd[r]->setGeometry(x + 100, y, 90, 22);
        m_comboBoxLevel[r]->setGeometry(x + 200, y, 80, 22);
    }
    // Add button r stands on row r, delete button r on row r + 1.
    for (int i = 0; i < ROWS - 1; ++i) {
        m_btnAdd[i] = new QPushButton(QStringLiteral("+"), g);
        m_btnAdd[i]->setObjectName(QStringLiteral("m_btnAdd%1").arg(i + 1));
        const QRect a = m_comboBoxLevel[i]->geometry();
        m_btnAdd[i]->setGeometry(a.right() + 6, a.top(), 24, 22);
        m_btnDel[i] = new QPushButton(QStringLiteral("-"), g);
        m_btnDel[i]->setObjectName(QStringLiteral("m_btnDel%1").arg(i + 1));
        const QRect d = m_comboBoxLevel[i + 1]->geometry();
        m_btnDel[i]->setGeometry(d.right() + 34, d.top(), 24, 22);
    }
    m_staticOther = new QLabel(tr("Level of next subsection"), g);
    m_staticOther->setObjectName(QStringLiteral("m_staticOther"));
    m_staticOther->resize(160, 22);
    m_comboALevelOther = new QComboBox(g);
    m_comboALevelOther->setObjectName(QStringLiteral("m_comboALevelOther"));
    m_comboALevelOther->resize(80, 22);
    return g;
}

QWidget* QAlarmSchemeGlobalDlg::BuildAudioGroup()
{
    m_groupBoxAudio = new QGroupBox;
    m_groupBoxAudio->setObjectName(QStringLiteral("m_groupBoxAudio"));
    m_groupBoxAudio->setFixedHeight(150);
    auto* grid = new QGridLayout(m_groupBoxAudio);
    grid->setVerticalSpacing(2);
    radioDefaultSound = new QRadioButton(tr("Default sound set"), m_groupBoxAudio);
    radioDefaultSound->setObjectName(QStringLiteral("radioDefaultSound"));
    grid->addWidget(radioDefaultSound, 0, 0, 1, 3);
    auto* typeLabel = new QLabel(tr("Alarm type"), m_groupBoxAudio);
    typeLabel->setObjectName(QStringLiteral("m_label9"));
    m_comboAlarmType = new QComboBox(m_groupBoxAudio);
    m_comboAlarmType->setObjectName(QStringLiteral("m_comboAlarmType"));
    m_comboAlarmType->setMinimumWidth(180);
    auto* pathLabel = new QLabel(tr("Path"), m_groupBoxAudio);
    pathLabel->setObjectName(QStringLiteral("m_label10"));
    m_editSoundPath = new QLineEdit(m_groupBoxAudio);
    m_editSoundPath->setObjectName(QStringLiteral("m_editSoundPath"));
    m_editSoundPath->setReadOnly(true);
    m_btnScan = new QPushButton(tr("Scan"), m_groupBoxAudio);
    m_btnScan->setObjectName(QStringLiteral("m_btnScan"));
    // The sheet's style gives the nested rows no spacing of their own: captions keep off their fields.
    auto* row2 = new QHBoxLayout;
    row2->setSpacing(6);
    row2->addSpacing(20);
    row2->addWidget(typeLabel);
    row2->addWidget(m_comboAlarmType);
    row2->addWidget(pathLabel);
    row2->addWidget(m_editSoundPath, 1);
    row2->addWidget(m_btnScan);
    grid->addLayout(row2, 1, 0, 1, 3);
    radioSoundSet = new QRadioButton(tr("Use-define Sound"), m_groupBoxAudio);
    radioSoundSet->setObjectName(QStringLiteral("radioSoundSet"));
    grid->addWidget(radioSoundSet, 2, 0, 1, 3);
    auto* loopLabel = new QLabel(tr("Loop count"), m_groupBoxAudio);
    loopLabel->setObjectName(QStringLiteral("m_labelSounLoopCount"));
    m_LineEditSounLoopCount = new QLineEdit(m_groupBoxAudio);
    m_LineEditSounLoopCount->setObjectName(QStringLiteral("m_LineEditSounLoopCount"));
    m_LineEditSounLoopCount->setFixedWidth(80);
    auto* range = new QLabel(tr("(1-100 times)"), m_groupBoxAudio);
    range->setObjectName(QStringLiteral("label"));
    m_cbxSoundLoop = new QCheckBox(tr("Loop play"), m_groupBoxAudio);
    m_cbxSoundLoop->setObjectName(QStringLiteral("m_cbxSoundLoop"));
    m_btnDefault = new QPushButton(tr("Default"), m_groupBoxAudio);
    m_btnDefault->setObjectName(QStringLiteral("m_btnDefault"));
    m_btnPlay = new QPushButton(tr("Play"), m_groupBoxAudio);
    m_btnPlay->setObjectName(QStringLiteral("m_btnPlay"));
    auto* row4 = new QHBoxLayout;
    row4->setSpacing(6);
    row4->addSpacing(20);
    row4->addWidget(loopLabel);
    row4->addWidget(m_LineEditSounLoopCount);
    row4->addWidget(range);
    row4->addSpacing(20);
    row4->addWidget(m_cbxSoundLoop);
    row4->addStretch(1);
    row4->addWidget(m_btnDefault);
    row4->addWidget(m_btnPlay);
    grid->addLayout(row4, 3, 0, 1, 3);
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("buttonGroup"));
    group->addButton(radioDefaultSound);
    group->addButton(radioSoundSet);
    group->setExclusive(true);
    return m_groupBoxAudio;
}

void QAlarmSchemeGlobalDlg::LoadLocalConfig(const QString& path)
{
    int value = 0;
    if (ReadAlarmScheduleValue(path, "AlarmAutoDisplayPicture", value))
        m_cbxAutoShowPic->setVisible(value == 1);
}

void QAlarmSchemeGlobalDlg::ShowRow(int r, bool on)
{
    m_timeEditBegin[r]->setVisible(on);
    m_timeEditEnd[r]->setVisible(on);
    m_comboBoxLevel[r]->setVisible(on);
}

void QAlarmSchemeGlobalDlg::ShowSecondHeader(bool on)
{
    for (QLabel* l : {m_labelBegin, m_labelEnd, m_labelLevel})
        l->setVisible(on);
}

void QAlarmSchemeGlobalDlg::PlaceOther(int row)
{
    const QRect b = m_timeEditBegin[row]->geometry();
    const QRect c = m_comboBoxLevel[row]->geometry();
    m_staticOther->move(b.x() + 100 - m_staticOther->width() + 90, b.bottom() + 5);
    m_comboALevelOther->move(c.x(), c.bottom() + 5);
}

void QAlarmSchemeGlobalDlg::ShowTimeSections(int bDivide, int n)
{
    n = qBound(1, n, int(ROWS));
    m_btnDivide->setChecked(bDivide != 0);
    m_btnNotDivide->setChecked(bDivide == 0);
    ShowSecondHeader(n > kRowsPerColumn);
    for (int r = 0; r < ROWS; ++r) {
        ShowRow(r, bDivide && r < n);
        if (r < ROWS - 1) {
            m_btnAdd[r]->hide();
            m_btnDel[r]->hide();
        }
    }
    for (QWidget* w : {static_cast<QWidget*>(m_ctrlNoStartTime), static_cast<QWidget*>(m_ctrlNoEndTime),
                       static_cast<QWidget*>(m_comboNoALevel)})
        w->setVisible(!bDivide);
    if (!bDivide) {
        m_staticOther->hide();
        m_comboALevelOther->hide();
        ShowSecondHeader(false);
        return;
    }
    PlaceOther(n - 1);
    const bool full = n == ROWS;
    m_staticOther->setVisible(!full);
    m_comboALevelOther->setVisible(!full);
    if (n < ROWS)
        m_btnAdd[n - 1]->show();
    if (n >= 2)
        m_btnDel[n - 2]->show();
}

void QAlarmSchemeGlobalDlg::OnBnClickedBtnAdd()
{
    const int n = m_nSectionCount;
    if (n >= ROWS)
        return;
    m_nSectionCount = n + 1;
    ShowTimeSections(m_bDivide, m_nSectionCount);
}

void QAlarmSchemeGlobalDlg::OnBnClickedBtnDel()
{
    if (m_nSectionCount <= 1)
        return;
    --m_nSectionCount;
    ShowTimeSections(m_bDivide, m_nSectionCount);
}

void QAlarmSchemeGlobalDlg::OnBnClickedRadioDivide()
{
    m_bDivide = 1;
    ShowTimeSections(1, m_nSectionCount);
}

void QAlarmSchemeGlobalDlg::OnBnClickedRadioNotDivide()
{
    m_bDivide = 0;
    ShowTimeSections(0, m_nSectionCount);
}

void QAlarmSchemeGlobalDlg::LoadScheme(AlarmTypeSoundMap alarmTypes, Operator_Scheme_e nOperator)
{
    if (!m_pConfigProvider)
        return;
    m_nOperator = nOperator;
    ShowTimeSections(0, ROWS);
    for (QCheckBox* c : {m_cbxSoundLoop, m_cbxAlarmFlash, m_cbxAutoShowPic})
        c->setChecked(false);
    for (int i = 0; i < ROWS; ++i) {
        m_comboBoxLevel[i]->setCurrentIndex(0);
        m_timeEditBegin[i]->setTime(QTime(2 * i, 0, 0));
        m_timeEditEnd[i]->setTime(QTime(2 * i + 1, 59, 59));
    }
    m_comboALevelOther->setCurrentIndex(0);
    m_editSchemeName->setEnabled(nOperator != OPERATOR_SCHEME_MODIFY);

    m_pConfigProvider->LockConfigAlarmScheme();
    AlarmScheme_t* s = m_pConfigProvider->GetConfigAlarmScheme();
    m_editSchemeName->setText(QString::fromStdString(s->strName));
    m_editSchemeDsc->setPlainText(QString::fromStdString(s->strDescription));
    m_bDivide = s->nDivide;
    // The page has ten rows: sections past the tenth are not shown.
    m_nSectionCount = qMin(int(s->vecTimeSections.size()), int(ROWS));
    const auto levelIndex = [](int level) { return qBound(1, level, 5) - 1; };
    if (s->nDivide == 1) {
        for (int k = 0; k < m_nSectionCount; ++k) {
            const TimeSection& t = s->vecTimeSections[size_t(k)];
            m_timeEditBegin[k]->setTime(QTime(t.nBeginHour, t.nBeginMinute, t.nBeginSecond));
            m_timeEditEnd[k]->setTime(QTime(t.nEndHour, t.nEndMinute, t.nEndSecond));
            m_comboBoxLevel[k]->setCurrentIndex(levelIndex(t.nLevel));
        }
        m_comboALevelOther->setCurrentIndex(levelIndex(s->nOtherLevel));
    } else {
        m_comboNoALevel->setCurrentIndex(levelIndex(s->nOtherLevel));
    }
    if ((s->nDivide != 0 && s->nDivide != 1) || m_nSectionCount == 0) {
        m_bDivide = 0;
        m_nSectionCount = 1;
    }
    ShowTimeSections(m_bDivide, m_nSectionCount);
    m_cbxSoundLoop->setChecked(s->bLoopPlay != 0);
    m_cbxAlarmFlash->setChecked(s->bMapFlash != 0);
    m_cbxAutoShowPic->setChecked(s->bAutoPicture != 0);
    m_mapDefaultSound = alarmTypes;
    if (s->nSoundMode == -1) {
        radioDefaultSound->setChecked(true);
        m_comboAlarmType->setEnabled(true);
        m_btnScan->setEnabled(true);
        m_editSoundPath->setDragEnabled(true);
        m_LineEditSounLoopCount->setText(QStringLiteral("1"));
        m_LineEditSounLoopCount->setEnabled(false);
    } else {
        radioSoundSet->setChecked(true);
        m_LineEditSounLoopCount->setEnabled(!m_cbxSoundLoop->isChecked());
        m_comboAlarmType->setEnabled(false);
        m_btnScan->setEnabled(false);
        m_editSoundPath->setDragEnabled(false);
        m_LineEditSounLoopCount->setText(s->nSoundMode >= 1 ? QString::number(s->nSoundMode) : QStringLiteral("1"));
    }
    if (s->mapSoundTable.empty())
        s->mapSoundTable = m_mapDefaultSound;
    FillAlarmTypeSounds(s->mapSoundTable);
    m_pConfigProvider->UnLockConfigAlarmScheme();
}

void QAlarmSchemeGlobalDlg::FillAlarmTypeSounds(const std::map<int32_t, AlarmTypeSound>& table)
{
    m_comboAlarmType->clear();
    for (const auto& e : table)
        m_comboAlarmType->addItem(QCommon::CovertAlarmNameByType(e.first), e.first);
    if (table.empty())
        return;
    m_comboAlarmType->setCurrentIndex(0);
    m_nCurAlarmTypeIndex = 0;
    m_editSoundPath->setText(QString::fromStdString(table.begin()->second.strSoundFile));
}

void QAlarmSchemeGlobalDlg::OnCurrentIndexChangedAlarmType(int index)
{
    if (!m_pConfigProvider)
        return;
    m_pConfigProvider->LockConfigAlarmScheme();
    AlarmScheme_t* s = m_pConfigProvider->GetConfigAlarmScheme();
    const int before = m_comboAlarmType->itemData(m_nCurAlarmTypeIndex).toInt();
    const int now = m_comboAlarmType->itemData(index).toInt();
    m_nCurAlarmTypeIndex = index;
    const auto next = s->mapSoundTable.find(now);
    if (index >= 0 && s->mapSoundTable.count(before) && next != s->mapSoundTable.end())
        m_editSoundPath->setText(QString::fromStdString(next->second.strSoundFile));
    m_pConfigProvider->UnLockConfigAlarmScheme();
}

void QAlarmSchemeGlobalDlg::SetSoundTypeOfCurrent(const QString& path)
{
    if (!m_pConfigProvider || m_nCurAlarmTypeIndex < 0 || m_nCurAlarmTypeIndex >= m_comboAlarmType->count())
        return;
    const int type = m_comboAlarmType->itemData(m_nCurAlarmTypeIndex).toInt();
    m_pConfigProvider->LockConfigAlarmScheme();
    AlarmTypeSound& e = m_pConfigProvider->GetConfigAlarmScheme()->mapSoundTable[type];
    e.nAlarmType = type;
    e.strSoundFile = path.toUtf8().toStdString();
    m_pConfigProvider->UnLockConfigAlarmScheme();
}

void QAlarmSchemeGlobalDlg::OnTextEditedSoundPath(const QString& text)
{
    SetSoundTypeOfCurrent(text);
}

void QAlarmSchemeGlobalDlg::OnBnClickedBtnBrowser()
{
    const QString file =
        QFileDialog::getOpenFileName(this, tr("Select a wav file"), QString(), tr("WAVE Files (*.wav)"));
    if (file.isEmpty() || !m_pConfigProvider)
        return;
    m_editSoundPath->setText(file);
    SetSoundTypeOfCurrent(file);
}

void QAlarmSchemeGlobalDlg::OnBnClickedBtnDefault()
{
    m_cbxSoundLoop->setChecked(false);
    if (!m_pConfigProvider)
        return;
    m_pConfigProvider->LockConfigAlarmScheme();
    AlarmScheme_t* s = m_pConfigProvider->GetConfigAlarmScheme();
    s->mapSoundTable = m_mapDefaultSound;
    FillAlarmTypeSounds(s->mapSoundTable);
    m_pConfigProvider->UnLockConfigAlarmScheme();
}

QString QAlarmSchemeGlobalDlg::SoundFilePath(const QString& text)
{
    if (text.startsWith(QLatin1String(".\\")) || text.startsWith(QLatin1String("./")))
        return QDir::currentPath() + QLatin1Char('/') + QString(text.mid(2)).replace(QLatin1Char('\\'), '/');
    return text;
}

bool QAlarmSchemeGlobalDlg::IsWaveFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

void QAlarmSchemeGlobalDlg::OnBnClickedBtnPlaySound()
{
    const QString path = SoundFilePath(m_editSoundPath->text());
    if (IsWaveFile(path))
        QSound::play(path);
}

void QAlarmSchemeGlobalDlg::OnDefaultSoundCheckChanged()
{
    m_LineEditSounLoopCount->setEnabled(false);
    m_comboAlarmType->setEnabled(true);
    m_btnScan->setEnabled(true);
    m_editSoundPath->setDragEnabled(true);
    emit sgnSelUseDefineSound(false);
}

void QAlarmSchemeGlobalDlg::OnSoundCheckChanged()
{
    m_comboAlarmType->setEnabled(false);
    m_btnScan->setEnabled(false);
    m_editSoundPath->setDragEnabled(false);
    m_LineEditSounLoopCount->setEnabled(!m_cbxSoundLoop->isChecked());
    emit sgnSelUseDefineSound(true);
}

void QAlarmSchemeGlobalDlg::OnLoopCheckChanged(int nCheck)
{
    if (nCheck == Qt::Checked) {
        m_LineEditSounLoopCount->setEnabled(false);
        return;
    }
    if (!radioSoundSet->isChecked())
        return;
    m_LineEditSounLoopCount->setEnabled(true);
    if (m_LineEditSounLoopCount->text().isEmpty() || m_LineEditSounLoopCount->text().toInt() == 0)
        m_LineEditSounLoopCount->setText(QStringLiteral("1"));
}

int QAlarmSchemeGlobalDlg::CheckTimeSections(int& first, int& second) const
{
    if (!m_bDivide)
        return 0;
    const int n = m_nSectionCount;
    for (int i = 0; i < n; ++i) {
        const qint64 bi = Today(m_timeEditBegin[i]->time()), ei = Today(m_timeEditEnd[i]->time());
        if (bi >= ei) {
            first = second = i + 1;
            return 1;
        }
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            const qint64 bj = Today(m_timeEditBegin[j]->time()), ej = Today(m_timeEditEnd[j]->time());
            if ((bj <= bi && bi <= ej) || (bj <= ei && ei <= ej)) {
                first = i + 1;
                second = j + 1;
                return 1;
            }
        }
    }
    return 0;
}

int QAlarmSchemeGlobalDlg::CheckInput()
{
    const QString name = m_editSchemeName->text();
    const QString description = m_editSchemeDsc->toPlainText();
    static const char* const texts[] = {
        nullptr,
        QT_TR_NOOP("Be true that the schemeName is not empty."),
        QT_TR_NOOP("Be true that the schemeName is not include space."),
        QT_TR_NOOP("Be true that the schemeName is not include \\%\"&<>'"),
        QT_TR_NOOP("Be true that the length of schemeName is not more than 50"),
        QT_TR_NOOP("Be true that the schemeDsc is not include \\%\"&<>'"),
        QT_TR_NOOP("Be true that the length of schemeDsc is not more than 255"),
    };
    const SchemeTextFault fault = CheckSchemeTexts(name, description);
    if (fault != SCHEME_TEXT_OK) {
        QCommon::ShowMessageBox(this, tr(texts[fault]), QCommon::MsgOk);
        return 3;
    }
    SchemeListMap list;
    if (m_pListProvider)
        m_pListProvider->GetAlarmSchemeList(list);
    if (m_nOperator == OPERATOR_SCHEME_ADD && list.count(name.trimmed().toUtf8().toStdString())) {
        QCommon::ShowMessageBox(this, tr("The shcheme name has used, please use other name!"), QCommon::MsgOk);
        return 2;
    }
    int i = 0, j = 0;
    if (CheckTimeSections(i, j)) {
        if (i == j)
            QCommon::ShowMessageBox(this,
                                    tr("Please check the begin time is less than end time of time section[%1]").arg(i),
                                    QCommon::MsgOk);
        else
            QCommon::ShowMessageBox(
                this,
                tr("Please check the begin time and end time has repeat of time section[%1] and [%2]").arg(i).arg(j),
                QCommon::MsgOk);
        return 8;
    }
    if (!radioDefaultSound->isChecked() && !radioSoundSet->isChecked()) {
        QCommon::ShowMessageBox(this, tr("Please select a sound type!"), QCommon::MsgOk);
        return 1;
    }
    if (radioSoundSet->isChecked() && !m_cbxSoundLoop->isChecked()) {
        const QString count = m_LineEditSounLoopCount->text();
        if (QCommon::IsDigits(count) != 0) {
            QCommon::ShowMessageBox(this, tr("Be true the input is Digital!"), QCommon::MsgOk);
            return 1;
        }
        if (count.isEmpty() || count == QLatin1String("0")) {
            QCommon::ShowMessageBox(this, tr("The loop count is not empty!"), QCommon::MsgOk);
            return 1;
        }
    }
    return 0;
}

int QAlarmSchemeGlobalDlg::SaveScheme()
{
    if (!m_pConfigProvider)
        return 1;
    m_pConfigProvider->LockConfigAlarmScheme();
    AlarmScheme_t* s = m_pConfigProvider->GetConfigAlarmScheme();
    auto fail = [this](int code) {
        m_pConfigProvider->UnLockConfigAlarmScheme();
        return code;
    };
    s->strName = m_editSchemeName->text().trimmed().toUtf8().toStdString();
    s->strDescription = m_editSchemeDsc->toPlainText().toUtf8().toStdString();
    s->nDivide = m_bDivide;
    s->nOtherLevel = m_comboBoxLevel[0]->currentIndex() + 1;
    s->vecTimeSections.clear();
    if (m_bDivide) {
        for (int i = 0; i < m_nSectionCount; ++i) {
            const QTime b = m_timeEditBegin[i]->time(), e = m_timeEditEnd[i]->time();
            if (Seconds(b) >= Seconds(e))
                return fail(3);
            if (i >= 1) {
                const QTime pb = m_timeEditBegin[i - 1]->time(), pe = m_timeEditEnd[i - 1]->time();
                if (Seconds(b) >= Seconds(pb) && Seconds(b) <= Seconds(pe))
                    return fail(3);
            }
            TimeSection t;
            t.nBeginHour = b.hour();
            t.nBeginMinute = b.minute();
            t.nBeginSecond = b.second();
            t.nEndHour = e.hour();
            t.nEndMinute = e.minute();
            t.nEndSecond = e.second();
            t.nLevel = m_comboBoxLevel[i]->currentIndex() + 1;
            s->vecTimeSections.push_back(t);
            s->nOtherLevel = m_comboALevelOther->currentIndex() + 1;
        }
    } else {
        TimeSection t;
        t.nLevel = m_comboNoALevel->currentIndex() + 1;
        s->vecTimeSections.push_back(t);
        s->nOtherLevel = t.nLevel;
    }
    const int type = m_comboAlarmType->itemData(m_nCurAlarmTypeIndex).toInt();
    m_nCurAlarmTypeIndex = m_comboAlarmType->currentIndex();
    const auto sound = s->mapSoundTable.find(type);
    if (m_comboAlarmType->count() == 0 || sound == s->mapSoundTable.end())
        return fail(1);
    sound->second.strSoundFile = m_editSoundPath->text().toUtf8().toStdString();
    s->bLoopPlay = m_cbxSoundLoop->isChecked() ? 1 : 0;
    s->bMapFlash = m_cbxAlarmFlash->isChecked() ? 1 : 0;
    s->bAutoPicture = m_cbxAutoShowPic->isChecked() ? 1 : 0;
    if (radioSoundSet->isChecked()) {
        const int count = m_LineEditSounLoopCount->text().toInt();
        if (m_LineEditSounLoopCount->text().isEmpty() || count <= 0)
            return fail(1);
        s->nSoundMode = m_cbxSoundLoop->isChecked() ? 0 : count;
    } else {
        s->nSoundMode = -1;
    }
    return fail(0);
}

void QAlarmSchemeGlobalDlg::resizeEvent(QResizeEvent* event)
{
    ISchemeGeneralPage::resizeEvent(event);
    for (QGroupBox* g : {m_groupBoxTime, m_groupBoxAudio, m_groupBoxOthers})
        g->setFixedWidth(qMax(0, width() - 200));
}

} // namespace Wyn
