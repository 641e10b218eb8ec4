#include "ui/common/CExcelHtmlWriter.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QFileInfo>

#include "ui/common/QLocaleFileDialog.h"
#include "ui/common/QNoDstDateTime.h"

namespace {
const char kHtmlStart[] = "<html xmlns:v=\"urn:schemas-microsoft-com:vml\"\n"
                          "xmlns:o=\"urn:schemas-microsoft-com:office:office\"\n"
                          "xmlns:x=\"urn:schemas-microsoft-com:office:excel\"\n"
                          "xmlns=\"http://www.w3.org/TR/REC-html40\">\n";
const char kBody[] = "\n\n<body link=blue vlink=purple>\n\n";
const char kTable[] = "<table x:str border=0 cellpadding=0 cellspacing=0 width=1296 "
                      "style='border-collapse:collapse;table-layout:fixed;width:972pt'>\n";
const char kBorderCell[] = "  <td rowspan=1 class=xl32  style='border-bottom:.5pt solid black;border-top:none;' >\n";
const char kBorderCell2[] = "  <td rowspan=1 class=xl41  style='border-bottom:.5pt solid black;border-top:none;' >\n";
} // namespace

CExcelHtmlWriter::~CExcelHtmlWriter()
{
    CloseFile();
}

QString CExcelHtmlWriter::TemplatePath()
{
    Dl_info info{};
    QString folder;
    if (dladdr(reinterpret_cast<void*>(&CExcelHtmlWriter::TemplatePath), &info) && info.dli_fname)
        folder = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    if (folder.isEmpty())
        folder = QCoreApplication::applicationDirPath();
    return folder + QStringLiteral("/xls_head.txt");
}

int CExcelHtmlWriter::Open(const char* path)
{
    CloseFile();
    if (!path || !*path)
        return 1;
    m_pFile = std::fopen(path, "w+");
    if (!m_pFile)
        return 1;
    std::fputs(kHtmlStart, m_pFile);
    if (WriteTemplate() != 0)
        return 2;
    std::fputs(kBody, m_pFile);
    std::fputs(kTable, m_pFile);
    return 0;
}

int CExcelHtmlWriter::OpenWithDialog()
{
    if (m_pFile)
        return -1;
    const QString proposed =
        QNoDstDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss")) + QStringLiteral("excel.xls");
    const QString chosen = Wyn::GetSaveFileName(nullptr, QCoreApplication::translate("QObject", "Save File"), proposed,
                                                QCoreApplication::translate("QObject", "EXCEL File (*.xls)"));
    if (chosen.isEmpty())
        return -1;
    const QByteArray path = chosen.toLocal8Bit();
    if (path.size() >= 1024)
        return -2;
    switch (Open(path.constData())) {
    case 0: return 0;
    case 1: return -2;
    default: return -1;
    }
}

int CExcelHtmlWriter::WriteTemplate()
{
    if (!m_pFile)
        return 4;
    const QByteArray path = TemplatePath().toLocal8Bit();
    FILE* from = std::fopen(path.constData(), "rb");
    if (!from)
        return 2;
    CopyStream(from, m_pFile);
    std::fclose(from);
    return 0;
}

void CExcelHtmlWriter::CopyStream(FILE* from, FILE* to)
{
    int c;
    while ((c = std::fgetc(from)) != EOF)
        std::fputc(c, to);
    std::fputc('\n', to);
}

void CExcelHtmlWriter::SetColumn(int span, int width)
{
    if (!m_pFile)
        return;
    if (span < 2)
        std::fprintf(m_pFile, " <col width=%d style='mso-width-source:userset;mso-width-alt:%d'>\n", width, width * 32);
    else
        std::fprintf(m_pFile, " <col width=%d span=%d style='mso-width-source:userset;mso-width-alt:%d'>\n", width,
                     span, width * 32);
}

void CExcelHtmlWriter::BeginRow(float height)
{
    if (m_pFile)
        std::fprintf(m_pFile, " <tr style='mso-height-source:userset;height:%.2fpt'>\n", double(height));
}

void CExcelHtmlWriter::EndRow()
{
    if (m_pFile)
        std::fputs(" </tr>\n", m_pFile);
}

void CExcelHtmlWriter::WriteCellInt(const char* tag, int value)
{
    if (m_pFile)
        std::fprintf(m_pFile, "%s%d</td>\n", tag ? tag : "", value);
}

void CExcelHtmlWriter::WriteCellFloat(const char* tag, float value)
{
    if (m_pFile)
        std::fprintf(m_pFile, "%s%f</td>\n", tag ? tag : "", double(value));
}

void CExcelHtmlWriter::WriteCellText(const char* tag, const char* text)
{
    if (!m_pFile)
        return;
    // Markup characters of the value are escaped so a name never ends the cell or the table.
    QByteArray value(text ? text : "");
    value.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
    std::fprintf(m_pFile, "%s%s</td>\n", tag ? tag : "", value.constData());
}

void CExcelHtmlWriter::WriteBorderCell(const char* text)
{
    WriteCellText(kBorderCell, text);
}

void CExcelHtmlWriter::WriteBorderCell2(const char* text)
{
    WriteCellText(kBorderCell2, text);
}

int CExcelHtmlWriter::Close()
{
    if (!m_pFile)
        return 4;
    std::fputs("</table>\n", m_pFile);
    std::fputs("</body>\n", m_pFile);
    std::fputs("</html>\n", m_pFile);
    CloseFile();
    return 0;
}

void CExcelHtmlWriter::CloseFile()
{
    if (m_pFile) {
        std::fclose(m_pFile);
        m_pFile = nullptr;
    }
}
