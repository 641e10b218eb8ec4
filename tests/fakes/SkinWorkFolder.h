#pragma once
// A test that runs in a folder of its own linking a skin folder as skin/, the
// way the control's folder holds it; the previous folder comes back after.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace testkit {

class SkinWorkFolder {
protected:
    // skin: the folder to link (the sources' resources/skin or the build's copy).
    void EnterWith(const QString& skin)
    {
        ASSERT_TRUE(m_work.isValid());
        ASSERT_TRUE(QFile::link(skin, m_work.filePath(QStringLiteral("skin"))));
        m_before = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_work.path()));
    }
    void Leave() { QDir::setCurrent(m_before); }

private:
    QTemporaryDir m_work;
    QString m_before;
};

} // namespace testkit
