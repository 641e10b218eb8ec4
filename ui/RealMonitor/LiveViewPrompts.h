#pragma once
// How the live view reaches the operator outside its own window: message
// boxes, the information list window and the device configuration program.
// Tests put a recording one in its place.
#include <QString>
#include <QStringList>

class QWidget;

namespace Wyn {

class QAddDevInfoDlg;

class LiveViewPrompts {
public:
    // owner: the parent of the message boxes; infoDlg: the information window.
    LiveViewPrompts(QWidget* owner, QAddDevInfoDlg* infoDlg) : m_pOwner(owner), m_pInfoDlg(infoDlg) {}
    virtual ~LiveViewPrompts() = default;

    // Message box with OK (buttons 1) or OK and Cancel (3); 1 when OK was pressed.
    virtual int ShowMessage(const QString& text, int buttons = 1);
    // Shows a label/value list in the information window.
    virtual void ShowInfoList(const QStringList& list, const QString& title);
    // Starts a program detached with its argument list, the password in its environment.
    virtual bool StartDetached(const QString& program, const QStringList& arguments, const QString& password);

private:
    QWidget* m_pOwner;
    QAddDevInfoDlg* m_pInfoDlg;
};

} // namespace Wyn
