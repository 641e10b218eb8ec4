#include "ui/Ptz/QCruiseSetDlg.h"

#include <cstring>

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStandardItemModel>
#include <QTableView>

#include "components/Ptz/IPtzComponent.h"
#include "qbx/DStr.h"
#include "ui/Ptz/QCruiseTabwndDlg.h"
#include "ui/Ptz/QPresetposTabwndDlg.h"
#include "ui/Ptz/QPtzCtrl.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"

namespace Wyn {

namespace {
const int kMaxPoints = 128;
const int kMinStay = 3;
const int kMaxStay = 6000;
const char* const kDefaultStay = QT_TRANSLATE_NOOP("QObject", "10");

bool StayInRange(const QString& text)
{
    const int v = text.isEmpty() ? 0 : text.toInt(nullptr, 10);
    return v >= kMinStay && v <= kMaxStay;
}
} // namespace

QCruiseSetDlg::QCruiseSetDlg(QPtzCtrl* panel) : QBmpDialog(panel), m_pPanel(panel)
{
    setWindowFlags(windowFlags() | Qt::Dialog);
    setupUi();
    m_pBgWidget->setAttribute(Qt::WA_StyledBackground, true);
    m_pPresetModel = new QStandardItemModel(0, 1);
    m_pPointModel = new QStandardItemModel(0, 2);
    retranslateUi();
    SetupTable(m_tabviewPresetpos, m_pPresetModel);
    SetupTable(m_tabviewAddPresetpos, m_pPointModel);
    m_tabviewAddPresetpos->setColumnWidth(1, 100);
    m_tabviewAddPresetpos->setColumnHidden(1, true);
    m_lineEditNum->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("^[0-9]*$")), m_lineEditNum));
    connect(m_btnClose, &QPushButton::clicked, this, &QCruiseSetDlg::OnBnClickedCancel);
    connect(m_btnCancel, &QPushButton::clicked, this, &QCruiseSetDlg::OnBnClickedCancel);
    connect(m_btnAddPresetpos, &QPushButton::clicked, this, &QCruiseSetDlg::OnBnClkAddPrepoint);
    connect(m_btnDelPresetpos, &QPushButton::clicked, this, &QCruiseSetDlg::OnBnClkDelPrepoint);
    connect(m_btnOK, &QPushButton::clicked, this, &QCruiseSetDlg::OnBnClickedOk);
    connect(m_tabviewPresetpos, &QTableView::clicked, this, &QCruiseSetDlg::OnTableViewPresetposClicked);
    connect(m_tabviewAddPresetpos, &QTableView::doubleClicked, this, &QCruiseSetDlg::OnTableViewAddPresetposDblClicked);
    connect(m_tabviewAddPresetpos, &QTableView::clicked, this, &QCruiseSetDlg::OnTableViewAddPresetposClicked);
    QCommon::LoadSkin(this, QStringLiteral("QPtzCtrl"));
    installEventFilter(this);
    m_lineEditName->setFocus();
}

QCruiseSetDlg::~QCruiseSetDlg()
{
    m_tabviewPresetpos->setModel(nullptr);
    m_tabviewAddPresetpos->setModel(nullptr);
    delete m_pPresetModel;
    delete m_pPointModel;
}

void QCruiseSetDlg::setupUi()
{
    setObjectName(QStringLiteral("QCruiseSetDlg"));
    resize(466, 376);
    auto label_ = [this](QLabel*& l, const char* name, int x, int y, int w) {
        l = new QLabel(this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(x, y, w, 21);
    };
    auto button = [this](QPushButton*& b, const char* name, int x, int y, int w, int h) {
        b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, w, h);
    };
    label_(m_labelCruise, "m_labelCruise", 0, 0, 466);
    m_labelCruise->setFixedHeight(30);
    button(m_btnClose, "m_btnClose", 438, 5, 20, 20);
    label_(label, "label", 24, 44, 50);
    m_lineEditName = new QLineEdit(this);
    m_lineEditName->setObjectName(QStringLiteral("m_lineEditName"));
    m_lineEditName->setGeometry(76, 43, 130, 23);
    label_(label_2, "label_2", 252, 44, 50);
    m_lineEditNum = new QLineEdit(this);
    m_lineEditNum->setObjectName(QStringLiteral("m_lineEditNum"));
    m_lineEditNum->setGeometry(304, 43, 130, 23);
    label_(label_3, "label_3", 24, 78, 151);
    m_tabviewPresetpos = new QTableView(this);
    m_tabviewPresetpos->setObjectName(QStringLiteral("m_tabviewPresetpos"));
    m_tabviewPresetpos->setGeometry(24, 100, 151, 231);
    button(m_btnAddPresetpos, "m_btnAddPresetpos", 190, 170, 58, 23);
    button(m_btnDelPresetpos, "m_btnDelPresetpos", 190, 210, 58, 23);
    label_(label_4, "label_4", 263, 78, 171);
    m_tabviewAddPresetpos = new QTableView(this);
    m_tabviewAddPresetpos->setObjectName(QStringLiteral("m_tabviewAddPresetpos"));
    m_tabviewAddPresetpos->setGeometry(263, 100, 171, 231);
    button(m_btnOK, "m_btnOK", 278, 342, 75, 23);
    button(m_btnCancel, "m_btnCancel", 364, 342, 75, 23);
}

