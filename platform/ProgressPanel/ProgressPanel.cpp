#include "ProgressPanel/ProgressPanel.h"

#include <QApplication>
#include <QPointer>

#include "ProgressPanel/ProgressDialog.h"

namespace {

QPointer<ProgressDialog> g_dialog;
QByteArray g_title, g_text, g_valueText;

QString utf8(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

} // namespace

bool InitProgress()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    if (!g_dialog)
        g_dialog = new ProgressDialog();
    g_dialog->setValue(0, QString());
    g_dialog->show();
    return true;
}

void SetProRange(int low, int high)
{
    if (g_dialog)
        g_dialog->setRange(low, high);
}

void SetProValue(int step, const char* text, int)
{
    if (g_dialog)
        g_dialog->setValue(step, utf8(text));
}

void StartWork(const char* title)
{
    if (g_dialog)
        g_dialog->setTitle(title ? QString::fromLocal8Bit(title) : QString());
}

void SetText(const char* text)
{
    if (g_dialog)
        g_dialog->setSubtitle(utf8(text));
}

void UnInitProgress()
{
    if (g_dialog) {
        g_dialog->hide();
        g_dialog->deleteLater();
        g_dialog = nullptr;
    }
}

ProgressState GetProgressState()
{
    ProgressState s{false, 0, 0, 0, "", "", ""};
    if (!g_dialog)
        return s;
    g_title = g_dialog->title().toUtf8();
    g_text = g_dialog->subtitle().toUtf8();
    g_valueText = g_dialog->valueText().toUtf8();
    s.open = g_dialog->isVisible();
    s.low = g_dialog->low();
    s.high = g_dialog->high();
    s.value = g_dialog->value();
    s.title = g_title.constData();
    s.text = g_text.constData();
    s.valueText = g_valueText.constData();
    return s;
}
