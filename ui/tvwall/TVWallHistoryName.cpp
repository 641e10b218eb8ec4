#include "ui/tvwall/TVWallHistoryName.h"

#include <cstdio>

#include "components/picaccess/SanitizeFileName.h"
#include "qbx/DPrintLog.h"

namespace Wyn {

namespace {
const size_t kNameBuffer = 260;
} // namespace

std::string TVWallHistoryFileName(const std::string& server, const std::string& user, int userNo)
{
    char name[kNameBuffer];
    const int n = std::snprintf(name, sizeof name, "%s-%s-%s-MatrixTemp-%d.record", SanitizeFileName(server).c_str(),
                                SanitizeFileName(user).c_str(), "", userNo);
    if (n < 0 || size_t(n) >= sizeof name) {
        QBX_ERROR("QSetMatrixTaskDlg", "history file name longer than %d bytes, refused", int(sizeof name) - 1);
        return std::string();
    }
    return name;
}

} // namespace Wyn
