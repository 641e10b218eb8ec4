#include "ui/playback/QPlaybackProgressModule.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSlider>

#include "qbx/DPrintLog.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {
const int kDay = 86400;
const int kHalfDay = 43200;
const int kLabelWidth = 130;
const int kAxisLeft = 155; // label width + 25
const int kRowHeight = 13;

QString DateFormat()
{
    return QPlaybackProgressModule::tr("yyyy-MM-dd hh:mm:ss");
}
} // namespace

QPlaybackProgressModule::QPlaybackProgressModule(QWidget* parent) : QWidget(parent)
{
    m_pDateLabel = new QLabel(this);
    QPalette palette = m_pDateLabel->palette();
    palette.setColor(QPalette::WindowText, QColor(85, 94, 131));
    m_pDateLabel->setPalette(palette);
    // Above the rows' hour labels, in the band over the top row.
    QFont small = m_pDateLabel->font();
    small.setPixelSize(11);
    m_pDateLabel->setFont(small);
    m_pDateLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // It reaches over the top row's hour labels: clicks there go to the row.
    m_pDateLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_pBackground = new QLabel(this);
    m_pBackground->setObjectName(QStringLiteral("ProgressCtrlBk"));
    m_pButtonBack = new QWidget(this);
    m_pButtonBack->setObjectName(QStringLiteral("m_pButtonBack"));
    m_pButtonBack->lower();
    m_lbSliderBk = new QLabel(this);
    m_lbSliderBk->setObjectName(QStringLiteral("m_lbSliderBk"));

    m_pGroupBox = new QWidget(this);
    m_pGroupBox->setObjectName(QStringLiteral("m_pGroupBox"));
    m_pGroupBox->setFixedSize(130, 22);
    auto* zoomLayout = new QHBoxLayout(m_pGroupBox);
    zoomLayout->setContentsMargins(5, 0, 5, 0);
    m_btnLeft = new QPushButton(m_pGroupBox);
    m_btnLeft->setObjectName(QStringLiteral("m_btnLeft"));
    m_pZoomSlider = new QSlider(Qt::Horizontal, m_pGroupBox);
    m_pZoomSlider->setRange(1, 96);
    m_pZoomSlider->setValue(1);
    m_btnRight = new QPushButton(m_pGroupBox);
    m_btnRight->setObjectName(QStringLiteral("m_btnRight"));
    zoomLayout->addWidget(m_btnLeft);
    zoomLayout->addWidget(m_pZoomSlider);
    zoomLayout->addWidget(m_btnRight);

    m_btnTimeForward = new QPushButton(this);
    m_btnTimeForward->setObjectName(QStringLiteral("m_btnTimeForward"));
    m_btnTimeBackward = new QPushButton(this);
    m_btnTimeBackward->setObjectName(QStringLiteral("m_btnTimeBackward"));
    m_pTimeScrollBar = new QScrollBar(Qt::Horizontal, this);
    m_pTimeScrollBar->setRange(0, 0);
    m_pTimeScrollBar->setValue(0);
    m_btnWindowForward = new QPushButton(this);
    m_btnWindowForward->setObjectName(QStringLiteral("m_btnWindowForward"));
    m_btnWindowForward->hide();
    m_btnWindowBackward = new QPushButton(this);
    m_btnWindowBackward->setObjectName(QStringLiteral("m_btnWindowBackward"));
    m_btnWindowBackward->hide();
    m_pVScrollBar = new QScrollBar(Qt::Vertical, this);
    m_pVScrollBar->setRange(0, kMaxRows - 4);
    m_pVScrollBar->setPageStep(1);
    m_btnAlarmType = new QPushButton(this);
    m_btnAlarmType->setObjectName(QStringLiteral("m_btnAlarmType"));
    m_pButtonGroup = new QButtonGroup(this);

    connect(m_btnLeft, &QPushButton::clicked, this, &QPlaybackProgressModule::OnSliderLeftClicked);
    connect(m_pZoomSlider, &QSlider::valueChanged, this, &QPlaybackProgressModule::SliderValueChanged);
    connect(m_btnRight, &QPushButton::clicked, this, &QPlaybackProgressModule::OnSliderRightClicked);
    connect(m_btnTimeForward, &QPushButton::clicked, this, &QPlaybackProgressModule::OnLeftBtnClicked);
    connect(m_btnTimeBackward, &QPushButton::clicked, this, &QPlaybackProgressModule::OnRightBtnClicked);
    connect(m_pTimeScrollBar, &QScrollBar::valueChanged, this, &QPlaybackProgressModule::OnTimeScrollBarChanged);
    connect(m_btnWindowForward, &QPushButton::clicked, this, &QPlaybackProgressModule::OnUpBtnClicked);
    connect(m_btnWindowBackward, &QPushButton::clicked, this, &QPlaybackProgressModule::OnDownBtnClicked);
    connect(m_pVScrollBar, &QScrollBar::valueChanged, this, &QPlaybackProgressModule::OnVerticalScrollBarChanged);
    connect(m_btnAlarmType, &QPushButton::clicked, this, &QPlaybackProgressModule::OnFilterClicked);

    setObjectName(QStringLiteral("QPlayProgressModule"));
    QString sheet;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/") + QStringLiteral("QPlayBackCtrl") +
                                      QStringLiteral("/") + objectName() + QStringLiteral(".qss"),
                                  sheet))
        setStyleSheet(sheet);
}

