#include "ui/tvwall/QScreenThumbnail.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QZVLabel.h"
#include "ui/common/QZVLineEdit.h"
#include "ui/tvwall/QThumbnailButton.h"

namespace Wyn {

QScreenThumbnail::QScreenThumbnail(QWidget* parent, int mode, int width, int height) : QWidget(parent), m_mode(mode)
{
    setObjectName(QStringLiteral("QScreenThumbnail"));
    setFixedSize(width, height);
    auto* outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_2"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    body->setObjectName(QStringLiteral("widget_2"));
    outer->addWidget(body);
    auto* column = new QVBoxLayout(body);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    m_wgtTitle = new QWidget(body);
    m_wgtTitle->setObjectName(QStringLiteral("wgtTitle"));
    m_wgtTitle->setFixedHeight(20);
    auto* titleRow = new QHBoxLayout(m_wgtTitle);
    titleRow->setContentsMargins(0, 0, 0, 0);
    m_labTitle = new QZVLabel(m_wgtTitle);
    m_labTitle->setObjectName(QStringLiteral("labTitle"));
    m_labTitle->setMinimumWidth(100);
    titleRow->addWidget(m_labTitle);
    titleRow->addStretch();
    column->addWidget(m_wgtTitle);
    auto* widget = new QWidget(body);
    widget->setObjectName(QStringLiteral("widget"));
    auto* inner = new QVBoxLayout(widget);
    inner->setObjectName(QStringLiteral("verticalLayout_2"));
    inner->setSpacing(0);
    inner->setContentsMargins(0, 0, 0, 10);
    auto* picture = new QWidget(widget);
    picture->setObjectName(QStringLiteral("widget_4"));
    auto* pictureLayout = new QVBoxLayout(picture);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    m_btnScreen = new QThumbnailButton(picture);
    m_btnScreen->setObjectName(QStringLiteral("m_btnScreen"));
    m_btnScreen->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pictureLayout->addWidget(m_btnScreen);
    inner->addWidget(picture, 1);
    auto* oper = new QWidget(widget);
    oper->setObjectName(QStringLiteral("wgtOper"));
    oper->setFixedHeight(24);
    auto* operRow = new QHBoxLayout(oper);
    operRow->setSpacing(0);
    operRow->setContentsMargins(0, 0, 0, 0);
    m_labStayTime = new QLabel(tr("Stay time(min)"), oper);
    m_labStayTime->setObjectName(QStringLiteral("labStayTime"));
    m_lineInfo = new QZVLineEdit(oper);
    m_lineInfo->setObjectName(QStringLiteral("m_lineInfo"));
    m_btnRemove = new QPushButton(oper);
    m_btnRemove->setObjectName(QStringLiteral("m_btnRemove"));
    m_btnRemove->setFixedSize(24, 24);
    m_btnRemove->setToolTip(tr("Delete"));
    operRow->addWidget(m_labStayTime);
    operRow->addWidget(m_lineInfo, 1);
    operRow->addWidget(m_btnRemove);
    inner->addWidget(oper);
    column->addWidget(widget, 1);
    connect(m_btnScreen, &QPushButton::clicked, this, &QScreenThumbnail::OnBtnClicked);
    connect(m_btnRemove, &QPushButton::clicked, this, &QScreenThumbnail::OnDeleteBtnClicked);
    connect(m_lineInfo, &QLineEdit::editingFinished, this, &QScreenThumbnail::OnFinishEditTitle);
    m_labSel = new QLabel(this);
    m_labSel->setObjectName(QStringLiteral("m_labSel"));
    m_labSel->setGeometry(0, 0, 24, 24);
    m_labSel->hide();
    m_labOnLine = new QLabel(this);
    m_labOnLine->setObjectName(QStringLiteral("m_labOnLine"));
    m_labOnLine->setGeometry(110, 70, 10, 15);
    m_labOnLine->hide();
    m_btnRemove->setVisible(m_mode == 1 || m_mode == 2);
    m_wgtTitle->setVisible(m_mode == 2 || m_mode == 3);
    m_labStayTime->setVisible(m_mode == 2);
    m_lineInfo->setVisible(m_mode != 3);
    m_lineInfo->setReadOnly(true);
    if (m_mode == 1 || m_mode == 2)
        m_lineInfo->installEventFilter(this);
    if (m_mode == 2)
        connect(m_btnScreen, &QThumbnailButton::sgnDrag, this, &QScreenThumbnail::OnDrag);
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
}

void QScreenThumbnail::SetScreenInfo(int screenId, const QString& text, const QString& title)
{
    m_screenId = screenId;
    const bool blocked = m_lineInfo->blockSignals(true);
    m_lineInfo->SetElidedText(text, true);
    m_lineInfo->blockSignals(blocked);
    m_labTitle->SetElidedText(title);
}

void QScreenThumbnail::SetTitle(const QString& text)
{
    const bool blocked = m_lineInfo->blockSignals(true);
    m_lineInfo->SetElidedText(text, true);
    m_lineInfo->blockSignals(blocked);
}

void QScreenThumbnail::WidenToText()
{
    int need = m_lineInfo->WidthFor(m_lineInfo->GetFullText());
    for (QWidget* w : {static_cast<QWidget*>(m_labStayTime), static_cast<QWidget*>(m_btnRemove)})
        if (!w->isHidden())
            need += w->sizeHint().width();
    if (need > width())
        setFixedWidth(need);
}

void QScreenThumbnail::GetScreenInfo(int* id, QString* text) const
{
    *id = m_screenId;
    *text = m_lineInfo->GetFullText();
}

void QScreenThumbnail::RefreshScreenButton()
{
    if (m_screenId != -1) {
        m_btnRemove->setVisible(m_mode == 1 || m_mode == 2);
        m_lineInfo->setVisible(m_mode != 3);
        m_btnScreen->ShowScreenState();
        return;
    }
    m_btnRemove->hide();
    m_lineInfo->hide();
    m_btnScreen->ShowAddState();
}

void QScreenThumbnail::SetScreenLayout(TVWallScreenMap screens, TVWallScreenWndMap layout)
{
    if (m_screenId != -1)
        m_btnScreen->SetWallLayout(std::move(screens), std::move(layout));
}

void QScreenThumbnail::LoadTaskLayout(ITVMatrixTaskComponent& component, int taskId, const TVWallScreenMap& screens)
{
    if (m_screenId != -1)
        m_btnScreen->LoadTaskLayout(component, taskId, screens);
}

void QScreenThumbnail::ShowBlankLayout()
{
    if (m_screenId != -1)
        m_btnScreen->ShowBlankLayout();
}

void QScreenThumbnail::ShowUnknownLayout()
{
    if (m_screenId != -1)
        m_btnScreen->ShowUnknownState();
}

void QScreenThumbnail::SetSelected(bool on)
{
    if (m_screenId == -1)
        return;
    m_selected = on;
    m_labSel->setVisible(on);
}

void QScreenThumbnail::SetOnline(bool on)
{
    if (m_screenId == -1)
        return;
    m_online = on;
    m_labOnLine->setVisible(on);
}

void QScreenThumbnail::OnBtnClicked()
{
    emit sgnThumbnailOperator(m_screenId, m_mode, 0, this, QString());
}

void QScreenThumbnail::OnDeleteBtnClicked()
{
    if (QCommon::ShowMessageBox(this, tr("Are you sure to delete?"), QCommon::MsgOkCancel) != QCommon::AnswerOk)
        return;
    emit sgnThumbnailOperator(m_screenId, m_mode, 1, this, QString());
}

void QScreenThumbnail::OnFinishEditTitle()
{
    if (m_lineInfo->isReadOnly())
        return;
    m_lineInfo->setReadOnly(true);
    const QString text = m_lineInfo->text();
    const bool blocked = m_lineInfo->blockSignals(true);
    m_lineInfo->SetElidedText(text, true);
    m_lineInfo->blockSignals(blocked);
    emit sgnThumbnailOperator(m_screenId, m_mode, 2, this, text);
}

void QScreenThumbnail::OnDrag()
{
    emit sgnThumbnailDrag(this);
}

bool QScreenThumbnail::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_lineInfo && event->type() == QEvent::MouseButtonDblClick) {
        const QString full = m_lineInfo->GetFullText();
        const bool blocked = m_lineInfo->blockSignals(true);
        m_lineInfo->SetElidedText(full, false);
        m_lineInfo->blockSignals(blocked);
        m_lineInfo->setReadOnly(false);
        m_lineInfo->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QScreenThumbnail::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_labSel->setGeometry(0, 0, 24, 24);
    m_labOnLine->setGeometry(110, 70, 10, 15);
}

void QScreenThumbnail::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_labSel->setVisible(m_selected);
    m_labOnLine->setVisible(m_online);
    m_labSel->raise();
    m_labOnLine->raise();
}

} // namespace Wyn
