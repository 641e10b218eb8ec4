#include "QDevSystemCfgDlg.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QDevSystemCfgDlg::QDevSystemCfgDlg(const DevSystemCfgArgs& device, QWidget* parent) : QDialog(parent), m_device(device)
{
    setObjectName(QStringLiteral("QDevSystemCfgDlg"));
    setWindowTitle(tr("Device Configuration"));
    auto* layout = new QVBoxLayout(this);
    if (!device.valid) {
        auto* none = new QLabel(tr("No device was given: start the tool from a device's menu."), this);
        none->setObjectName(QStringLiteral("lbNoDevice"));
        layout->addWidget(none);
    } else {
        auto* form = new QFormLayout();
        auto add = [&](const char* name, const QString& label, const QString& value) {
            auto* v = new QLabel(value, this);
            v->setObjectName(QString::fromLatin1(name));
            v->setTextInteractionFlags(Qt::TextSelectableByMouse);
            form->addRow(label, v);
        };
        add("lbAddress", tr("Address:"), device.address);
        add("lbPort", tr("Port:"), QString::number(device.port));
        add("lbUser", tr("User:"), device.user);
        add("lbType", tr("Type:"), DevSystemCfgArgs::TypeText(device.devType));
        layout->addLayout(form);
    }
    auto* note = new QLabel(tr("The device's configuration pages are controls of the device maker's web plug-in, "
                               "which cannot be hosted on this system."),
                            this);
    note->setObjectName(QStringLiteral("lbNotHosted"));
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The tool loads no catalogue of Qt's own: the button's text comes from the tool's.
    buttons->button(QDialogButtonBox::Close)->setText(tr("Close"));
    // The style's standard close picture is black, lost on the dark button: text only.
    buttons->button(QDialogButtonBox::Close)->setIcon(QIcon());
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(420, 220);
}