QPlaybackProgressModule::~QPlaybackProgressModule()
{
    for (QPlaybackProgressBar*& row : m_rows) {
        delete row;
        row = nullptr;
    }
}

QPlaybackProgressBar* QPlaybackProgressModule::Row(int row) const
{
    return row >= 0 && row < m_nRowCount ? m_rows[row] : nullptr;
}

bool QPlaybackProgressModule::IsVisibleRow(int row) const
{
    return row >= m_nTopRow && row < m_nTopRow + m_nVisibleRows;
}

void QPlaybackProgressModule::Repaint(int row)
{
    QPlaybackProgressBar* bar = Row(row);
    if (!bar || !IsVisibleRow(row))
        return;
    bar->Redraw();
    bar->update();
}

void QPlaybackProgressModule::RepaintVisible()
{
    for (int i = m_nTopRow; i < m_nTopRow + m_nVisibleRows && i < m_nRowCount; ++i)
        Repaint(i);
}

float QPlaybackProgressModule::AxisMiddle() const
{
    return float((width() - 225) / 2 + kAxisLeft);
}

void QPlaybackProgressModule::Init(const QNoDstDateTime& day, int rowCount, int visibleRows)
{
    for (QPlaybackProgressBar*& row : m_rows) {
        delete row;
        row = nullptr;
    }
    m_nRowCount = qBound(0, rowCount, int(kMaxRows));
    m_nVisibleRows = qBound(1, visibleRows, qMax(1, m_nRowCount));
    m_nTopRow = 0;
    m_tRangeBegin = QNoDstDateTime(day.date(), QTime(0, 0, 0));
    m_tRangeEnd = m_tRangeBegin.addDays(1);

    const int w = width();
    int y = 15;
    for (int i = 0; i < m_nRowCount; ++i) {
        auto* row = new QPlaybackProgressBar(this);
        m_rows[i] = row;
        row->SetCenterTime(day);
        m_pButtonGroup->addButton(row->GetCheckButton());
        row->GetCheckButton()->setText(tr("Window%1").arg(i));
        connect(row, &QPlaybackProgressBar::wheelSignal, this, &QPlaybackProgressModule::wheelSlot);
        connect(row, &QPlaybackProgressBar::FilterBtnClicked, this, &QPlaybackProgressModule::OnProgressFilterClicked);
        connect(row, &QPlaybackProgressBar::doubleclickSignal, this, &QPlaybackProgressModule::OnProgressDoubleClicked);
        connect(row, &QPlaybackProgressBar::InfoBtnClicked, this, &QPlaybackProgressModule::OnProgressChecked);
        connect(row, &QPlaybackProgressBar::MouseStayTimeUp, this, &QPlaybackProgressModule::OnMouseStayTimeUp);
        connect(row, &QPlaybackProgressBar::MouseMove, this, &QPlaybackProgressModule::HideRealTimePlayBack);
        connect(row, &QPlaybackProgressBar::MouseLeave, this, &QPlaybackProgressModule::HideRealTimePlayBack);
        connect(row, &QPlaybackProgressBar::sgnRightClickSignal, this,
                &QPlaybackProgressModule::OnProgressRightClicked);
        if (i == 0) {
            row->DrawTimeBar(w - 225, 16, kLabelWidth, true, 1, 0);
            row->setGeometry(15, y, w - 50, 36);
            y += 36;
        } else if (i < m_nVisibleRows) {
            row->DrawTimeBar(w - 225, 16, kLabelWidth, true, 1, 2);
            row->setGeometry(0, y, w - 50, y + 16);
            y += 17;
        } else {
            row->DrawTimeBar(w - 225, 16, kLabelWidth, true, 1, 2);
            row->hide();
        }
        if (i < m_nVisibleRows) {
            row->Redraw();
            row->show();
        }
    }
    m_pVScrollBar->setRange(0, qMax(0, m_nRowCount - m_nVisibleRows));
    m_pDateLabel->setText(day.toString(DateFormat()));
    m_pDateLabel->setGeometry((w - 120) / 2 + 45, 7, 150, 10);
}

