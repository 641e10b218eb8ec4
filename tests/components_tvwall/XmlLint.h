#pragma once
// Validates a document with xmllint (libxml2-utils) against one of the XSDs
// written from the document tables.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace tvwalltest {

// xmllint's verdict on the text: empty when valid, else its output.
inline std::string XmlLint(const std::string& text, const char* xsd)
{
    char path[] = "/tmp/tvwall-lint-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0)
        return "cannot write a temporary file";
    const ssize_t n = write(fd, text.data(), text.size());
    close(fd);
    if (n != ssize_t(text.size()))
        return "short write";
    const std::string cmd =
        std::string("xmllint --noout --schema '") + TOLVA_TVWALL_XSD_DIR + "/" + xsd + "' '" + path + "' 2>&1";
    std::string out;
    int status = -1;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (fgets(buf, sizeof buf, p))
            out += buf;
        status = pclose(p);
    }
    unlink(path);
    return status == 0 ? std::string() : out;
}

} // namespace tvwalltest
