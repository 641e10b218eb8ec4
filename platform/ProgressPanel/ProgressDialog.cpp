#include "ProgressPanel/ProgressDialog.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

ProgressDialog::ProgressDialog(QWidget* parent) : QDialog(parent, Qt::Dialog)
{
    setObjectName(QStringLiteral("ProgressPanel"));
    setWindowModality(Qt::ApplicationModal);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("ProgressTitle"));
    m_subtitle = new QLabel(this);
    m_subtitle->setObjectName(QStringLiteral("ProgressSubtitle"));
    m_bar = new QProgressBar(this);
    m_bar->setTextVisible(false);
    m_valueText = new QLabel(this);
    m_valueText->setObjectName(QStringLiteral("ProgressText"));
    m_valueText->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_subtitle);
    layout->addWidget(m_bar);
    layout->addWidget(m_valueText);
    resize(420, 140);
}

void ProgressDialog::setTitle(const QString& text)
{
    m_title->setText(text);
}
void ProgressDialog::setSubtitle(const QString& text)
{
    m_subtitle->setText(text);
}
void ProgressDialog::setRange(int low, int high)
{
    m_bar->setRange(low, high);
}

void ProgressDialog::setValue(int value, const QString& text)
{
    m_bar->setValue(value);
    m_valueText->setText(text);
}