void QCruiseSetDlg::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("QCruiseSetDlg", "QCruiseSetDlg"));
    m_labelCruise->setText(QCoreApplication::translate("QCruiseSetDlg", "CruiseSet"));
    label->setText(QCoreApplication::translate("QCruiseSetDlg", "name"));
    label_2->setText(QCoreApplication::translate("QCruiseSetDlg", "num"));
    label_3->setText(QCoreApplication::translate("QCruiseSetDlg", "All Prepoint"));
    label_4->setText(QCoreApplication::translate("QCruiseSetDlg", "add prepoint"));
    m_btnAddPresetpos->setText(QCoreApplication::translate("QCruiseSetDlg", "add"));
    m_btnDelPresetpos->setText(QCoreApplication::translate("QCruiseSetDlg", "delete"));
    m_btnOK->setText(QCoreApplication::translate("QCruiseSetDlg", "ok"));
    m_btnCancel->setText(QCoreApplication::translate("QCruiseSetDlg", "cancel"));
    m_btnClose->setText(QStringLiteral("\u00d7"));
    m_pPresetModel->setHorizontalHeaderLabels({QObject::tr("Presetpos")});
    m_pPointModel->setHorizontalHeaderLabels({QObject::tr("Presetpos"), QObject::tr("Launch time")});
}

void QCruiseSetDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange && m_pPointModel)
        retranslateUi();
    QBmpDialog::changeEvent(event);
}

void QCruiseSetDlg::SetupTable(QTableView* view, QStandardItemModel* model)
{
    view->setModel(model);
    for (int c = 0; c < model->columnCount(); ++c)
        model->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignCenter);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(23);
    view->horizontalHeader()->setStretchLastSection(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setColumnWidth(0, 50);
}

bool QCruiseSetDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return)
            OnBnClickedOk();
        return true;
    }
    return QBmpDialog::eventFilter(watched, event);
}

void QCruiseSetDlg::PrepareAdd()
{
    m_lineEditNum->setReadOnly(false);
    OnCruiseDlgInit(false);
}

void QCruiseSetDlg::PrepareModify(int number, bool change)
{
    m_nCruiseNum = number;
    m_bChange = change;
    m_lineEditNum->setReadOnly(true);
    if (number < 0)
        return;
    OnCruiseDlgInit(true);
    if (m_pPanel && m_pPanel->CruisePage() && m_pPanel->PresetPage()) {
        PtzCruise cruise;
        m_pPanel->CruisePage()->FindCruise(number, &cruise);
        m_strNum = QString::number(cruise.id);
        m_strName = QString::fromUtf8(cruise.name);
        m_lineEditNum->setText(m_strNum);
        m_lineEditName->setText(m_strName);
    }
}

int QCruiseSetDlg::OnCruiseDlgInit(bool bModify)
{
    m_nPresetRow = -1;
    m_pPresetModel->removeRows(0, m_pPresetModel->rowCount());
    m_pPointModel->removeRows(0, m_pPointModel->rowCount());
    QPresetposTabwndDlg* presets = m_pPanel ? m_pPanel->PresetPage() : nullptr;
    if (!presets)
        return -1;
    for (const PtzPrePoint& p : presets->PrePoints()) {
        auto* item = new QStandardItem(QString::fromUtf8(p.name));
        item->setData(int(p.number), Qt::UserRole);
        m_pPresetModel->appendRow(item);
    }
    m_lineEditName->clear();
    m_lineEditNum->clear();
    if (m_nCruiseNum < 1 || m_nCruiseNum > 8)
        return -1;
    if (bModify && m_pPanel->CruisePage()) {
        PtzCruise cruise;
        m_pPanel->CruisePage()->FindCruise(m_nCruiseNum, &cruise);
        for (const PtzCruisePoint& point : cruise.points) {
            PtzPrePoint preset;
            if (presets->FindPrePoint(point.code, &preset) == 0)
                AppendPointRow(QString::fromUtf8(preset.name), point.code, QString::number(point.stay));
        }
    }
    return 0;
}

