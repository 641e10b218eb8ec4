#include "ui/common/QTimeInputDlg.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QTimeInputDelegate.h"
#include "ui/common/QTimeInputTableView.h"
#include "ui/common/QZVComboBox.h"

namespace Wyn {

namespace {
const QString kFormat = QStringLiteral("HH:mm:ss");

QString SecondsText(int s)
{
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

int TextSeconds(const QString& text)
{
    const QTime t = QTime::fromString(text, kFormat);
    return t.isValid() ? t.hour() * 3600 + t.minute() * 60 + t.second() : 0;
}
} // namespace

QTimeInputDlg::QTimeInputDlg(QWidget* parent) : QWidget(parent)
{
    setupUi();
    setObjectName(QStringLiteral("QTimeInputDlg"));
    QCommon::LoadSkin(this, QStringLiteral("QCommonCtrl"));
}

QTimeInputDlg::~QTimeInputDlg()
{
    tableInfo->setModel(nullptr);
    delete m_pModel;
    tableInfo->setItemDelegate(nullptr);
    delete m_pDelegate;
}

void QTimeInputDlg::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("qtimeinputdlg"));
    resize(439, 459);
    horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    horizontalLayout->setContentsMargins(11, 11, 11, 11);
    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    verticalLayout = new QVBoxLayout(widget);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    widget_4 = new QWidget(widget);
    widget_4->setObjectName(QStringLiteral("widget_4"));
    horizontalLayout_3 = new QHBoxLayout(widget_4);
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->setSpacing(6);
    int l, t, r, b;
    horizontalLayout_3->getContentsMargins(&l, &t, &r, &b);
    horizontalLayout_3->setContentsMargins(l, 15, r, b);
    tableInfo = new QTimeInputTableView(widget_4);
    tableInfo->setObjectName(QStringLiteral("tableInfo"));
    tableInfo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    horizontalLayout_3->addWidget(tableInfo);
    verticalLayout->addWidget(widget_4);
    horizontalLayout->addWidget(widget);

    m_pDelegate = new QTimeInputDelegate;
    tableInfo->setItemDelegate(m_pDelegate);
    m_pModel = new QStandardItemModel(0, 4);
    connect(m_pModel, &QStandardItemModel::itemChanged, this, &QTimeInputDlg::OnModeItemChange);
    tableInfo->setModel(m_pModel);
    tableInfo->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    tableInfo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableInfo->verticalHeader()->hide();
    tableInfo->verticalHeader()->setDefaultSectionSize(25);
    tableInfo->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableInfo->setSelectionMode(QAbstractItemView::SingleSelection);
    tableInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tableInfo->setFrameShape(QFrame::Panel);
    tableInfo->setHorizontalHeader(new QHeaderView(Qt::Horizontal, tableInfo));
    tableInfo->horizontalHeader()->setStretchLastSection(true);
    const int widths[4] = {100, 100, 100, 110};
    for (int c = 0; c < 4; ++c)
        tableInfo->setColumnWidth(c, widths[c]);
    retranslateUi();
    m_pModel->setHeaderData(0, Qt::Horizontal, int(Qt::AlignCenter), Qt::TextAlignmentRole);
    connect(tableInfo, &QTimeInputTableView::clicked, this, &QTimeInputDlg::OnTableViewVideoClicked);
    connect(tableInfo, &QTimeInputTableView::sgnOnMouseClickEvent, this, &QTimeInputDlg::OnTableViewOperator);
}

void QTimeInputDlg::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("qtimeinputdlg", "qtimeinputdlg"));
    const QString headers[4] = {QObject::tr("begin time"), QObject::tr("end time"), QObject::tr("task name"),
                                QObject::tr("operator")};
    for (int c = 0; c < 4; ++c)
        m_pModel->setHeaderData(c, Qt::Horizontal, headers[c], Qt::EditRole);
}

void QTimeInputDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void QTimeInputDlg::FitColumns()
{
    const int over = tableInfo->width() - 410;
    const int extra = over > 0 ? over / 4 : 0;
    const int widths[4] = {100, 100, 100, 110};
    for (int c = 0; c < 4; ++c)
        tableInfo->setColumnWidth(c, widths[c] + extra);
    tableInfo->horizontalHeader()->setStretchLastSection(true);
}

void QTimeInputDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FitColumns();
}

void QTimeInputDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    FitColumns();
}

void QTimeInputDlg::SetTaskMap(const QMap<int, QString>& tasks)
{
    m_mapTasks = tasks;
    InsertSectionRow(0);
    tableInfo->selectRow(0);
}

