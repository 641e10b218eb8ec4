#pragma once
// Where one snapshot comes from; texts are UTF-8.
#include <cstdint>
#include <string>

namespace Wyn {

struct SnapPicInfo {
    std::string strDeptId; // left empty by every filler
    std::string strDevId;
    std::string strDevName;
    std::string strChnlId;
    std::string strChnlName;
    int32_t nDevType = 0;
};

} // namespace Wyn