void QCruiseSetDlg::AppendPointRow(const QString& name, int number, const QString& stay)
{
    auto* item = new QStandardItem(name);
    item->setData(number, Qt::UserRole);
    m_pPointModel->appendRow({item, new QStandardItem(stay)});
}

int QCruiseSetDlg::GetPrePointName(int number, char* buffer, int size) const
{
    PtzPrePoint p;
    if (!buffer || size <= 0 || !m_pPanel || !m_pPanel->PresetPage() ||
        m_pPanel->PresetPage()->FindPrePoint(number, &p) != 0)
        return -1;
    qbx::DStr::strcpy_x(buffer, size_t(size), p.name);
    return 0;
}

int QCruiseSetDlg::GetPrePointNumber(const char* name) const
{
    if (!name || !m_pPanel || !m_pPanel->PresetPage())
        return -1;
    for (const PtzPrePoint& p : m_pPanel->PresetPage()->PrePoints())
        if (std::strncmp(p.name, name, sizeof(p.name)) == 0)
            return p.number;
    return -1;
}

void QCruiseSetDlg::OnTableViewPresetposClicked(const QModelIndex& index)
{
    m_nPresetRow = index.row();
}

QLineEdit* QCruiseSetDlg::CellEditor(int row, int column) const
{
    return qobject_cast<QLineEdit*>(m_tabviewAddPresetpos->indexWidget(m_pPointModel->index(row, column)));
}

void QCruiseSetDlg::RemoveCellEditor(int row, int column)
{
    if (CellEditor(row, column))
        m_tabviewAddPresetpos->setIndexWidget(m_pPointModel->index(row, column), nullptr);
}

void QCruiseSetDlg::OnTableViewAddPresetposDblClicked(const QModelIndex& index)
{
    if (index.row() < 0 || index.column() < 0)
        return;
    m_nEditRow = index.row();
    m_nEditColumn = index.column();
    if (index.column() != 1)
        return;
    auto* editor = new QLineEdit(m_pPointModel->data(index).toString());
    editor->setMaxLength(9);
    editor->setValidator(new QIntValidator(0, 999999999, editor));
    m_tabviewAddPresetpos->setIndexWidget(index, editor);
}

void QCruiseSetDlg::OnTableViewAddPresetposClicked(const QModelIndex& index)
{
    m_nPointRow = index.row();
    if (m_nEditRow < 0 || (index.row() == m_nEditRow && index.column() == m_nEditColumn))
        return;
    QLineEdit* editor = CellEditor(m_nEditRow, m_nEditColumn);
    if (!editor)
        return;
    QString text = editor->text();
    if (!StayInRange(text)) {
        QCommon::ShowMessageBox(this, QObject::tr("Time shall be within 3-6000 second!"), QCommon::MsgOk);
        text = QObject::tr(kDefaultStay);
    }
    RemoveCellEditor(m_nEditRow, m_nEditColumn);
    m_pPointModel->setData(m_pPointModel->index(m_nEditRow, m_nEditColumn), text);
}

void QCruiseSetDlg::OnBnClkAddPrepoint()
{
    if (m_nPresetRow < 0 || m_nPresetRow >= m_pPresetModel->rowCount()) {
        QCommon::ShowMessageBox(this, QObject::tr("please select one!"), QCommon::MsgOk);
        return;
    }
    const QStandardItem* preset = m_pPresetModel->item(m_nPresetRow, 0);
    AppendPointRow(preset->text(), preset->data(Qt::UserRole).toInt(), QObject::tr(kDefaultStay));
}

void QCruiseSetDlg::OnBnClkDelPrepoint()
{
    if (m_nPointRow < 0 || m_nPointRow >= m_pPointModel->rowCount()) {
        QCommon::ShowMessageBox(this, QObject::tr("please select one!"), QCommon::MsgOk);
        return;
    }
    m_nEditRow = -1;
    m_nEditColumn = -1;
    m_pPointModel->removeRow(m_nPointRow);
    if (m_nPointRow >= m_pPointModel->rowCount())
        m_nPointRow = m_pPointModel->rowCount() - 1;
}