void QTimeInputDlg::SetTimeSections(const TimeSectionList& sections)
{
    if (!m_pModel)
        return;
    m_pModel->removeRows(0, m_pModel->rowCount());
    for (const TimeSection& s : sections) {
        if (s.begin == 0 && s.end == 0)
            continue;
        // Seconds outside the day are clamped so the row still reads back as a time.
        const int begin = qBound(0, s.begin, 86399);
        const int end = qBound(0, s.end, 86399);
        const int row = m_pModel->rowCount();
        m_pModel->insertRow(row);
        m_pModel->setData(m_pModel->index(row, 0), SecondsText(begin));
        m_pModel->setData(m_pModel->index(row, 0), int(Qt::AlignCenter), Qt::TextAlignmentRole);
        m_pModel->setData(m_pModel->index(row, 1), SecondsText(end));
        m_pModel->setData(m_pModel->index(row, 1), int(Qt::AlignCenter), Qt::TextAlignmentRole);
        if (m_mapTasks.contains(s.taskId)) {
            m_pModel->setData(m_pModel->index(row, 2), m_mapTasks.value(s.taskId));
            m_pModel->setData(m_pModel->index(row, 2), s.taskId, Qt::UserRole);
            m_pModel->setData(m_pModel->index(row, 2), int(Qt::AlignCenter), Qt::TextAlignmentRole);
        }
    }
    tableInfo->selectRow(0);
}

void QTimeInputDlg::GetTimeSections(TimeSectionList& out, bool sort)
{
    out.clear();
    for (int row = 0; row < m_pModel->rowCount(); ++row) {
        TimeSection s;
        s.begin = TextSeconds(m_pModel->index(row, 0).data().toString());
        s.end = TextSeconds(m_pModel->index(row, 1).data().toString());
        s.taskId = int(m_pModel->index(row, 2).data(Qt::UserRole).toUInt());
        out.append(s);
    }
    if (!sort)
        return;
    for (int i = 0; i < out.size(); ++i) {
        for (int j = 0; j < out.size(); ++j) {
            if (out[i].begin < out[j].begin)
                out.swapItemsAt(i, j);
        }
    }
}

void QTimeInputDlg::ClearTimeSections()
{
    m_pModel->removeRows(0, m_pModel->rowCount());
}

bool QTimeInputDlg::CheckTimeSections()
{
    TimeSectionList list;
    GetTimeSections(list, false);
    for (const TimeSection& s : list) {
        if (s.begin >= s.end) {
            QCommon::ShowMessageBox(this, QObject::tr("time set error, begin time can not over end time!"),
                                    QCommon::MsgOk);
            return false;
        }
    }
    for (int i = 0; i < list.size(); ++i) {
        for (int j = 0; j < i; ++j) {
            if (list[j].begin < list[i].end && list[i].begin < list[j].end) {
                QCommon::ShowMessageBox(this, QObject::tr("time set error, time sections can not repeat!"),
                                        QCommon::MsgOk);
                return false;
            }
        }
    }
    for (const TimeSection& s : list) {
        if (s.taskId == -1) {
            QCommon::ShowMessageBox(this, QObject::tr("task set error, every sections must select task!"),
                                    QCommon::MsgOk);
            return false;
        }
    }
    return true;
}

bool QTimeInputDlg::IsRowValid(int row) const
{
    if (row < 0 || row >= m_pModel->rowCount())
        return false;
    const QTime begin = QTime::fromString(m_pModel->index(row, 0).data().toString(), kFormat);
    const QTime end = QTime::fromString(m_pModel->index(row, 1).data().toString(), kFormat);
    return begin < end && m_pModel->index(row, 2).data(Qt::UserRole).toInt() > 0;
}

void QTimeInputDlg::InsertSectionRow(int row)
{
    row = qBound(0, row, m_pModel->rowCount());
    m_pModel->insertRow(row);
    const QString begin = row == 0 ? QStringLiteral("00:00:00") : m_pModel->index(row - 1, 1).data().toString();
    const QString end =
        row + 1 < m_pModel->rowCount() ? m_pModel->index(row + 1, 0).data().toString() : QStringLiteral("23:59:59");
    const bool none = m_mapTasks.isEmpty();
    const QString name = none ? QString() : m_mapTasks.first();
    const int id = none ? -1 : m_mapTasks.firstKey();
    m_pModel->setData(m_pModel->index(row, 0), begin);
    m_pModel->setData(m_pModel->index(row, 0), int(Qt::AlignCenter), Qt::TextAlignmentRole);
    m_pModel->setData(m_pModel->index(row, 1), end);
    m_pModel->setData(m_pModel->index(row, 1), int(Qt::AlignCenter), Qt::TextAlignmentRole);
    m_pModel->setData(m_pModel->index(row, 2), name);
    m_pModel->setData(m_pModel->index(row, 2), id, Qt::UserRole);
    m_pModel->setData(m_pModel->index(row, 2), int(Qt::AlignCenter), Qt::TextAlignmentRole);
}

