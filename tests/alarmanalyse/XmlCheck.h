#pragma once
// An independent reader of the documents the tests print: Python's
// xml.etree lists every element as "tag attr=value ... |text|", one per line,
// in document order.
#include <cstdio>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace alarmtest {

inline std::string EtreeDump(const std::string& xml)
{
    std::string path =
        std::string(::testing::TempDir()) + "/etree_" + std::to_string(getpid()) + "_" +
        std::to_string(std::hash<std::string>()(xml)) + ".xml";
    {
        std::ofstream out(path, std::ios::binary);
        out << xml;
    }
    std::string cmd =
        "python3 -c \"import sys, xml.etree.ElementTree as E\n"
        "for e in E.parse(sys.argv[1]).getroot().iter():\n"
        "  a = ' '.join(k + '=' + v for k, v in e.attrib.items())\n"
        "  print(e.tag + (' ' + a if a else '') + ('|' + e.text + '|' if e.text and e.text.strip() else ''))\" " +
        path + " 2>&1";
    std::string result;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            result.append(buf, n);
        pclose(p);
    }
    std::remove(path.c_str());
    return result;
}

} // namespace alarmtest
