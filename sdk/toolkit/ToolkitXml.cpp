#include "sdk/toolkit/ToolkitXml.h"

namespace PavoToolKit {

namespace {
void Print(const qbx::pugi::xml_document& doc, qbx::pugi::xml_writer& writer)
{
    doc.print(writer, "\t", qbx::pugi::format_indent, qbx::pugi::encoding_auto, 0);
}
} // namespace

void AppendDeclaration(qbx::pugi::xml_document& doc)
{
    qbx::pugi::xml_node decl = doc.append_child(qbx::pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
}

void PrintToText(const qbx::pugi::xml_document& doc, qbx::DStr& out)
{
    qbx::pugi::xml_string_writer writer;
    Print(doc, writer);
    out = qbx::DStr(writer.result);
}

void PrintToBuffer(const qbx::pugi::xml_document& doc, char* buffer, int size, int* length)
{
    if (!buffer || size <= 0) {
        if (length)
            *length = 0;
        return;
    }
    qbx::pugi::xml_memory_writer writer(buffer, size_t(size));
    Print(doc, writer);
    size_t kept = writer.written_size() < size_t(size) - 1 ? writer.written_size() : size_t(size) - 1;
    buffer[kept] = '\0';
    if (length)
        *length = int(kept);
}

} // namespace PavoToolKit
