#pragma once
// Writes a table as the HTML markup spreadsheet programs open as a worksheet
// (saved as ".xls"); the document head comes from "xls_head.txt" beside the module.
#include <cstdio>

#include <QString>

class CExcelHtmlWriter {
public:
    CExcelHtmlWriter() = default;
    ~CExcelHtmlWriter();
    CExcelHtmlWriter(const CExcelHtmlWriter&) = delete;
    CExcelHtmlWriter& operator=(const CExcelHtmlWriter&) = delete;

    // 0 written; 1 the file cannot be created; 2 the template cannot be read.
    int Open(const char* path);
    // -1 already open or cancelled; -2 the file cannot be created.
    int OpenWithDialog();
    int WriteTemplate();
    void SetColumn(int span, int width);
    void BeginRow(float height);
    void EndRow();
    void WriteCellInt(const char* tag, int value);
    void WriteCellFloat(const char* tag, float value);
    void WriteCellText(const char* tag, const char* text);
    void WriteBorderCell(const char* text);
    void WriteBorderCell2(const char* text);
    // 4 when nothing is open, else 0.
    int Close();
    void CloseFile();
    bool IsOpen() const { return m_pFile != nullptr; }

    // "xls_head.txt" in the folder of the module that holds this code.
    static QString TemplatePath();

private:
    static void CopyStream(FILE* from, FILE* to);

    FILE* m_pFile = nullptr;
};
