#pragma once
// One QApplication for the widget tests of this folder (offscreen under CTest).
#include <QApplication>

namespace playbacktest {

inline QApplication* App()
{
    static int argc = 1;
    static char name[] = "ui_playback";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return app;
}

// Made before main, so fixtures may hold widgets as members.
[[maybe_unused]] static QApplication* const kTestApp = App();

} // namespace playbacktest
