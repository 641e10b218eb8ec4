#include "ui/query/QQueryLocResCondWnd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/TextWidth.h"
#include "ui/query/QueryCond.h"

namespace Wyn {

namespace {

const char kSheet[] =
    "QLineEdit, QTextEdit { color: #DBDDE1; background-color: #161B22; border: none; height: 21px; }\n"
    "QLineEdit:disabled, QLineEdit:read-only, QTextEdit:disabled, QTextEdit:read-only { color: #9a9b9c; }\n"
    "QCheckBox { spacing: 8px; }\n"
    "QCheckBox::indicator { width: 17px; height: 17px; }\n"
    "QCheckBox#m_btnAdv::indicator { width: 14px; height: 14px; }\n"
    "QCheckBox#m_btnAdv::indicator:unchecked { image: url(skin/theme/QQueryCtrl/advSeach_down.png); }\n"
    "QCheckBox#m_btnAdv::indicator:unchecked:hover { image: url(skin/theme/QQueryCtrl/advSeach_down_hover.png); }\n"
    "QCheckBox#m_btnAdv::indicator:unchecked:disabled { image: url(skin/theme/QQueryCtrl/advSeach_down_disable.png); "
    "}\n"
    "QCheckBox#m_btnAdv::indicator:checked { image: url(skin/theme/QQueryCtrl/advSeach_up.png); }\n"
    "QCheckBox#m_btnAdv::indicator:checked:hover { image: url(skin/theme/QQueryCtrl/advSeach_up_hover.png); }\n"
    "QCheckBox#m_btnAdv::indicator:checked:disabled { image: url(skin/theme/QQueryCtrl/advSeach_up_disable.png); }\n";

const int kMaxHeight = 110, kRadioSpacing = 20, kStackedSpacing = 4;

} // namespace

QQueryLocResCondWnd::QQueryLocResCondWnd(QWidget* parent) : QQueryCondBaseWnd(parent)
{
    setObjectName("QQueryLocResCondWnd");
    setWindowTitle(QCoreApplication::translate("QQueryLocResCondWnd", "QQueryLocResCondWnd"));
    setStyleSheet(QLatin1String(kSheet));
    resize(200, 101);
    setMaximumHeight(kMaxHeight);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    auto* kinds = new QHBoxLayout;
    kinds->setSpacing(15);
    m_checkPic = new QCheckBox(tr("Picture"), this);
    m_checkPic->setObjectName("m_checkPic");
    m_checkPic->setFixedHeight(20);
    TextWidth::AtLeast(m_checkPic, 80);
    m_checkPic->setChecked(true);
    m_checkRecord = new QCheckBox(tr("Record"), this);
    m_checkRecord->setObjectName("m_checkRecord");
    m_checkRecord->setFixedHeight(20);
    TextWidth::AtLeast(m_checkRecord, 75);
    m_checkRecord->setChecked(true);
    kinds->addWidget(m_checkPic);
    kinds->addWidget(m_checkRecord);
    top->addLayout(kinds);
    auto* adv = new QHBoxLayout;
    m_labelAdv = new QLabel(tr("AdvanceQuery"), this);
    m_labelAdv->setObjectName("m_labelAdv");
    m_labelAdv->setFixedHeight(20);
    TextWidth::AtLeast(m_labelAdv, 55);
    m_btnAdv = new QCheckBox(this);
    m_btnAdv->setObjectName("m_btnAdv");
    m_btnAdv->setFixedSize(14, 14);
    adv->addWidget(m_labelAdv);
    adv->addWidget(m_btnAdv);
    adv->addStretch();
    top->addLayout(adv);
    wgtAdv = new QWidget(this);
    wgtAdv->setObjectName("wgtAdv");
    auto* advLayout = new QVBoxLayout(wgtAdv);
    advLayout->setContentsMargins(0, 0, 0, 0);
    m_radioRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_radioRow->setSpacing(kRadioSpacing);
    m_radioCapReason = new QRadioButton(tr("CaptureReason"), wgtAdv);
    m_radioCapReason->setObjectName("m_radioCapReason");
    m_radioCapReason->setFixedHeight(20);
    TextWidth::AtLeast(m_radioCapReason, 80);
    m_radioCapReason->setChecked(true);
    m_radioRemark = new QRadioButton(tr("Remark"), wgtAdv);
    m_radioRemark->setObjectName("m_radioRemark");
    m_radioRemark->setFixedHeight(20);
    TextWidth::AtLeast(m_radioRemark, 70);
    m_radioRow->addWidget(m_radioCapReason);
    m_radioRow->addWidget(m_radioRemark);
    advLayout->addLayout(m_radioRow);
    adanceStackedWidget = new QStackedWidget(wgtAdv);
    adanceStackedWidget->setObjectName("adanceStackedWidget");
    auto* reasonPage = new QWidget;
    reasonPage->setObjectName("reasonPage");
    reasonComboBox = new QComboBox(reasonPage);
    reasonComboBox->setObjectName("reasonComboBox");
    reasonComboBox->setMinimumWidth(100);
    reasonComboBox->addItems({tr("All"), tr("daily maintain"), tr("ararm"), tr("others")});
    auto* remarkPage = new QWidget;
    remarkPage->setObjectName("stackedWidget_2Page1");
    auto* remarkRow = new QHBoxLayout(remarkPage);
    m_labelKeyName = new QLabel(tr("KeyName"), remarkPage);
    m_labelKeyName->setObjectName("m_labelKeyName");
    m_labelKeyName->setFixedHeight(20);
    TextWidth::AtLeast(m_labelKeyName, 40);
    m_editKeyName = new QLineEdit(remarkPage);
    m_editKeyName->setObjectName("m_editKeyName");
    m_editKeyName->setFixedSize(114, 23);
    remarkRow->addWidget(m_labelKeyName);
    remarkRow->addWidget(m_editKeyName);
    adanceStackedWidget->addWidget(reasonPage);
    adanceStackedWidget->addWidget(remarkPage);
    adanceStackedWidget->setCurrentIndex(0);
    advLayout->addWidget(adanceStackedWidget);
    top->addWidget(wgtAdv);
    wgtAdv->hide();
    connect(m_checkPic, SIGNAL(clicked()), this, SLOT(OnClickedCheckPicture()));
    connect(m_checkRecord, SIGNAL(clicked()), this, SLOT(OnClickedCheckRecord()));
    connect(m_btnAdv, SIGNAL(clicked()), this, SLOT(OnClickedBtnAdvance()));
    connect(m_radioCapReason, SIGNAL(clicked()), this, SLOT(OnClickedRadioCapReason()));
    connect(m_radioRemark, SIGNAL(clicked()), this, SLOT(OnClickedRadioRemark()));
    QString sheet;
    if (QCommon::ReadFileToString("skin/theme/QQueryCtrl/" + objectName() + ".qss", sheet))
        setStyleSheet(sheet);
}

void QQueryLocResCondWnd::SetConditionsEnabled(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{m_checkPic, m_checkRecord, m_btnAdv, m_radioCapReason,
                                                      m_radioRemark, m_editKeyName})
        w->setEnabled(enabled);
}

