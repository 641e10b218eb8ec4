#include "ui/talk/QTalkMediaTranDlg.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include "ui/common/QCommonSkin.h"
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {

struct Item {
    const char* text;
    int code;
};
const Item kRates[] = {{QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "8K"), 8000},
                       {QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "16K"), 16000},
                       {QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "48K"), 48000},
                       {QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "8192"), 8192}};
const Item kBits[] = {{QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "8bits"), 8},
                      {QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "16bits"), 16}};
const Item kTypes[] = {
    {QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "PCM"), 1},    {QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "G711a"), 2},
    {QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "G711u"), 4},  {QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "AMR"), 3},
    {QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "G726"), 5},   {QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "G722"), 101},
    {QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "DEFAULT"), 0}};

// Every text of the dialog is translated in its form's context.
QString Tr(const char* text)
{
    return QCoreApplication::translate("QTalkMediaTranDlg", text);
}

template <size_t N>
void Fill(QComboBox* box, const Item (&items)[N], int current)
{
    box->clear();
    for (const Item& i : items)
        box->addItem(Tr(i.text), i.code);
    const int at = box->findData(current);
    box->setCurrentIndex(at >= 0 ? at : 0);
}

int CurrentCode(const QComboBox* box)
{
    return box->currentData().toInt(); // data that is no number reads 0
}

} // namespace

QTalkMediaTranDlg::QTalkMediaTranDlg(QWidget* parent) : QBmpDialog(parent)
{
    setObjectName(QStringLiteral("QTalkMediaTranDlg"));
    setWindowTitle(QStringLiteral("QTalkMediaTranDlg"));
    setWindowFlags(windowFlags() | Qt::Dialog);
    resize(295, 233);
    m_labelTitle = new QLabel(this);
    m_labelTitle->setObjectName(QStringLiteral("m_labelTitle"));
    m_labelTitle->setGeometry(18, 10, 91, 16);
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setGeometry(265, 6, 20, 20);
    m_btnClose->setFixedSize(20, 20);
    m_btnClose->setAutoDefault(false);
    const char* labels[3][2] = {{"label", QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "sampling fre")},
                                {"label_2", QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "sampling bite")},
                                {"label_3", QT_TRANSLATE_NOOP("QTalkMediaTranDlg", "Audio Type")}};
    QComboBox** boxes[3] = {&m_cmbSamPerSec, &m_cmbBitsPerSam, &m_cmbAudioType};
    const char* boxNames[3] = {"m_cmbSamPerSec", "m_cmbBitsPerSam", "m_cmbAudioType"};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(Tr(labels[i][1]), this);
        l->setObjectName(QLatin1String(labels[i][0]));
        l->setGeometry(50, 50 + 40 * i, 85, 20);
        TextWidth::AtLeast(l, 85);
        *boxes[i] = new QComboBox(this);
        (*boxes[i])->setObjectName(QLatin1String(boxNames[i]));
        (*boxes[i])->setGeometry(140, 50 + 40 * i, 111, 22);
    }
    m_BtnOk = new QPushButton(QCoreApplication::translate("QTalkMediaTranDlg", "OK"), this);
    m_BtnOk->setObjectName(QStringLiteral("m_BtnOk"));
    m_BtnOk->setGeometry(143, 190, 62, 23);
    m_BtnOk->setMinimumWidth(62);
    m_BtnOk->setDefault(true);
    m_pBtnCancel = new QPushButton(QCoreApplication::translate("QTalkMediaTranDlg", "cancel"), this);
    m_pBtnCancel->setObjectName(QStringLiteral("m_pBtnCancel"));
    m_pBtnCancel->setGeometry(213, 190, 62, 23);
    m_pBtnCancel->setMinimumWidth(62);
    connect(m_BtnOk, &QPushButton::clicked, this, &QTalkMediaTranDlg::OnBnClickedOK);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &QTalkMediaTranDlg::OnBnClickedCancel);
    connect(m_btnClose, &QPushButton::clicked, this, &QTalkMediaTranDlg::OnBnClickedCancel);
    QCommon::LoadSkin(this, QStringLiteral("QTalkMonitorCtrl"));
}

void QTalkMediaTranDlg::SetMediaParam(int samPerSec, int bitsPerSam, int audioType, int mode)
{
    m_nSamPerSec = samPerSec;
    m_nBitsPerSam = bitsPerSam;
    m_nAudioType = audioType;
    m_nMode = mode;
    Fill(m_cmbSamPerSec, kRates, samPerSec);
    Fill(m_cmbBitsPerSam, kBits, bitsPerSam);
    Fill(m_cmbAudioType, kTypes, audioType);
    m_labelTitle->setText(mode != 0 ? QCoreApplication::translate("QTalkMediaTranDlg", "Broadcast Setting")
                                    : QCoreApplication::translate("QTalkMediaTranDlg", "SoundTalk Setting"));
    // The form's 91 pixels hold the Chinese title, not the English one.
    TextWidth::GrowToText(m_labelTitle);
}

void QTalkMediaTranDlg::GetMediaParam(int* samPerSec, int* bitsPerSam, int* audioType) const
{
    if (samPerSec)
        *samPerSec = m_nSamPerSec;
    if (bitsPerSam)
        *bitsPerSam = m_nBitsPerSam;
    if (audioType)
        *audioType = m_nAudioType;
}

void QTalkMediaTranDlg::OnBnClickedOK()
{
    m_nSamPerSec = CurrentCode(m_cmbSamPerSec);
    m_nBitsPerSam = CurrentCode(m_cmbBitsPerSam);
    m_nAudioType = CurrentCode(m_cmbAudioType);
    accept();
}

void QTalkMediaTranDlg::OnBnClickedCancel()
{
    reject();
}

} // namespace Wyn
