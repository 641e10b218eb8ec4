#include "ui/AlarmScheme/SchemeWizardTables.h"

#include <QDir>
#include <algorithm>

#include "components/AlarmAnalyse/AlarmTypeInfo.h"
#include "ui/common/QCommonNames.h"
#include "ui/common/QLocalIni.h"

namespace Wyn {

namespace {

const NodeTypeMask kUnset(-1);

NodeTypeMask Device(int bit)
{
    return NodeTypeMask::Bits({KIND_DEVICE, bit});
}

void AddRows(SourceAlarmTypeMap& out, std::initializer_list<int> deviceBits, const std::vector<NodeTypeMask>& seconds,
             const std::vector<int>& types)
{
    for (int d : deviceBits)
        for (const NodeTypeMask& second : seconds)
            out[std::make_pair(Device(d), second)] = types;
}

std::vector<int> Range(int from, int to, std::initializer_list<int> skipped = {})
{
    std::vector<int> v;
    for (int t = from; t <= to; ++t)
        if (std::find(skipped.begin(), skipped.end(), t) == skipped.end())
            v.push_back(t);
    return v;
}

std::vector<int> Join(std::vector<int> a, const std::vector<int>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

int ReadSchemeLanguage()
{
    QLocalIni ini(QDir::currentPath() + QStringLiteral("/Localcfg.ini"));
    return ini.ReadString(QStringLiteral("Language"), QStringLiteral("type"), QStringLiteral("1")).toInt(nullptr, 10);
}

void BuildAlarmTypeMap(int language, AlarmTypeSoundMap& out)
{
    AlarmTypeInfoMap types;
    GetAlarmTypeInfoMap(types, language);
    for (const auto& e : types) {
        if (e.first == 1001)
            continue;
        out[e.first] =
            AlarmTypeSound{e.first, QCommon::CovertAlarmNameByType(e.first).toUtf8().toStdString(), e.second.file};
    }
}

void BuildSourceAlarmTypes(SourceAlarmTypeMap& out)
{
    std::vector<NodeTypeMask> cameras, traffic;
    for (int bit : {6, 7, 8})
        cameras.push_back(NodeTypeMask::Bits({KIND_CHANNEL, KIND_VIDEO_CHANNEL, bit}));
    for (int bit : {67, 68, 69})
        traffic.push_back(NodeTypeMask::Bits({KIND_CHANNEL, 9, bit}));
    const std::vector<NodeTypeMask> input = {NodeTypeMask::Bits({KIND_CHANNEL, 4})};
    const std::vector<NodeTypeMask> unset = {kUnset};

    const std::vector<int> ivsb = {1,   3,   4,   302, 303, 304, 305, 306, 307, 308, 309,
                                   311, 314, 319, 587, 575, 577, 578, 586, 326, 13};
    std::vector<int> smart = ivsb;
    smart.insert(smart.end() - 1, 1909);
    AddRows(out, {15, 14, 16, 18, 19, 23, 38, 51}, cameras, {1, 3, 4, 13});
    AddRows(out, {28}, cameras, ivsb);
    AddRows(out, {49, 50}, cameras, smart);
    AddRows(out, {27}, cameras, {1, 3, 4, 302, 303, 305, 307, 309, 587, 577, 578, 13});
    AddRows(out, {30, 25}, cameras, {1, 3, 4, 13});
    AddRows(out, {26}, cameras, {1, 3, 4, 588, 13});
    AddRows(out, {45}, cameras, {1, 3, 4, 302, 303, 305, 306, 307, 309, 311, 314, 319, 587, 575, 577, 578, 586, 13});
    AddRows(out, {15, 14, 16, 18, 25, 26, 28, 30, 27, 19, 23, 49, 50, 51, 38}, input, {2});
    AddRows(out, {15, 14, 16, 18, 23, 19, 49, 50, 51}, unset, {5, 6, 16});
    AddRows(out, {38}, unset,
            {5, 6, 16, 8, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 216, 1001, 1002, 16});
    AddRows(out, {25, 26, 28, 30}, unset, {});
    AddRows(out, {27}, unset, {5, 6, 16});
    AddRows(out, {31}, traffic, {321, 322, 323, 324, 325, 559, 560, 561, 568, 573, 581, 562, 563,
                                 556, 565, 557, 558, 564, 566, 327, 582, 567, 570, 583, 580});
    AddRows(out, {35}, {NodeTypeMask::Bits({KIND_CHANNEL, 56})}, {81, 82, 83, 84, 85});
    AddRows(out, {40}, {NodeTypeMask::Bits({KIND_CHANNEL, 13})},
            Join(Join(Range(41, 47), Range(51, 57)), Range(59, 69)));
}

void AddDynamicSourceTypes(SourceAlarmTypeMap& out)
{
    const std::pair<int, int> single[] = {{57, 1881}, {58, 1882}, {59, 1884}, {60, 1850}, {61, 1855}};
    for (const auto& s : single)
        out[std::make_pair(NodeTypeMask::Bits({KIND_CHANNEL, 47, s.first}), kUnset)] = {s.second};
    out[std::make_pair(NodeTypeMask::Bits({KIND_CHANNEL, 47, 62}), kUnset)] =
        Join(Range(1801, 1867, {1850, 1855}), Range(1881, 1904, {1881, 1882, 1884}));
}

} // namespace Wyn