void QPlaybackProgressModule::LayoutRows(bool resize)
{
    const int w = width();
    int y = 15;
    for (int i = 0; i < m_nRowCount; ++i) {
        QPlaybackProgressBar* row = m_rows[i];
        if (!IsVisibleRow(i)) {
            if (resize)
                row->DrawTimeBar(w - 225, kRowHeight, kLabelWidth, true, 1, 2);
            row->hide();
        } else if (i == m_nTopRow) {
            row->DrawTimeBar(w - 225, kRowHeight, kLabelWidth, true, 1, 0);
            row->setGeometry(15, y, w - 50, 36);
            y += 33;
        } else {
            row->DrawTimeBar(w - 225, kRowHeight, kLabelWidth, true, 1, 2);
            row->setGeometry(15, y, w - 50, y + 16);
            y += 14;
        }
    }
    for (int i = m_nTopRow; i < m_nTopRow + m_nVisibleRows && i < m_nRowCount; ++i) {
        m_rows[i]->Redraw();
        m_rows[i]->show();
        m_rows[i]->update();
    }
}

void QPlaybackProgressModule::PlaceChildren()
{
    const int w = width();
    m_pDateLabel->setGeometry((w - 120) / 2 + 60, 2, 150, 20);
    m_pBackground->setGeometry(rect());
    m_pButtonBack->setGeometry(rect());
    m_pButtonBack->lower();
    m_lbSliderBk->setGeometry(QRect(QPoint(15, 17), QPoint(144, 28)));
    m_pGroupBox->setGeometry(13, 91, 130, 22);
    m_btnTimeForward->setGeometry(146, 94, 23, 15);
    m_btnTimeBackward->setGeometry(w - 50, 94, 23, 15);
    m_pTimeScrollBar->setGeometry(172, 95, qMax(0, w - 225), 13);
    m_btnWindowForward->setGeometry(w - 40, 55, 21, 30);
    m_btnWindowBackward->setGeometry(w - 40, 83, 21, 30);
    m_pVScrollBar->setGeometry(w - 40, 30, 13, 60);
    m_btnAlarmType->setGeometry(146, 20, 23, 15);
    m_pVScrollBar->setRange(0, qMax(0, m_nRowCount - m_nVisibleRows));
    m_pVScrollBar->setPageStep(1);
    m_pTimeScrollBar->raise();
    m_btnTimeForward->raise();
    m_btnTimeBackward->raise();
    m_pGroupBox->raise();
    m_btnAlarmType->raise();
    // The background is made after the date label: the label would lie under it.
    m_pDateLabel->raise();
}

void QPlaybackProgressModule::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    LayoutRows(true);
    PlaceChildren();
}

