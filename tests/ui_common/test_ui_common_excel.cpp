// Spreadsheet export: the exact bytes of a small document, and the same file
// read back as a table by a spreadsheet program run headless.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "KitTestEnv.h"
#include "ui/common/CExcelHtmlWriter.h"

namespace {
const QByteArray kHead = "<head>\n<meta http-equiv=Content-Type content=\"text/html; charset=utf-8\">\n"
                         "<style>\n.xl32 {mso-number-format:\"\\@\";}\n.xl41 {mso-number-format:\"\\@\";}\n</style>\n"
                         "</head>";

struct ExcelFixture : ::testing::Test {
    void SetUp() override
    {
        head = CExcelHtmlWriter::TemplatePath();
        QFile f(head);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << head.toStdString();
        f.write(kHead);
    }
    void TearDown() override { QFile::remove(head); }
    QString head;
};

void TwoRows(CExcelHtmlWriter& w)
{
    w.SetColumn(1, 200);
    w.SetColumn(2, 200);
    w.BeginRow(15);
    w.WriteBorderCell("Name");
    w.WriteBorderCell2("Count");
    w.EndRow();
    w.BeginRow(30.5f);
    w.WriteBorderCell("Gate <A> & B");
    w.WriteCellInt("  <td class=xl41>\n", 42);
    w.EndRow();
}
} // namespace

TEST_F(ExcelFixture, TwoRowDocumentBytes)
{
    const QString path = kittest::WorkDir() + QStringLiteral("/two.xls");
    CExcelHtmlWriter w;
    ASSERT_EQ(w.Open(path.toLocal8Bit().constData()), 0);
    TwoRows(w);
    ASSERT_EQ(w.Close(), 0);
    EXPECT_FALSE(w.IsOpen());

    const QByteArray expected =
        "<html xmlns:v=\"urn:schemas-microsoft-com:vml\"\n"
        "xmlns:o=\"urn:schemas-microsoft-com:office:office\"\n"
        "xmlns:x=\"urn:schemas-microsoft-com:office:excel\"\n"
        "xmlns=\"http://www.w3.org/TR/REC-html40\">\n" +
        kHead +
        "\n"
        "\n\n<body link=blue vlink=purple>\n\n"
        "<table x:str border=0 cellpadding=0 cellspacing=0 width=1296 "
        "style='border-collapse:collapse;table-layout:fixed;width:972pt'>\n"
        " <col width=200 style='mso-width-source:userset;mso-width-alt:6400'>\n"
        " <col width=200 span=2 style='mso-width-source:userset;mso-width-alt:6400'>\n"
        " <tr style='mso-height-source:userset;height:15.00pt'>\n"
        "  <td rowspan=1 class=xl32  style='border-bottom:.5pt solid black;border-top:none;' >\n"
        "Name</td>\n"
        "  <td rowspan=1 class=xl41  style='border-bottom:.5pt solid black;border-top:none;' >\n"
        "Count</td>\n"
        " </tr>\n"
        " <tr style='mso-height-source:userset;height:30.50pt'>\n"
        "  <td rowspan=1 class=xl32  style='border-bottom:.5pt solid black;border-top:none;' >\n"
        "Gate &lt;A&gt; &amp; B</td>\n"
        "  <td class=xl41>\n"
        "42</td>\n"
        " </tr>\n"
        "</table>\n"
        "</body>\n"
        "</html>\n";
    EXPECT_EQ(kittest::ReadFile(path), expected);
}

TEST_F(ExcelFixture, MissingTemplateAndClosedWriter)
{
    QFile::remove(head);
    const QString path = kittest::WorkDir() + QStringLiteral("/nohead.xls");
    CExcelHtmlWriter w;
    EXPECT_EQ(w.Open(path.toLocal8Bit().constData()), 2);
    EXPECT_TRUE(w.IsOpen());
    w.CloseFile();
    EXPECT_EQ(kittest::ReadFile(path), QByteArray("<html xmlns:v=\"urn:schemas-microsoft-com:vml\"\n"
                                                  "xmlns:o=\"urn:schemas-microsoft-com:office:office\"\n"
                                                  "xmlns:x=\"urn:schemas-microsoft-com:office:excel\"\n"
                                                  "xmlns=\"http://www.w3.org/TR/REC-html40\">\n"));

    // Nothing open: writes are skipped, Close reports 4.
    CExcelHtmlWriter closed;
    closed.BeginRow(10);
    closed.WriteBorderCell("x");
    EXPECT_EQ(closed.Close(), 4);
    EXPECT_EQ(closed.WriteTemplate(), 4);
    EXPECT_EQ(closed.Open("/no/such/folder/x.xls"), 1);
    EXPECT_EQ(closed.Open(nullptr), 1);

    // An open writer refuses the dialog at once.
    ASSERT_EQ(closed.Open((kittest::WorkDir() + QStringLiteral("/again.xls")).toLocal8Bit().constData()), 2);
    EXPECT_EQ(closed.OpenWithDialog(), -1);
}

TEST_F(ExcelFixture, SpreadsheetProgramReadsTheCells)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    ASSERT_FALSE(soffice.isEmpty()) << "libreoffice-calc-nogui is installed by scripts/install-deps.sh";
    QTemporaryDir out;
    const QString path = out.path() + QStringLiteral("/cells.xls");
    CExcelHtmlWriter w;
    ASSERT_EQ(w.Open(path.toLocal8Bit().constData()), 0);
    TwoRows(w);
    ASSERT_EQ(w.Close(), 0);

    QProcess p;
    p.setWorkingDirectory(out.path());
    QStringList env = QProcess::systemEnvironment();
    env << QStringLiteral("HOME=") + out.path();
    p.setEnvironment(env);
    p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + out.path() + QStringLiteral("/profile"),
                      QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv"),
                      QStringLiteral("--outdir"), out.path(), path});
    ASSERT_TRUE(p.waitForFinished(240000)) << "soffice did not finish";
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QByteArray csv = kittest::ReadFile(out.path() + QStringLiteral("/cells.csv"));
    csv.replace("\r\n", "\n");
    EXPECT_EQ(csv, QByteArray("Name,Count\nGate <A> & B,42\n"));
}
