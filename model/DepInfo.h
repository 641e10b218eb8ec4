#pragma once
// Department records that the organisation store fills.
#include <cstdint>

#include "qbx/DStr.h"

namespace Zqo {

struct DepInfo {
    qbx::DStr strCoding, strName, strModifyTime, strSn, strMemo;
    int32_t nDepType = 0, nDepSort = 0, nChargeBooth = 0, nOrgExtType = 0;
};

struct DepCustomerInfo {
    int32_t type = 0;
    qbx::DStr address, contacts, phone, mobile, node_code;
    int32_t service_expire = 0;
    qbx::DStr login_name, login_pass;
};

struct DepNetInfo {
    int32_t type = 0;
    qbx::DStr address, contacts, phone, mobile, urgent_contacts, urgent_phone, urgent_mobile, node_code;
    int32_t service_expire = 0;
    qbx::DStr login_name, login_pass;
};

} // namespace Zqo