void QPlaybackProgressModule::ZoomAll(int steps, float x)
{
    for (int i = 0; i < m_nRowCount; ++i)
        m_rows[i]->ZoomAt(steps, x);
    RepaintVisible();
}

void QPlaybackProgressModule::ShowDate()
{
    m_pDateLabel->setText(GetCurTime().toString(DateFormat()));
}

void QPlaybackProgressModule::wheelSlot(QPlaybackProgressBar*, int numSteps, int x)
{
    ZoomAll(numSteps, float(x));
    m_nZoomLevel = qBound(1, m_nZoomLevel + numSteps, 96);
    m_pZoomSlider->setValue(m_nZoomLevel);
    ShowDate();
    UpdateTimeScrollBar();
}

void QPlaybackProgressModule::SliderValueChanged(int value)
{
    if (value == m_nZoomLevel)
        return;
    ZoomAll(value - m_nZoomLevel, AxisMiddle());
    m_nZoomLevel = value;
    ShowDate();
    UpdateTimeScrollBar();
}

void QPlaybackProgressModule::OnSliderLeftClicked()
{
    if (m_nZoomLevel <= 1)
        return;
    --m_nZoomLevel;
    ZoomAll(-1, AxisMiddle());
    m_pZoomSlider->setValue(m_nZoomLevel);
    ShowDate();
    UpdateTimeScrollBar();
}

void QPlaybackProgressModule::OnSliderRightClicked()
{
    if (m_nZoomLevel >= 96)
        return;
    ++m_nZoomLevel;
    ZoomAll(1, AxisMiddle());
    m_pZoomSlider->setValue(m_nZoomLevel);
    ShowDate();
    UpdateTimeScrollBar();
}

void QPlaybackProgressModule::MoveTime(qint64 seconds)
{
    if (seconds == 0)
        return;
    for (int i = 0; i < m_nRowCount; ++i)
        m_rows[i]->MoveTime(int(seconds));
    RepaintVisible();
    ShowDate();
}

void QPlaybackProgressModule::UpdateScrollBarRange()
{
    QPlaybackProgressBar* top = Row(m_nTopRow);
    if (!top)
        return;
    const double span = double(m_tRangeBegin.secsTo(m_tRangeEnd)) - double(kDay) / top->GetZoomFactor();
    m_pTimeScrollBar->setMaximum(qMax(0, int(span)));
    m_pTimeScrollBar->setValue(int(m_tRangeBegin.secsTo(top->GetLeftTime())));
}

void QPlaybackProgressModule::UpdateTimeScrollBar()
{
    QPlaybackProgressBar* top = Row(m_nTopRow);
    if (!top)
        return;
    const bool blocked = m_pTimeScrollBar->blockSignals(true);
    const QNoDstDateTime centre = top->GetCenterTime();
    if (centre.addSecs(-kHalfDay) < m_tRangeBegin)
        m_tRangeBegin = centre.addSecs(-kHalfDay);
    if (m_tRangeEnd < centre.addSecs(kHalfDay))
        m_tRangeEnd = centre.addSecs(kHalfDay);
    UpdateScrollBarRange();
    m_pTimeScrollBar->blockSignals(blocked);
}

void QPlaybackProgressModule::ExtendTimeRange(const QNoDstDateTime& begin, const QNoDstDateTime& end)
{
    bool changed = false;
    if (begin < m_tRangeBegin) {
        m_tRangeBegin = begin;
        changed = true;
    }
    if (m_tRangeEnd < end) {
        m_tRangeEnd = end;
        changed = true;
    }
    if (!changed)
        return;
    const bool blocked = m_pTimeScrollBar->blockSignals(true);
    UpdateScrollBarRange();
    m_pTimeScrollBar->blockSignals(blocked);
}

void QPlaybackProgressModule::OnTimeScrollBarChanged(int value)
{
    QPlaybackProgressBar* top = Row(m_nTopRow);
    if (!top)
        return;
    MoveTime(qint64(value) - m_tRangeBegin.secsTo(top->GetLeftTime()));
}

