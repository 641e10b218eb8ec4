#include "ui/common/QNotifyDlg.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTextEdit>
#include <QTimer>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

QNotifyDlg::QNotifyDlg(QWidget* parent) : QBmpDialog(parent)
{
    setupUi();
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &QNotifyDlg::OnTimeout);
    InitPosition();
    m_nInterval = 20;
    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setObjectName(QStringLiteral("m_labelTitle"));
    // As wide as the window, so that a translated title is never cut.
    m_pTitleLabel->setGeometry(8, 3, width() - 16, 20);
    UpdateTitle();
    setAttribute(Qt::WA_MouseTracking);
    // A notice never takes the keyboard from what the operator works in.
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_label->setAttribute(Qt::WA_MouseTracking);
    m_label->setAlignment(Qt::AlignCenter);
    // The module's own sheet replaces the global one; only one is applied, as a
    // second setStyleSheet before the first show left the children with the first.
    if (!QCommon::LoadSkin(this, QStringLiteral("QCommonCtrl"))) {
        QString sheet;
        if (QCommon::ReadFileToString(QStringLiteral("skin/theme/style.qss"), sheet))
            setStyleSheet(sheet);
    }
}

QNotifyDlg::~QNotifyDlg()
{
    delete m_pTitleLabel;
    m_pTitleLabel = nullptr;
    m_lstNotices.clear();
    m_kinds.clear();
}

void QNotifyDlg::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QNotifyDlg"));
    setModal(false);
    resize(339, 171);
    setMouseTracking(true);
    m_label = new QTextEdit(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setGeometry(80, 50, 231, 111);
    m_label->setContextMenuPolicy(Qt::NoContextMenu);
    m_label->setAutoFormatting(QTextEdit::AutoNone);
    m_label->setReadOnly(true);
    m_label->setTextInteractionFlags(Qt::NoTextInteraction);
    m_labelNotifyPic = new QLabel(this);
    m_labelNotifyPic->setObjectName(QStringLiteral("m_labelNotifyPic"));
    m_labelNotifyPic->setGeometry(10, 40, 67, 57);
    m_labelNotifyPic->setMinimumSize(67, 57);
    m_labelNotifyPic->setMaximumSize(67, 57);
    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

void QNotifyDlg::retranslateUi()
{
    setWindowTitle(tr("QNotifyDlg"));
    m_labelNotifyPic->setText(QString());
    UpdateTitle();
}

QString QNotifyDlg::TitleText() const
{
    return m_pTitleLabel ? m_pTitleLabel->text() : QString();
}

void QNotifyDlg::UpdateTitle()
{
    if (!m_pTitleLabel)
        return;
    const bool information = m_kinds.value(m_strCurrent, NoticeWarning) == NoticeInformation;
    m_pTitleLabel->setText(information ? tr("Notice") : tr("Warning information"));
    // The band, the title and the mark follow the kind through the sheet.
    const QString kind = information ? QStringLiteral("information") : QStringLiteral("warning");
    for (QWidget* w : {m_pBgWidget, static_cast<QWidget*>(m_pTitleLabel), static_cast<QWidget*>(m_labelNotifyPic)}) {
        if (!w || w->property("kind").toString() == kind)
            continue;
        w->setProperty("kind", kind);
        w->style()->unpolish(w);
        w->style()->polish(w);
        w->update();
    }
}

void QNotifyDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QBmpDialog::changeEvent(event);
}

void QNotifyDlg::InitPosition()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect full = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect avail = screen ? screen->availableGeometry() : full;
    m_nBaseX = full.width() - width();
    m_nBaseY = avail.top() + avail.height(); // top of the task bar
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    move(m_nBaseX, m_nBaseY);
    hide();
}

void QNotifyDlg::ShowNotify(QString text)
{
    ShowNotify(text, NoticeWarning);
}

void QNotifyDlg::ShowNotify(QString text, NoticeKind kind)
{
    qbx::DMutexGuard guard(m_mutex);
    if (m_lstNotices.contains(text))
        return;
    m_lstNotices.append(text);
    m_kinds.insert(text, kind);
    if (m_strCurrent.isEmpty()) {
        m_strCurrent = text;
        m_riseCursor = QCursor::pos();
        UpdateTitle();
        if (m_pTimer && m_nTimerId == 0) {
            m_pTimer->start(m_nInterval);
            m_nTimerId = m_pTimer->timerId();
        }
    }
}

int QNotifyDlg::SetInterval(int milliseconds)
{
    if (milliseconds == 0)
        return -1;
    m_nInterval = milliseconds;
    return 0;
}

void QNotifyDlg::Withdraw()
{
    qbx::DMutexGuard guard(m_mutex);
    m_lstNotices.clear();
    m_kinds.clear();
    m_strCurrent.clear();
    if (m_pTimer)
        m_pTimer->stop();
    m_nTimerId = 0;
    m_nShownHeight = 0;
    m_bRising = true;
    m_bTextPending = true;
    move(m_nBaseX, m_nBaseY);
    hide();
}

bool QNotifyDlg::IsMouseOver() const
{
    // A popup that rose under a pointer at rest (the operator's last click) is not held by it.
    const QPoint at = QCursor::pos();
    return at != m_riseCursor && geometry().contains(at);
}

void QNotifyDlg::OnTimeout()
{
    if (m_bRising) {
        m_nShownHeight += 5;
        if (m_nShownHeight >= height()) {
            m_nHoldTicks = 50;
            m_nShownHeight = height();
            m_bRising = false;
        }
        if (m_bTextPending) {
            m_label->setText(m_strCurrent);
            UpdateTitle();
        }
        move(m_nBaseX, m_nBaseY - m_nShownHeight);
        m_bTextPending = false;
    } else if (m_nHoldTicks > 0) {
        --m_nHoldTicks;
    } else if (IsMouseOver()) {
        m_bRising = true;
    } else {
        m_nShownHeight -= 5;
        move(m_nBaseX, m_nBaseY - m_nShownHeight);
        if (m_nShownHeight < 0) {
            m_bRising = true;
            m_bTextPending = true;
            qbx::DMutexGuard guard(m_mutex);
            if (!m_lstNotices.isEmpty())
                m_kinds.remove(m_lstNotices.takeFirst());
            if (!m_lstNotices.isEmpty()) {
                m_strCurrent = m_lstNotices.first();
                m_riseCursor = QCursor::pos();
            } else {
                m_strCurrent.clear();
                m_pTimer->stop();
                m_nTimerId = 0;
                hide();
            }
        }
    }
}

} // namespace Wyn
