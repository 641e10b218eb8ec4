#include "DialogCase.h"
#include "ui/playbackdlg/QLockDlg.h"
#include "ui/playbackdlg/QTagDlg.h"

using namespace Wyn;

std::vector<DialogCase> MediaDialogs()
{
    return {
        {"RecordLock", [] { return new QLockDlg; }, QSize()},
        {"RecordTag", [] { return new QTagDlg(nullptr, 0); }, QSize()},
    };
}