void QPlaybackProgressModule::OnLeftBtnClicked()
{
    QPlaybackProgressBar* top = Row(m_nTopRow);
    if (!top)
        return;
    m_pTimeScrollBar->setValue(m_pTimeScrollBar->value() + int(2 * top->GetCenterTime().secsTo(top->GetLeftTime())));
}

void QPlaybackProgressModule::OnRightBtnClicked()
{
    QPlaybackProgressBar* top = Row(m_nTopRow);
    if (!top)
        return;
    m_pTimeScrollBar->setValue(m_pTimeScrollBar->value() + int(2 * top->GetLeftTime().secsTo(top->GetCenterTime())));
}

void QPlaybackProgressModule::SetCurTime(const QNoDstDateTime& t)
{
    QPlaybackProgressBar* top = Row(m_nTopRow);
    if (!top)
        return;
    MoveTime(top->GetCenterTime().secsTo(t));
    UpdateTimeScrollBar();
}

QNoDstDateTime QPlaybackProgressModule::GetCurTime() const
{
    QPlaybackProgressBar* top = Row(m_nTopRow);
    return top ? top->GetCenterTime() : QNoDstDateTime();
}

void QPlaybackProgressModule::SetRowColor(const QColor& colour)
{
    m_rowColor = colour;
    for (int i = 0; i < m_nRowCount; ++i)
        m_rows[i]->SetColor(colour);
}

void QPlaybackProgressModule::SetRecordTypePixmap(int recordType, const QPixmap& picture)
{
    for (int i = 0; i < m_nRowCount; ++i)
        m_rows[i]->SetRecordTypePixmap(recordType, picture);
}

int QPlaybackProgressModule::AddRecordRange(int row, int recordType, int64_t begin, int64_t end)
{
    QPlaybackProgressBar* bar = Row(row);
    if (!bar)
        return -1;
    const int result = bar->AddRecordRange(recordType, begin, end);
    ExtendTimeRange(QNoDstDateTime::fromTime_t(uint(quint64(begin) & 0xFFFFFFFFu)),
                    QNoDstDateTime::fromTime_t(uint(quint64(end) & 0xFFFFFFFFu)));
    return result;
}

void QPlaybackProgressModule::ClearRecordRanges(int row)
{
    if (QPlaybackProgressBar* bar = Row(row))
        bar->ClearRecordRanges();
}

void QPlaybackProgressModule::AddTagMark(int row, int tagId, const Pavo::RecordTagInfo* tag)
{
    if (QPlaybackProgressBar* bar = Row(row))
        bar->AddTagMark(tagId, tag);
}

void QPlaybackProgressModule::RemoveTagMark(int row, int tagId)
{
    if (QPlaybackProgressBar* bar = Row(row))
        bar->RemoveTagMark(tagId);
}

void QPlaybackProgressModule::ReplaceTagMarkId(int row, int oldId, int newId)
{
    if (QPlaybackProgressBar* bar = Row(row))
        bar->ReplaceTagMarkId(oldId, newId);
}

void QPlaybackProgressModule::ClearTagMarks(int row)
{
    if (QPlaybackProgressBar* bar = Row(row))
        bar->ClearTagMarks();
}

void QPlaybackProgressModule::AddLockRange(int row, const LockRangeInfo& lock)
{
    if (QPlaybackProgressBar* bar = Row(row))
        bar->AddLockRange(lock);
}

void QPlaybackProgressModule::ClearLockRanges(int row)
{
    if (QPlaybackProgressBar* bar = Row(row))
        bar->ClearLockRanges();
}

void QPlaybackProgressModule::SetPlayTime(int row, const QNoDstDateTime& t)
{
    QPlaybackProgressBar* bar = Row(row);
    if (bar && bar->SetPlayTime(t))
        Repaint(row);
}

void QPlaybackProgressModule::SetCutRange(int row, const QNoDstDateTime& begin, const QNoDstDateTime& end)
{
    QPlaybackProgressBar* bar = Row(row);
    if (bar && bar->SetCutRange(begin, end))
        Repaint(row);
}

void QPlaybackProgressModule::ResetRow(int row)
{
    QPlaybackProgressBar* bar = Row(row);
    if (!bar)
        return;
    bar->ResetPlayMarks();
    Repaint(row);
}

