#pragma once
// The modal skinned message box as the modules ask it.
#include <QString>

class QWidget;

namespace Wyn {

namespace QCommon {

// Buttons of ShowMessageBox and its answers.
enum MessageButtons { MsgOk = 1, MsgOkCancel = 3 };
enum MessageAnswer { AnswerOk = 1, AnswerCancel = 2 };
// Modal skinned message box: AnswerOk when closed with OK, else AnswerCancel.
int ShowMessageBox(QWidget* parent, const QString& text, int buttons);

} // namespace QCommon

} // namespace Wyn
