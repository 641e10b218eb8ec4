#include "ui/tvwall/QOneKeyChangeDlg.h"

#include <QComboBox>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"
#include "ui/common/QLocalIni.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {
const char* const kGroup = "TVWallConfig";

QString IniPath()
{
    return QDir::currentPath() + QStringLiteral("/Localcfg.ini");
}

QWidget* Row(QWidget* parent, const char* name, QHBoxLayout** layout)
{
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    *layout = new QHBoxLayout(w);
    (*layout)->setContentsMargins(0, 0, 0, 0);
    return w;
}
} // namespace

QOneKeyChangeDlg::QOneKeyChangeDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QOneKeyChangeDlg"));
    setWindowTitle(tr("QOneKeyChangeDlg"));
    resize(199, 95);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* bk = new QWidget(this);
    bk->setObjectName(QStringLiteral("wgtOKCBk"));
    // Framed and opaque over the drawing.
    bk->setAttribute(Qt::WA_StyledBackground);
    outer->addWidget(bk);
    auto* rows = new QVBoxLayout(bk);
    rows->setContentsMargins(9, 5, 9, 5);
    QHBoxLayout* l = nullptr;
    rows->addWidget(Row(bk, "widget_2", &l));
    auto* streamLabel = new QLabel(tr("Stream Type:"));
    streamLabel->setObjectName(QStringLiteral("label_3"));
    TextWidth::AtLeast(streamLabel, 70);
    l->addWidget(streamLabel);
    m_cmbStreamType = new QComboBox;
    m_cmbStreamType->setObjectName(QStringLiteral("m_cmbStreamType"));
    m_cmbStreamType->addItem(tr("Main Stream"), 1);
    m_cmbStreamType->addItem(tr("Assist Stream"), 2);
    m_cmbStreamType->addItem(tr("Third Stream"), 3);
    m_cmbStreamType->addItem(tr("Loacl Signal"), 5);
    l->addWidget(m_cmbStreamType);
    rows->addWidget(Row(bk, "widget_3", &l));
    auto* stayLabel = new QLabel(tr("Stay Time:"));
    stayLabel->setObjectName(QStringLiteral("label"));
    stayLabel->setFixedWidth(70);
    l->addWidget(stayLabel);
    m_lineStayTimes = new QLineEdit;
    m_lineStayTimes->setObjectName(QStringLiteral("m_lineStayTimes"));
    l->addWidget(m_lineStayTimes);
    auto* unit = new QLabel(tr("s"));
    unit->setObjectName(QStringLiteral("label_2"));
    l->addWidget(unit);
    rows->addWidget(Row(bk, "widget_5", &l));
    l->addStretch();
    m_btnOK = new QPushButton(tr("OK"));
    m_btnOK->setObjectName(QStringLiteral("m_btnOK"));
    m_btnOK->setFixedSize(75, 24);
    l->addWidget(m_btnOK);
    connect(m_btnOK, &QPushButton::clicked, this, &QOneKeyChangeDlg::OnBtnOKClick);
    QCommon::LoadSkin(this, QStringLiteral("QTVMatrixTaskCtrl"));
}

void QOneKeyChangeDlg::SetValues(int streamType, int stayTime)
{
    m_cmbStreamType->setCurrentIndex(streamType == 5 ? 3 : streamType - 1);
    m_lineStayTimes->setText(QStringLiteral("%1").arg(stayTime));
}

void QOneKeyChangeDlg::OnBtnOKClick()
{
    const int type = int(m_cmbStreamType->currentData().toUInt());
    QString text = m_lineStayTimes->text();
    if (QCommon::IsDigits(text) != 0) {
        QCommon::ShowMessageBox(this, tr("Be true that the stay time is Digital"), QCommon::MsgOk);
        return;
    }
    bool ok = false;
    const int n = text.isEmpty() ? 0 : text.toInt(&ok, 10);
    if (!text.isEmpty() && !ok) {
        QCommon::ShowMessageBox(this, tr("Be true that the stay time is not in 10s-65535s"), QCommon::MsgOk);
        return;
    }
    if (n != 0 && (n < 10 || n > 65535)) {
        QCommon::ShowMessageBox(this, tr("Be true that the stay time is not in 10s-65535s"), QCommon::MsgOk);
        return;
    }
    // 0 leaves the stay times as they are, like an empty text.
    if (n == 0)
        text.clear();
    emit sgnSetStreamAndTimes(type, text);
    SaveDefaults(type, text);
    hide();
}

void QOneKeyChangeDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape: hide(); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: OnBtnOKClick(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void QOneKeyChangeDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The keys reach the popup while it is open.
    m_lineStayTimes->setFocus();
}

void QOneKeyChangeDlg::SaveDefaults(int streamType, const QString& stayTime)
{
    QLocalIni ini(IniPath());
    if (streamType != -1)
        ini.WriteInt(QLatin1String(kGroup), QStringLiteral("streamType"), streamType);
    if (!stayTime.isEmpty())
        ini.WriteInt(QLatin1String(kGroup), QStringLiteral("spinTimes"), stayTime.toInt());
}

void QOneKeyChangeDlg::ReadDefaults(int* streamType, int* stayTime)
{
    QLocalIni ini(IniPath());
    const int type = ini.ReadInt(QLatin1String(kGroup), QStringLiteral("streamType"), 1);
    const int stay = ini.ReadInt(QLatin1String(kGroup), QStringLiteral("spinTimes"), 10);
    *streamType = type == 1 || type == 2 || type == 3 || type == 5 ? type : 1;
    *stayTime = stay >= 10 && stay <= 65535 ? stay : 10;
}

} // namespace Wyn
