#pragma once
// Size of an organisation store: departments of the first tree, devices of
// the device table and channels of their units.
namespace Zqo {
class DGroupParser;
}

struct OrgCount {
    int departments = 0;
    int devices = 0;
    int channels = 0;
};

OrgCount CountOrganisation(Zqo::DGroupParser& store);
