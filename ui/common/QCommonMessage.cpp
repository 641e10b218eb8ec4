#include "ui/common/QCommonMessage.h"

#include "ui/common/QMessageBoxEx.h"

namespace Wyn {

int QCommon::ShowMessageBox(QWidget* parent, const QString& text, int buttons)
{
    QMessageBoxEx box(parent);
    return box.ShowMessage(text, buttons) == 1 ? AnswerOk : AnswerCancel;
}

} // namespace Wyn