void QPlaybackProgressModule::RefreshRow(int row)
{
    Repaint(row);
}

void QPlaybackProgressModule::SelectRow(int row)
{
    QPlaybackProgressBar* bar = Row(row);
    if (!bar)
        return;
    bar->GetCheckButton()->setChecked(true);
    const int page = row - row % m_nVisibleRows;
    if (page == m_nTopRow)
        return;
    m_nTopRow = page;
    LayoutRows(false);
    const bool blocked = m_pVScrollBar->blockSignals(true);
    m_pVScrollBar->setValue(m_nTopRow);
    m_pVScrollBar->blockSignals(blocked);
}

void QPlaybackProgressModule::SetRowText(int row, const QString& text)
{
    QPlaybackProgressBar* bar = Row(row);
    if (!bar)
        return;
    bar->GetCheckButton()->setText(text);
    bar->GetCheckButton()->setToolTip(text);
}

void QPlaybackProgressModule::SetCtrlEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(m_pZoomSlider), static_cast<QWidget*>(m_btnTimeForward),
                       static_cast<QWidget*>(m_btnTimeBackward), static_cast<QWidget*>(m_btnWindowForward),
                       static_cast<QWidget*>(m_btnWindowBackward), static_cast<QWidget*>(m_btnAlarmType),
                       static_cast<QWidget*>(m_btnLeft), static_cast<QWidget*>(m_btnRight)})
        w->setEnabled(enabled);
    for (int i = 0; i < m_nRowCount; ++i)
        m_rows[i]->SetButtonsEnabled(enabled);
}

void QPlaybackProgressModule::OnUpBtnClicked()
{
    if (m_nTopRow <= 0)
        return;
    --m_nTopRow;
    LayoutRows(false);
}

void QPlaybackProgressModule::OnDownBtnClicked()
{
    if (m_nTopRow + m_nVisibleRows >= m_nRowCount)
        return;
    ++m_nTopRow;
    LayoutRows(false);
}

void QPlaybackProgressModule::OnVerticalScrollBarChanged(int value)
{
    if (value == m_nTopRow || value < 0 || value >= m_nRowCount)
        return;
    m_nTopRow = value;
    LayoutRows(false);
}

int QPlaybackProgressModule::IndexOf(QObject* sender) const
{
    for (int i = 0; i < m_nRowCount; ++i) {
        if (m_rows[i] && m_rows[i] == sender)
            return i;
    }
    return -1;
}

void QPlaybackProgressModule::OnFilterClicked()
{
    emit FilterBtnClicked(-1);
}

void QPlaybackProgressModule::OnProgressFilterClicked(QPlaybackProgressBar*)
{
    const int row = IndexOf(sender());
    if (row >= 0)
        emit FilterBtnClicked(row);
}

void QPlaybackProgressModule::OnProgressChecked(QPlaybackProgressBar*)
{
    const int row = IndexOf(sender());
    if (row >= 0)
        emit ProgressSelectes(row);
}

void QPlaybackProgressModule::OnProgressDoubleClicked(QPlaybackProgressBar*, QNoDstDateTime t)
{
    const int row = IndexOf(sender());
    if (row < 0)
        return;
    SelectRow(row);
    emit ProgressBarDoubleClicked(row, int64_t(t.toTime_t()));
}

void QPlaybackProgressModule::OnProgressRightClicked(QPlaybackProgressBar*, QNoDstDateTime t)
{
    const int row = IndexOf(sender());
    if (row >= 0)
        emit sgnProgressBarRightClicked(row, int64_t(t.toTime_t()));
}

void QPlaybackProgressModule::OnMouseStayTimeUp(uint time, int x, int y)
{
    QObject* from = sender();
    for (int i = 0; i < kMaxRows; ++i) {
        if (m_rows[i] && m_rows[i] == from) {
            QBX_INFO("QPlaybackProgressModule", "send ShowRealTimePlayBack msg ");
            emit ShowRealTimePlayBack(time, i, x, y);
            return;
        }
    }
}

} // namespace Wyn
