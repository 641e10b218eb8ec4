#pragma once
// Closes the skinned message boxes a test's code opens, keeping their texts.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include "ui/common/QMessageBoxEx.h"

namespace testkit {

// Closes every skinned message box that opens with OK and keeps its text.
class BoxCloser {
public:
    BoxCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || box->property("closer.seen").toBool())
                return;
            box->setProperty("closer.seen", true);
            texts << box->m_txtMsg->text();
            QTest::mouseClick(box->m_btnOk, Qt::LeftButton);
        });
        m_timer.start(10);
    }
    QStringList texts;

private:
    QTimer m_timer;
};

} // namespace testkit
