// Any text as the user organisation the central server sends, loaded twice
// into the live view's user notice dialog. Oracle: the user found by an id
// of the tree holds that id.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <QApplication>
#include <QTreeWidgetItem>

#include "qbx/DPrintLog.h"
#include "ui/RealMonitor/QRealMonitorUserNotify.h"

Q_DECLARE_METATYPE(Wyn::DB_User_Info*)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_user_tree";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication* app =
        new QApplication(argc, argv); // never destroyed: the platform plugin leaks its screens at exit
    static Wyn::QRealMonitorUserNotify* dialog = [] {
        qbx::DPrintLog::instance()->SetLevel(qbx::LOG_ERROR + 1);
        return new Wyn::QRealMonitorUserNotify(nullptr);
    }();
    (void)offscreen;
    (void)app;
    if (size > 65536)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    dialog->LoadUserOrgTree(text);
    dialog->LoadUserOrgTree(text);
    // Ids written in the text, looked up in the tree.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (size_t at = bytes.find("id=\""); at != std::string::npos; at = bytes.find("id=\"", at + 1)) {
        const int id = std::atoi(bytes.c_str() + at + 4);
        if (QTreeWidgetItem* item = dialog->UserItem(id)) {
            const QVariant v = item->data(0, Qt::UserRole);
            Wyn::DB_User_Info* user = v.value<Wyn::DB_User_Info*>();
            if (!user || user->userId != id)
                abort();
        }
    }
    return 0;
}
