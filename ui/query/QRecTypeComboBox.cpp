#include "ui/query/QRecTypeComboBox.h"

#include <QCoreApplication>
#include <QListWidget>

#include "ui/query/QTypeLabel.h"

namespace Wyn {

namespace {

struct TypeRow {
    int mode;
    const char* text;
    int value;
};

const TypeRow kRows[] = {
    {2, QT_TRANSLATE_NOOP("QObject", "All Record"), 3},     {2, QT_TRANSLATE_NOOP("QObject", "Alarm Record"), 1},
    {2, QT_TRANSLATE_NOOP("QObject", "Move Detection"), 2}, {3, QT_TRANSLATE_NOOP("QObject", "All Record"), 124},
    {3, QT_TRANSLATE_NOOP("QObject", "Time Record"), 4},    {3, QT_TRANSLATE_NOOP("QObject", "Move Detection"), 8},
    {3, QT_TRANSLATE_NOOP("QObject", "Video Lost"), 16},    {3, QT_TRANSLATE_NOOP("QObject", "Video Shelter"), 32},
    {3, QT_TRANSLATE_NOOP("QObject", "Other Record"), 64},
};

QString Shared(const char* text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

QRecTypeComboBox::QRecTypeComboBox(QWidget* parent) : QSkinCombox(parent), m_list(new QListWidget(this))
{
    setModel(m_list->model());
    setView(m_list);
    insertItem(0, QIcon(), QCoreApplication::translate("Wyn::QRecTypeComboBox", "All"));
}

void QRecTypeComboBox::SetRecTypeMode(int mode)
{
    m_nMode = mode;
    if (mode == 2)
        m_nMask = 3;
    else if (mode == 3)
        m_nMask = 124;
}

void QRecTypeComboBox::BuildList()
{
    clear();
    bool any = false;
    for (const TypeRow& row : kRows) {
        if (row.mode != m_nMode)
            continue;
        any = true;
        auto* item = new QListWidgetItem(m_list);
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(Qt::UserRole, row.value);
        item->setSizeHint(QSize(width(), 20));
        auto* label = new QTypeLabel(Shared(row.text) + QString(100, QLatin1Char(' ')));
        m_list->setItemWidget(item, label);
        connect(label, SIGNAL(clicked(bool)), this, SLOT(OnChecked(bool)));
    }
    if (!any)
        addItem(QCoreApplication::translate("QObject", "All Record"));
    setCurrentIndex(-1);
}

void QRecTypeComboBox::showPopup()
{
    BuildList();
    QSkinCombox::showPopup();
}

void QRecTypeComboBox::hidePopup()
{
    UpdateDisplayText();
    QSkinCombox::hidePopup();
}

void QRecTypeComboBox::OnBeginOper()
{
    BuildList();
}

void QRecTypeComboBox::OnChecked(bool bChecked)
{
    QObject* from = sender();
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        if (m_list->itemWidget(item) != from)
            continue;
        const int64_t value = int64_t(item->data(Qt::UserRole).toInt());
        m_nMask = bChecked ? value : (m_nMask & ~value);
        break;
    }
    UpdateDisplayText();
}

QString QRecTypeComboBox::SummaryText(int mode, int64_t mask)
{
    if (mask == 0)
        return QCoreApplication::translate("Wyn::QRecTypeComboBox", "None");
    if (mode == 2) {
        if (mask == 3)
            return QCoreApplication::translate("QObject", "All Record");
        if (mask == 1)
            return QCoreApplication::translate("QObject", "Alarm Record");
        if (mask == 2)
            return QCoreApplication::translate("QObject", "Move Detection");
        return QString();
    }
    if (mode != 3)
        return QString();
    if (mask == 124)
        return QCoreApplication::translate("QObject", "All Record");
    static const std::pair<int, const char*> bits[] = {{4, QT_TRANSLATE_NOOP("QObject", "Time Record")},
                                                       {8, QT_TRANSLATE_NOOP("QObject", "Move Detection")},
                                                       {16, QT_TRANSLATE_NOOP("QObject", "Video Lost")},
                                                       {32, QT_TRANSLATE_NOOP("QObject", "Video Shelter")},
                                                       {64, QT_TRANSLATE_NOOP("QObject", "Other Record")}};
    QStringList parts;
    for (const auto& bit : bits)
        if (mask & bit.first)
            parts << Shared(bit.second);
    return parts.join(QCoreApplication::translate("Wyn::QRecTypeComboBox", ";"));
}

void QRecTypeComboBox::UpdateDisplayText()
{
    const QString text = SummaryText(m_nMode, m_nMask);
    clear();
    insertItem(0, QIcon(), text);
    if (m_nMask != 0)
        m_list->setCurrentRow(0);
}

void QRecTypeComboBox::GetRecordTypes(std::vector<int>& codes) const
{
    codes.clear();
    if (m_nMask == 0)
        return;
    if ((m_nMask & 3) == 3 || (m_nMask & 124) == 124) {
        codes.push_back(0);
        return;
    }
    if (m_nMask & 1)
        codes.push_back(2);
    if (m_nMask & (2 | 8))
        codes.push_back(3);
    if (m_nMask & 16)
        codes.push_back(4);
    if (m_nMask & 32)
        codes.push_back(5);
    if (m_nMask & 4)
        codes.push_back(6);
    if (m_nMask & 64) {
        for (int c = 10; c <= 48; ++c)
            codes.push_back(c);
        codes.push_back(300);
    }
}

} // namespace Wyn
