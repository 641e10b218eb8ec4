#include "ui/talk/QTalkMonitorRightPartWnd.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/common/QCommonSkin.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {
const int kChoiceGap = 6;
} // namespace

QTalkMonitorRightPartWnd::QTalkMonitorRightPartWnd(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QTalkMonitorRightPartWnd"));
    resize(196, 65);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("widget"));
    m_pTalkRadioBtn = new QRadioButton(tr("SoundTalk"), box);
    m_pTalkRadioBtn->setObjectName(QStringLiteral("m_pTalkRadioBtn"));
    m_pBroadcastRadioBtn = new QRadioButton(tr("BroadCast"), box);
    m_pBroadcastRadioBtn->setObjectName(QStringLiteral("m_pBroadcastRadioBtn"));
    auto* radios = new QHBoxLayout(box);
    radios->setContentsMargins(0, 5, 0, 0);
    // A text that needs more than its 86 pixels keeps a gap before the next choice's circle.
    radios->setSpacing(0);
    for (QRadioButton* b : {m_pTalkRadioBtn, m_pBroadcastRadioBtn}) {
        b->setFixedHeight(25);
        TextWidth::AtLeast(b, 86);
        radios->addWidget(b);
        if (b == m_pTalkRadioBtn)
            radios->addSpacing(kChoiceGap);
    }
    radios->addStretch();
    layout->addWidget(box);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->setSpacing(6);
    m_pOrgRadioBtn = new QRadioButton(tr("org"), this);
    m_pOrgRadioBtn->setObjectName(QStringLiteral("m_pOrgRadioBtn"));
    m_pOrgRadioBtn->setFixedHeight(14);
    m_pOrgRadioBtn->setMaximumWidth(1000);
    m_pFavRadioBtn = new QRadioButton(tr("Fav"), this);
    m_pFavRadioBtn->setObjectName(QStringLiteral("m_pFavRadioBtn"));
    m_pFavRadioBtn->setMinimumSize(45, 15);
    m_pFavRadioBtn->setMaximumSize(1000, 15);
    row->addWidget(m_pOrgRadioBtn);
    row->addWidget(m_pFavRadioBtn);
    layout->addLayout(row);

    m_pGroup = new QButtonGroup(this);
    m_pGroup->setExclusive(true);
    m_pGroup->addButton(m_pBroadcastRadioBtn);
    m_pGroup->addButton(m_pTalkRadioBtn);
    m_pBroadcastRadioBtn->setChecked(true);
    m_pOrgRadioBtn->setAutoExclusive(false);
    m_pFavRadioBtn->setAutoExclusive(false);
    m_pOrgRadioBtn->setChecked(true);
    m_pFavRadioBtn->setChecked(false);
    m_pOrgRadioBtn->hide();
    m_pFavRadioBtn->hide();
    connect(m_pBroadcastRadioBtn, &QRadioButton::clicked, this, &QTalkMonitorRightPartWnd::sgnBroadcastBtnClick);
    connect(m_pTalkRadioBtn, &QRadioButton::clicked, this, &QTalkMonitorRightPartWnd::sgnTalkBtnBtnClick);
    connect(m_pOrgRadioBtn, &QRadioButton::clicked, this, &QTalkMonitorRightPartWnd::sgnOrgBtnClick);
    QCommon::LoadSkin(this, QStringLiteral("QTalkMonitorCtrl"));
}

void QTalkMonitorRightPartWnd::SetButtonsEnabled(bool on)
{
    for (QRadioButton* b : {m_pTalkRadioBtn, m_pBroadcastRadioBtn, m_pOrgRadioBtn, m_pFavRadioBtn})
        b->setEnabled(on);
}

} // namespace Wyn