QWidget* QTimeInputDlg::CellEditor() const
{
    if (m_nEditRow < 0 || m_nEditColumn < 0)
        return nullptr;
    return tableInfo->indexWidget(m_pModel->index(m_nEditRow, m_nEditColumn));
}

QWidget* QTimeInputDlg::TakeEditor()
{
    QWidget* editor = CellEditor();
    if (!editor)
        return nullptr;
    // Deaf to this widget before it hides: hiding the focused editor
    // finishes its editing once more. The view deletes a replaced index
    // widget later; hide it and let go of it.
    editor->disconnect(this);
    editor->hide();
    tableInfo->setIndexWidget(m_pModel->index(m_nEditRow, m_nEditColumn), nullptr);
    return editor;
}

void QTimeInputDlg::OnTableViewVideoClicked(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    if (m_nEditRow >= 0 && m_nEditColumn >= 0 && m_nEditColumn != 3)
        TakeEditor();
    const int row = index.row();
    const int column = index.column();
    const QSize cell(tableInfo->columnWidth(column), tableInfo->rowHeight(row));
    if (column == 0 || column == 1) {
        auto* edit = new QTimeEdit(this);
        edit->setMinimumSize(cell);
        edit->setMaximumSize(cell);
        edit->setFocus();
        connect(edit, &QTimeEdit::editingFinished, this, &QTimeInputDlg::OnEditingFinishedTableView);
        tableInfo->setIndexWidget(index, edit);
        edit->setTime(QTime::fromString(index.data().toString(), kFormat));
    } else if (column == 2) {
        auto* combo = new QZVComboBox(this);
        combo->setMinimumSize(cell);
        combo->setMaximumSize(cell);
        combo->setFocus();
        for (auto it = m_mapTasks.cbegin(); it != m_mapTasks.cend(); ++it)
            combo->addItem(it.value(), it.key());
        const int current = combo->findText(index.data().toString(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        combo->setCurrentIndex(current >= 0 ? current : 0);
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                &QTimeInputDlg::OnCurrentIndexChangedTableView);
        tableInfo->setIndexWidget(index, combo);
    }
    m_nEditRow = row;
    m_nEditColumn = column;
}

void QTimeInputDlg::OnEditingFinishedTableView()
{
    if (m_nEditColumn == 3)
        return;
    auto* edit = qobject_cast<QTimeEdit*>(CellEditor());
    if (!edit)
        return;
    const QTime t = edit->time();
    TakeEditor();
    edit->deleteLater();
    if (m_nEditColumn == 0) {
        const QModelIndex endIndex = m_pModel->index(m_nEditRow, 1);
        const QTime end = QTime::fromString(endIndex.data().toString(), kFormat);
        if (!(t < end)) {
            const QTime last(23, 59, 59);
            m_pModel->setData(endIndex, (t == last ? last : t.addSecs(1)).toString(kFormat));
        }
    } else if (m_nEditColumn == 1) {
        const QTime begin = QTime::fromString(m_pModel->index(m_nEditRow, 0).data().toString(), kFormat);
        if (!(begin < t)) {
            QCommon::ShowMessageBox(this, QObject::tr("time set error, begin time can not over end time!"),
                                    QCommon::MsgOk);
            return;
        }
    }
    m_pModel->setData(m_pModel->index(m_nEditRow, m_nEditColumn), t.toString(kFormat));
}

void QTimeInputDlg::OnCurrentIndexChangedTableView(int index)
{
    if (m_nEditColumn == 3)
        return;
    auto* combo = qobject_cast<QComboBox*>(CellEditor());
    if (!combo)
        return;
    TakeEditor();
    combo->deleteLater();
    const uint id = combo->itemData(index).toUInt();
    const QModelIndex cell = m_pModel->index(m_nEditRow, m_nEditColumn);
    m_pModel->setData(cell, combo->currentText(), Qt::EditRole);
    m_pModel->setData(cell, id, Qt::UserRole);
}

void QTimeInputDlg::OnTableViewOperator(int nType, int nRow)
{
    if (nType == 0) {
        InsertSectionRow(nRow + 1);
        tableInfo->selectRow(nRow + 1);
    } else if (nType == 1) {
        if (QCommon::ShowMessageBox(this, QObject::tr("Are you sure to delete?"), QCommon::MsgOkCancel) !=
            QCommon::AnswerOk)
            return;
        if (m_pModel->rowCount() == 1) {
            QCommon::ShowMessageBox(this, QObject::tr("last row ,can not delete!"), QCommon::MsgOk);
            return;
        }
        m_pModel->removeRow(nRow);
        if (IsRowValid(nRow == 0 ? 0 : nRow - 1))
            emit sgnDataChange();
    }
}

void QTimeInputDlg::OnModeItemChange(QStandardItem* item)
{
    if (item && IsRowValid(item->row()))
        emit sgnDataChange();
}

} // namespace Wyn
