#include "QWndSchemeDlg.h"

#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include "ui/common/TextWidth.h"

namespace Wyn {

namespace {
QStandardItemModel* SchemeModel(QObject* owner)
{
    auto* model = new QStandardItemModel(0, 2, owner);
    model->setHeaderData(0, Qt::Horizontal, QWndSchemeDlg::tr("window num"));
    model->setHeaderData(1, Qt::Horizontal, QWndSchemeDlg::tr("time span"));
    return model;
}
} // namespace

QWndSchemeDlg::QWndSchemeDlg(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QWndSchemeDlg"));
    resize(619, 519);
    setWindowTitle(tr("QWndSchemeDlg"));
    auto place = [](QWidget* w, const char* name, int x, int y, int width, int height) {
        w->setObjectName(QLatin1String(name));
        w->setGeometry(x, y, width, height);
    };
    auto caption = [this](const char* name, int x) {
        auto* label = new QLabel(tr("TextLabel"), this);
        label->setObjectName(QLatin1String(name));
        label->setGeometry(x, 70, 54, 12);
        TextWidth::AtLeast(label, 54);
    };
    caption("label", 90);
    caption("label_2", 450);
    m_videoTask = new QTableView(this);
    place(m_videoTask, "m_videoTask", 20, 120, 201, 311);
    m_wndScheme = new QTableView(this);
    place(m_wndScheme, "m_wndScheme", 325, 120, 271, 311);
    m_btnAdd = new QPushButton(tr("Add"), this);
    place(m_btnAdd, "m_btnAdd", 230, 200, 75, 23);
    m_btnDelete = new QPushButton(tr("Delete"), this);
    place(m_btnDelete, "m_btnDelete", 230, 260, 75, 23);
    m_btnOk = new QPushButton(tr("OK"), this);
    place(m_btnOk, "m_btnOk", 420, 470, 75, 23);
    m_btnCancel = new QPushButton(tr("Cancel"), this);
    place(m_btnCancel, "m_btnCancel", 510, 470, 75, 23);

    m_pWindowModel = SchemeModel(this);
    m_pSchemeModel = SchemeModel(this);
    m_videoTask->setModel(m_pWindowModel);
    m_wndScheme->setModel(m_pSchemeModel);
    connect(m_btnOk, &QPushButton::clicked, this, &QWidget::close);
    connect(m_btnAdd, &QPushButton::clicked, this, &QWndSchemeDlg::AddOneSchemeToList);
    connect(m_btnCancel, &QPushButton::clicked, this, &QWndSchemeDlg::OnCancelBtnClicked);
    connect(m_btnDelete, &QPushButton::clicked, this, &QWndSchemeDlg::DeleteOneSchemeFromList);
}

QWndSchemeDlg::~QWndSchemeDlg() = default;

void QWndSchemeDlg::AddOneSchemeToList()
{
    const QModelIndex current = m_videoTask->currentIndex();
    if (!current.isValid())
        return;
    const int row = m_pSchemeModel->rowCount();
    m_pSchemeModel->insertRow(row);
    const QModelIndex window = m_pSchemeModel->index(row, 0);
    m_pSchemeModel->setData(window, m_pWindowModel->index(current.row(), 0).data(), Qt::EditRole);
    m_pSchemeModel->itemFromIndex(window)->setFlags(Qt::ItemIsEditable);
    m_pSchemeModel->setData(m_pSchemeModel->index(row, 1), m_pWindowModel->index(current.row(), 1).data());
}

void QWndSchemeDlg::DeleteOneSchemeFromList()
{
    const QModelIndex current = m_wndScheme->currentIndex();
    if (current.isValid())
        m_pSchemeModel->removeRow(current.row());
}

void QWndSchemeDlg::OnCancelBtnClicked()
{
    m_pSchemeModel->removeRows(0, m_pSchemeModel->rowCount());
    close();
}

} // namespace Wyn