void QCruiseSetDlg::OnBnClickedOk()
{
    if (!m_pPanel)
        return;
    QCruiseTabwndDlg* page = m_pPanel->CruisePage();
    IPtzComponent* ptz = m_pPanel->GetPtzComponent();
    m_strName = m_lineEditName->text();
    m_strNum = m_lineEditNum->text();
    const int number = m_strNum.toInt(nullptr, 10);
    QString error;
    if (m_strNum.isEmpty() || m_strName.isEmpty())
        error = QObject::tr("please input Err_PtzCtrl_Err_UncompleteNumAndName!");
    else if (number < 1 || number > 8)
        error = QObject::tr("the range of cruise num is 1-8!");
    else if (m_strName.contains(QRegularExpression(QStringLiteral("[\\\\%\"&<>']"))))
        error = QObject::tr("the cruise no support of %&\\<>'\"");
    else if (m_strName.length() > 10)
        error = QObject::tr("CruiseName should be with in 10!");
    if (!error.isEmpty()) {
        QCommon::ShowMessageBox(this, error, QCommon::MsgOk);
        return;
    }
    if (m_nEditRow >= 0 && m_nEditColumn >= 0) {
        QStandardItem* item = m_pPointModel->item(m_nEditRow, m_nEditColumn);
        if (!item)
            return;
        QString text = item->text();
        QLineEdit* editor = m_nEditColumn == 1 ? CellEditor(m_nEditRow, m_nEditColumn) : nullptr;
        if (editor) {
            text = editor->text();
            if (text.isEmpty() || !StayInRange(text)) {
                QCommon::ShowMessageBox(this, QObject::tr("Time shall be within 3-6000 second!"), QCommon::MsgOk);
                RemoveCellEditor(m_nEditRow, m_nEditColumn);
                item->setText(QObject::tr(kDefaultStay));
                return;
            }
        }
        RemoveCellEditor(m_nEditRow, m_nEditColumn);
        item->setText(text);
        m_nEditRow = -1;
        m_nEditColumn = -1;
    }
    PtzCruise cruise;
    cruise.id = number;
    const QByteArray name = m_strName.toUtf8();
    qbx::DStr::strcpy_x(cruise.name, 31, name.constData());
    const int rows = m_pPointModel->rowCount();
    if (rows <= 1) {
        QCommon::ShowMessageBox(this, QObject::tr("please input Err_DevCtree_Err_AddMoreThanTwoPoint!"),
                                QCommon::MsgOk);
        return;
    }
    if (rows > kMaxPoints) {
        QCommon::ShowMessageBox(this, QObject::tr("please input Err_DevCtree_Err_LessThan %1 Points!").arg(kMaxPoints),
                                QCommon::MsgOk);
        return;
    }
    for (int r = 0; r < rows; ++r) {
        const int stay = m_pPointModel->item(r, 1)->text().toInt(nullptr, 10);
        if (stay < kMinStay || stay > kMaxStay) {
            QCommon::ShowMessageBox(this, QObject::tr("Time shall be within 3-6000 second!"), QCommon::MsgOk);
            return;
        }
        const int code = m_pPointModel->item(r, 0)->data(Qt::UserRole).toInt();
        if (code < 1)
            return;
        PtzCruisePoint point;
        point.code = code;
        point.stay = stay;
        cruise.points.push_back(point);
    }
    const std::string camera = m_pPanel->GetCameraId();
    if (m_bChange && m_nCruiseNum > 0 && page) {
        PtzCruise old;
        page->FindCruise(m_nCruiseNum, &old);
        page->RemoveCruise(old);
        if (ptz)
            ptz->DelCruise(camera.c_str(), old.id, true);
        m_bChange = false;
        m_nCruiseNum = -1;
    }
    if (page && page->FindCruise(cruise.id, nullptr) == 0) {
        QCommon::ShowMessageBox(this, QObject::tr("please input Err_DevCtree_Err_CruiseAlreadyExisted!"),
                                QCommon::MsgOk);
        return;
    }
    if (page)
        page->AddCruise(cruise);
    const int r = ptz ? ptz->SetCruise(camera.c_str(), &cruise, true) : -1;
    m_pPanel->WriteOprLog(camera.c_str(), QObject::tr("Ptz Set Cruise").toUtf8().constData());
    if (r > 0) {
        QCommon::ShowMessageBox(this, QObject::tr("please input Err_DevCtree_Err_SaveCruiseSucceed!"), QCommon::MsgOk);
    } else if (r < 0) {
        if (name.size() == 1 && cruise.points.size() == 2) {
            QCommon::ShowMessageBox(this, QObject::tr("SaveCruiseFailed,the size of cruise is the max"),
                                    QCommon::MsgOk);
        } else {
            QCommon::ShowMessageBox(
                this, QObject::tr("SaveCruiseFailed,please check the cruise name and the prepoint length"),
                QCommon::MsgOk);
            return;
        }
    }
    hide();
    m_strName.clear();
    m_strNum.clear();
    m_nPointRow = -1;
}

void QCruiseSetDlg::OnBnClickedCancel()
{
    m_bChange = false;
    m_nCruiseNum = -1;
    m_nPointRow = -1;
    close();
}

} // namespace Wyn