void QQueryLocResCondWnd::OnClickedCheckPicture()
{
    m_bPicture = m_checkPic->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{m_radioCapReason, m_radioRemark, m_editKeyName, reasonComboBox})
        w->setEnabled(m_bPicture);
}

void QQueryLocResCondWnd::OnClickedCheckRecord()
{
    m_bRecord = m_checkRecord->isChecked();
}

void QQueryLocResCondWnd::OnClickedBtnAdvance()
{
    m_bAdvShown = !m_bAdvShown;
    wgtAdv->setVisible(m_bAdvShown);
    FitRadios();
    emit SgnResizeParentWnd();
}

void QQueryLocResCondWnd::FitRadios()
{
    // Side by side when both texts fit the width, else one under the other, the window a row higher.
    int row = kRadioSpacing;
    for (QRadioButton* r : {m_radioCapReason, m_radioRemark}) {
        r->ensurePolished();
        row += r->sizeHint().width();
    }
    const bool apart = row > width();
    m_radioRow->setDirection(apart ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    m_radioRow->setSpacing(apart ? kStackedSpacing : kRadioSpacing);
    setMaximumHeight(kMaxHeight + (apart ? m_radioRemark->minimumHeight() + kStackedSpacing : 0));
}

void QQueryLocResCondWnd::OnClickedRadioCapReason()
{
    m_bReasonMode = true;
    adanceStackedWidget->setCurrentIndex(0);
}

void QQueryLocResCondWnd::OnClickedRadioRemark()
{
    m_bReasonMode = false;
    adanceStackedWidget->setCurrentIndex(1);
}

void QQueryLocResCondWnd::resizeEvent(QResizeEvent* event)
{
    QQueryCondBaseWnd::resizeEvent(event);
    wgtAdv->setVisible(m_bAdvShown);
    FitRadios();
    emit SgnResizeParentWnd();
}

int QQueryLocResCondWnd::GetQueryCondition(QueryCondBase* cond)
{
    auto* local = dynamic_cast<QueryLocalResCond*>(cond);
    if (!local)
        return -1;
    if (m_bPicture && m_bRecord)
        local->nSearchType = 2;
    else if (m_bRecord)
        local->nSearchType = 1;
    else if (m_bPicture)
        local->nSearchType = 0;
    else {
        local->nSearchType = 3;
        QCommon::ShowMessageBox(this, tr("please select picture or record!"), QCommon::MsgOk);
        return -1;
    }
    if (!m_bReasonMode) {
        const QString remark = m_editKeyName->text();
        if (remark.contains(QRegularExpression("\"")) || remark.contains(QLatin1Char('<')) ||
            remark.contains(QLatin1Char('>'))) {
            local->nSearchType = 3;
            QCommon::ShowMessageBox(this, QCoreApplication::translate("QObject", "Can't fill in \""), QCommon::MsgOk);
            return -1;
        }
        CopyUtf8Cut(remark.toUtf8().toStdString(), local->szRemark, sizeof(local->szRemark));
    } else if (reasonComboBox->currentIndex() != 0) {
        CopyUtf8Cut(reasonComboBox->currentText().toUtf8().toStdString(), local->szCaptureReason,
                    sizeof(local->szCaptureReason));
    }
    local->nKind = QUERY_COND_LOCALRES;
    return 0;
}

} // namespace Wyn
