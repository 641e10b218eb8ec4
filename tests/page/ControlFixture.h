#pragma once
// The control loaded from its library as tolva-page loads it, shown in a page
// window of the test process and logged in to tolva-sim.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "PageWindow.h"
#include "ProgressPanel/ProgressPanel.h"
#include "axserver/QAxFactory.h"
#include "tests/fakes/ControlFolder.h"
#include "tests/simulator/SimProcess.h"

namespace pagetest {

class ControlFixture : public ::testing::Test, public IAxEventSink {
protected:
    typedef int (*CanShowFn)(int);
    typedef void (*SetProgressObserverFn)(ProgressObserver, void*);

    // The library loaded and the control made, its events coming here.
    void LoadControl()
    {
        ASSERT_TRUE(testkit::ProcessControlFolder().IsValid());
        const QString lib = qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/libTolvaOcxQt.so");
        handle = dlopen(lib.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(nullptr, handle) << dlerror();
        auto get = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
        canShow = reinterpret_cast<CanShowFn>(dlsym(handle, "TolvaCanShowModule"));
        setObserver = reinterpret_cast<SetProgressObserverFn>(dlsym(handle, "TolvaSetProgressObserver"));
        ASSERT_TRUE(get && canShow && setObserver);
        ASSERT_EQ(AX_OK, get("TolvaOcxQt", &factory));
        control = qobject_cast<QWidget*>(factory->createObject(QStringLiteral("TolvaOcxQt")));
        ASSERT_NE(nullptr, control);
        cookie = factory->advise(control, this);
    }
    // The page window around the control, at the top left; its login
    // settings under config.
    void OpenWindow(const QSize& size = QSize(1440, 860))
    {
        window = std::make_unique<PageWindow>(
            [this](const QString& method, const QVariantList& args) {
                return factory->invoke(control, method, args, nullptr);
            },
            [this](int type) { return canShow(type) == 1; }, config.filePath(QStringLiteral("tolva-page/login.ini")));
        window->SetTranslationFolder(qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/Language"));
        window->SetControl(control);
        setObserver([](const char* text, int flag,
                       void* user) { static_cast<PageWindow*>(user)->OnProgress(QString::fromUtf8(text), flag == 1); },
                    window.get());
        window->resize(size);
        window->move(0, 0);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    // Logs in as the simulator's operator; the console is shown on return.
    void LogIn(int ms = 60000)
    {
        window->LoginWith(QStringLiteral("127.0.0.1"), sim.port(), QStringLiteral("admin"), QStringLiteral("s3cret"),
                          QStringLiteral("en"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->IsConsoleShown(); }, ms)) << Events().toStdString();
    }
    // Window closed, logged out, control gone, simulator stopped.
    void CloseControl()
    {
        if (setObserver)
            setObserver(nullptr, nullptr);
        window.reset();
        if (control) {
            factory->invoke(control, QStringLiteral("Logout"), {}, nullptr);
            factory->unadvise(control, cookie);
            factory->destroyObject(control);
            control = nullptr;
        }
        sim.stop();
    }
    void OnEvent(const QString& name, const QVariantList& args) override
    {
        if (window)
            window->OnPageEvent(name, args);
    }
    // The page events seen, for failure messages.
    virtual QString Events() const { return QString(); }
    // The control's module of that class, when made.
    QWidget* Module(const char* className) const
    {
        for (QWidget* w : control->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (qstrcmp(w->metaObject()->className(), className) == 0)
                return w;
        return nullptr;
    }

    simtest::SimProcess sim;
    QTemporaryDir config;
    void* handle = nullptr;
    QAxFactory* factory = nullptr;
    QWidget* control = nullptr;
    int cookie = 0;
    CanShowFn canShow = nullptr;
    SetProgressObserverFn setObserver = nullptr;
    std::unique_ptr<PageWindow> window;
};

} // namespace pagetest
