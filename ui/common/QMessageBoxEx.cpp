#include "ui/common/QMessageBoxEx.h"

#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextLayout>

#include "ui/common/QCommonSkin.h"
#include "ui/common/QLocalIni.h"

QMessageBoxEx::QMessageBoxEx(QWidget* parent) : QBmpDialog(parent)
{
    setupUi();
    m_txtMsg->installEventFilter(this);
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::WindowStaysOnTopHint);
    {
        QLocalIni ini(QLocalIni::DefaultPath());
        setWindowTitle(ini.ReadString(QStringLiteral("OEM"), QStringLiteral("app"), QStringLiteral("Tolva")) +
                       ini.ReadString(QStringLiteral("OEM"), QStringLiteral("version"), QStringLiteral("3.0")));
    }
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    Wyn::QCommon::LoadSkin(this, QStringLiteral("QCommonCtrl"));
}

void QMessageBoxEx::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QMessageBoxEx"));
    resize(389, 202);
    m_labelWarningPic = new QLabel(this);
    m_labelWarningPic->setObjectName(QStringLiteral("m_labelWarningPic"));
    m_labelWarningPic->setGeometry(18, 58, 67, 67);
    m_labelWarningPic->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_labelWarningPic->setMinimumSize(67, 67);
    m_labelWarningPic->setMaximumSize(67, 67);
    m_txtMsg = new QLabel(this);
    m_txtMsg->setObjectName(QStringLiteral("m_txtMsg"));
    m_txtMsg->setGeometry(105, 38, 260, 100);
    m_txtMsg->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_txtMsg->setMinimumSize(260, 100);
    m_txtMsg->setMaximumSize(260, 100);
    m_txtMsg->setWordWrap(true);
    m_txtMsg->setIndent(0);
    m_labelTitle = new QLabel(this);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_labelTitle->setGeometry(18, 6, 51, 21);
    m_labelTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_labelTitle->setMinimumHeight(21);
    m_labelTitle->setMaximumSize(16777215, 21);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(359, 5, 20, 20);
    m_btnClose->setFixedSize(20, 20);
    horizontalLayoutWidget = new QWidget(this);
    horizontalLayoutWidget->setObjectName(QStringLiteral("horizontalLayoutWidget"));
    horizontalLayoutWidget->setGeometry(10, 150, 371, 31);
    horizontalLayout = new QHBoxLayout(horizontalLayoutWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(9);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnOk = new QPushButton(horizontalLayoutWidget);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    m_btnOk->setFixedSize(75, 23);
    horizontalLayout->addWidget(m_btnOk);
    m_btnCancel = new QPushButton(horizontalLayoutWidget);
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    m_btnCancel->setFixedSize(75, 23);
    horizontalLayout->addWidget(m_btnCancel);
    setTabOrder(m_btnOk, m_btnClose);
    setTabOrder(m_btnClose, m_btnCancel);
    retranslateUi();
    QMetaObject::connectSlotsByName(this);
}

void QMessageBoxEx::retranslateUi()
{
    m_labelWarningPic->setText(QString());
    m_labelTitle->setText(tr("Notice"));
    m_btnClose->setText(QString());
    m_btnOk->setText(tr("Ok"));
    m_btnCancel->setText(tr("Cancel"));
}

void QMessageBoxEx::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QBmpDialog::changeEvent(event);
}

int QMessageBoxEx::ShowMessage(const QString& text, int buttons)
{
    m_txtMsg->setText(text);
    m_btnOk->setVisible(buttons == 1 || buttons == 3);
    m_btnCancel->setVisible(buttons == 2 || buttons == 3);
    update();
    return exec();
}

bool QMessageBoxEx::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_txtMsg && event->type() == QEvent::Paint) {
        DrawMessage();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void QMessageBoxEx::DrawMessage()
{
    const QFontMetrics fm(m_txtMsg->font());
    const int leading = fm.leading();
    QTextLayout layout(m_txtMsg->text(), m_txtMsg->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setTextOption(option);
    qreal y = leading;
    qreal total = 0;
    layout.beginLayout();
    for (;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(m_txtMsg->width());
        line.setPosition(QPointF(0, y));
        total = y + line.height();
        y = total + leading;
    }
    layout.endLayout();
    QPainter painter(m_txtMsg);
    painter.setPen(m_txtMsg->palette().color(QPalette::WindowText));
    const int d = int((m_txtMsg->height() - total) * 0.5);
    layout.draw(&painter, QPointF(0, d));
}
