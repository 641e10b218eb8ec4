#include "ui/common/QLocaleFileDialog.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileSystemModel>
#include <QIdentityProxyModel>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {

// The file model's column of modified dates.
const int kDateColumn = 3;

// The dialog's files with their dates written in a given locale.
class DatesInLocale : public QIdentityProxyModel {
public:
    DatesInLocale(const QLocale& locale, QObject* parent) : QIdentityProxyModel(parent), m_locale(locale) {}

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole && index.column() == kDateColumn)
            if (const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel()))
                return m_locale.toString(files->lastModified(mapToSource(index)), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }

private:
    QLocale m_locale;
};

} // namespace

QLocale ConsoleLocale()
{
    // The translation names its locale; untranslated, the system's holds.
    const QString name = QCoreApplication::translate("QObject", "System locale");
    const QLocale named(name);
    return name == QLatin1String("System locale") || named == QLocale::c() ? QLocale::system() : named;
}

QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& proposed, const QString& filter,
                        QFileDialog::Options options)
{
    QFileDialog dialog(parent, caption, QString(), filter);
    // The dialog's own widgets: a proxy model needs them.
    dialog.setOptions(options | QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Opened without a parent, it takes the console's dark sheet itself.
    QString sheet;
    if (!parent && QCommon::ReadFileToString(QStringLiteral("skin/theme/style.qss"), sheet))
        dialog.setStyleSheet(sheet);
    const QLocale locale = ConsoleLocale();
    dialog.setLocale(locale);
    if (locale != QLocale::system())
        dialog.setProxyModel(new DatesInLocale(locale, &dialog));
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

} // namespace Wyn
