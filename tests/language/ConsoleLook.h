#pragma once
// A module or dialog as the console shows it: the translators of a language
// installed as the control's login installs them, the console's sheet on a
// holder around it, the skin in the current folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTranslator>
#include <QWidget>
#include <memory>
#include <vector>

#include "tests/fakes/SkinWorkFolder.h"

namespace testkit {

// Installs every .qm of a language folder next to the control, as the control's login does.
class Translators {
public:
    explicit Translators(const QString& folder)
    {
        const QDir dir(folder);
        for (const QString& file : dir.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name)) {
            auto t = std::make_unique<QTranslator>();
            if (t->load(dir.filePath(file)) && QCoreApplication::installTranslator(t.get()))
                m_all.push_back(std::move(t));
        }
    }
    ~Translators()
    {
        for (auto& t : m_all)
            QCoreApplication::removeTranslator(t.get());
    }
    size_t Count() const { return m_all.size(); }

private:
    std::vector<std::unique_ptr<QTranslator>> m_all;
};

// The build's language folder of a language ("en", "zh").
inline QString LanguageFolder(const QString& language)
{
    return qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/Language/Language_") + language;
}

// A holder with the console's sheet (skin/theme/style.qss under the current folder),
// which the control sets on itself for every module.
class ConsoleHolder : public SkinWorkFolder {
protected:
    void EnterConsole() { EnterWith(qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/skin")); }
    void LeaveConsole()
    {
        m_shown.reset();
        Leave();
    }
    // Shows widget (taken) inside the holder, at size when one is given, else at the size it takes.
    QWidget* ShowInConsole(QWidget* widget, const QSize& size = QSize())
    {
        QFile sheet(QStringLiteral("skin/theme/style.qss"));
        EXPECT_TRUE(sheet.open(QIODevice::ReadOnly));
        m_console.setStyleSheet(QString::fromUtf8(sheet.readAll()));
        m_shown.reset(widget);
        widget->setParent(&m_console, widget->windowFlags());
        if (size.isValid()) {
            m_console.resize(size);
            widget->resize(size);
        }
        m_console.show();
        widget->show();
        // Texts sized at their first show ask their layouts again, and those their parents': let
        // every layout settle as the operator's event loop would.
        for (int pass = 0; pass < 4; ++pass)
            QCoreApplication::processEvents();
        return widget;
    }

private:
    QWidget m_console;
    std::unique_ptr<QWidget> m_shown;
};

} // namespace testkit
