#include "ProgressPanel/ProgressPanel.h"

#include <QApplication>
#include <QPointer>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "ProgressPanel/ProgressDialog.h"

namespace {

QPointer<ProgressDialog> g_dialog;
ProgressObserver g_observer = nullptr;
void* g_observerUser = nullptr;

void tellObserver(const char* text, int flag)
{
    if (g_observer && text && *text)
        g_observer(text, flag, g_observerUser);
}

void echo(const char* text)
{
    static QByteArray last;
    const char* on = getenv("TOLVA_PROGRESS_ECHO");
    if (!on || strcmp(on, "1") != 0 || !text || !*text || last == text)
        return;
    last = text;
    fprintf(stdout, "progress %s\n", text);
    fflush(stdout);
}

QString utf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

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

void SetProValue(int step, const char* text, int flag)
{
    if (!g_dialog)
        return;
    g_dialog->setValue(step, utf8(text));
    echo(text);
    tellObserver(text, flag);
}

void EchoProgressText(const char* text)
{
    echo(text);
    tellObserver(text, 0);
}

void ShowProgressWarning(const char* text)
{
    echo(text);
    tellObserver(text, 2);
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

void SetProgressObserver(ProgressObserver observer, void* user)
{
    g_observer = observer;
    g_observerUser = user;
}
