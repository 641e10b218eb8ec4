#pragma once
// Test environment of the kit: one QApplication and a scratch current
// directory holding "skin" (the project's skins) and the test's own files.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace kittest {

// The scratch current directory of this test program.
QString WorkDir();
// Writes bytes to a file below the current directory (folders made as needed).
void WriteFile(const QString& relPath, const QByteArray& bytes);
QByteArray ReadFile(const QString& path);
// Where screenshots go: <build>/tests/ui_common/screens/.
QString ScreensDir();
// Installs the kit's translator of "zh" or "en" (removing the one installed before).
bool UseLanguage(const QString& lang);

// While alive, answers every skinned message box that opens, in turn, with
// the next button of the list ("ok", "cancel" or "close"), and keeps the texts shown.
class MessageBoxAnswerer {
public:
    explicit MessageBoxAnswerer(const QStringList& answers);
    ~MessageBoxAnswerer();
    QStringList Texts() const { return m_texts; }

private:
    void Poll();
    QStringList m_answers;
    QStringList m_texts;
    class QTimer* m_timer;
};

} // namespace kittest
