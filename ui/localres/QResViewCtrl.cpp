#include "ui/localres/QResViewCtrl.h"

#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QVBoxLayout>
#include <cmath>

#include "qbx/DPrintLog.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/TextWidth.h"
#include "ui/localres/QResMgrRClickAction.h"
#include "ui/localres/QResViewWidget.h"

namespace Wyn {

void QResViewCtrl::setupUi()
{
    setObjectName(QStringLiteral("QResViewCtrl"));
    resize(777, 398);
    setWindowTitle(tr("QResViewCtrl"));
    auto* outer = new QHBoxLayout(this);
    outer->setSpacing(6);
    outer->setContentsMargins(11, 11, 11, 11);
    auto* column = new QVBoxLayout;
    column->setSpacing(6);
    outer->addLayout(column);
    m_scrollResView = new QScrollArea(this);
    m_scrollResView->setObjectName(QStringLiteral("m_scrollResView"));
    m_scrollResView->setWidgetResizable(true);
    column->addWidget(m_scrollResView);
    auto* bar = new QHBoxLayout;
    column->addLayout(bar);
    m_btnLocalVideo = new QPushButton(tr("LocalVideo/Pic"), this);
    m_btnLocalVideo->setObjectName(QStringLiteral("m_btnLocalVideo"));
    m_btnLocalVideo->setFixedHeight(23);
    TextWidth::AtLeast(m_btnLocalVideo, 100);
    bar->addWidget(m_btnLocalVideo);
    bar->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnPrePage = new QPushButton(this);
    m_btnPrePage->setObjectName(QStringLiteral("m_btnPrePage"));
    m_btnPrePage->setFixedSize(20, 15);
    bar->addWidget(m_btnPrePage);
    m_labelCurrentPage = new QLabel(QStringLiteral("1/1"), this);
    m_labelCurrentPage->setObjectName(QStringLiteral("m_labelCurrentPage"));
    bar->addWidget(m_labelCurrentPage);
    m_btnNextPage = new QPushButton(this);
    m_btnNextPage->setObjectName(QStringLiteral("m_btnNextPage"));
    m_btnNextPage->setFixedSize(20, 15);
    bar->addWidget(m_btnNextPage);
    m_labelPicCount = new QLabel(tr("Pic:") + QStringLiteral("0 "), this);
    m_labelPicCount->setObjectName(QStringLiteral("m_labelPicCount"));
    bar->addWidget(m_labelPicCount);
    m_RecCount = new QLabel(tr("Rec:") + QLatin1Char('0'), this);
    m_RecCount->setObjectName(QStringLiteral("m_RecCount"));
    bar->addWidget(m_RecCount);
    for (int i = 0; i < 5; ++i)
        bar->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_ResGroupBox = new QGroupBox(this);
    m_ResGroupBox->setObjectName(QStringLiteral("m_ResGroupBox"));
    m_ResGroupBox->setFixedSize(180, 40);
    bar->addWidget(m_ResGroupBox);
    m_btnZoomIn = new QPushButton(m_ResGroupBox);
    m_btnZoomIn->setObjectName(QStringLiteral("m_btnZoomIn"));
    m_btnZoomIn->setGeometry(0, 10, 20, 20);
    m_ctrlZoomSlider = new QSlider(Qt::Horizontal, m_ResGroupBox);
    m_ctrlZoomSlider->setObjectName(QStringLiteral("m_ctrlZoomSlider"));
    m_ctrlZoomSlider->setGeometry(30, 10, 120, 20);
    m_btnZoomOut = new QPushButton(m_ResGroupBox);
    m_btnZoomOut->setObjectName(QStringLiteral("m_btnZoomOut"));
    m_btnZoomOut->setGeometry(160, 10, 20, 20);
}

QResViewCtrl::QResViewCtrl(QWidget* parent) : QWidget(parent)
{
    setupUi();
    m_btnZoomIn->setToolTip(QObject::tr("ZoomIn"));
    m_btnZoomOut->setToolTip(QObject::tr("ZoomOut"));
    m_nLevel = 4;
    for (int level = 1; level <= 4; ++level) {
        m_sizes[level] = LevelSize(level);
        const QString size = QStringLiteral("%1_%2").arg(m_sizes[level].width()).arg(m_sizes[level].height());
        m_picThumbs[level] = tr(qPrintable(QStringLiteral("DefImage_%1.bmp").arg(size)));
        m_recThumbs[level] = tr(qPrintable(QStringLiteral("DefVideo_%1.bmp").arg(size)));
    }
    m_ctrlZoomSlider->setRange(1, 4);
    m_ctrlZoomSlider->setValue(4);
    m_ctrlZoomSlider->setPageStep(1);
    m_ctrlZoomSlider->setCursor(Qt::PointingHandCursor);
    m_ctrlZoomSlider->installEventFilter(this);
    m_btnZoomIn->setCursor(Qt::PointingHandCursor);
    m_btnZoomOut->setCursor(Qt::PointingHandCursor);
    connect(m_btnZoomIn, &QPushButton::clicked, this, &QResViewCtrl::OnClickBtnZoomIn);
    connect(m_btnZoomOut, &QPushButton::clicked, this, &QResViewCtrl::OnClickBtnZoomOut);
    connect(m_ctrlZoomSlider, &QSlider::valueChanged, this, &QResViewCtrl::OnSliderPosChange);

    m_pGrid = new QResViewWidget(this, true);
    m_pGrid->SetScrollArea(m_scrollResView);
    m_pGrid->SetItemSize(m_sizes[4].width(), m_sizes[4].height());
    connect(m_pGrid, &QResViewWidget::sgnClickedItem, this, &QResViewCtrl::OnClickedItem);
    connect(m_pGrid, &QResViewWidget::sgnRClickedItem, this, &QResViewCtrl::OnRClickedItem);
    connect(m_pGrid, &QResViewWidget::sgnDBClickedItem, this, &QResViewCtrl::OnDBClickedItem);
    connect(m_pGrid, &QResViewWidget::sgnGetFileCount, this, &QResViewCtrl::OnUpdateWidget);
    connect(m_pGrid, &QResViewWidget::sgnResFileDel, this, &QResViewCtrl::OnResFileDel);
    connect(m_pGrid, &QResViewWidget::sgnResFileCut, this, &QResViewCtrl::OnResFileCut);
    connect(m_pGrid, &QResViewWidget::sgnSubCurrentPage, this, &QResViewCtrl::OnSendSubCurrentPage);

    for (QPushButton* b : {m_btnPrePage, m_btnNextPage}) {
        b->setCursor(Qt::PointingHandCursor);
        b->setEnabled(false);
    }
    connect(m_btnPrePage, &QPushButton::clicked, this, &QResViewCtrl::OnPrePageBtnClicked);
    connect(m_btnNextPage, &QPushButton::clicked, this, &QResViewCtrl::OnNexPageBtnClicked);

    m_pAction = new QResMgrRClickAction(this);
    connect(m_pAction, &QResMgrRClickAction::sgnDeleteRecordFile, this, &QResViewCtrl::sgnDeleteRecordFile);
    m_pAction->SetView(m_pGrid);
    connect(this, &QResViewCtrl::sgnRClickShowMenu, m_pAction, &QResMgrRClickAction::DoAction);

    m_scrollResView->setWidget(m_pGrid);

    connect(m_btnLocalVideo, &QPushButton::clicked, this, &QResViewCtrl::OnLocalVideoBtnClicked);

    QString sheet;
    if (QCommon::ReadFileToString(
            QStringLiteral("skin/theme/QLocalResMgrCtrl/") + objectName() + QStringLiteral(".qss"), sheet))
        setStyleSheet(sheet);
}

QSize QResViewCtrl::LevelSize(int level)
{
    static const QSize sizes[] = {{88, 66}, {120, 90}, {148, 111}, {252, 189}};
    return level >= 1 && level <= 4 ? sizes[level - 1] : QSize();
}

int QResViewCtrl::SetComponents(IPicAccessComponent* pictures, IRecordAccessComponent* records)
{
    return m_pAction->SetComponents(pictures, records);
}

void QResViewCtrl::ApplyThumbs()
{
    m_pGrid->SetKindPixmap(LOCALRES_PICTURE, m_strThumbFolder + m_picThumbs[m_nLevel]);
    m_pGrid->SetKindPixmap(LOCALRES_RECORD, m_strThumbFolder + m_recThumbs[m_nLevel]);
}

void QResViewCtrl::ApplyLevel()
{
    ApplyThumbs();
    m_pGrid->SetItemSize(m_sizes[m_nLevel].width(), m_sizes[m_nLevel].height());
    m_ctrlZoomSlider->setValue(m_nLevel);
}

void QResViewCtrl::SetDefaultThumbPath(QString folder)
{
    m_strThumbFolder = folder;
    ApplyThumbs();
}

void QResViewCtrl::SetResInfo(int pictures, int records, int page, int pages)
{
    m_nPictures = pictures;
    m_nRecords = records;
    m_nPage = page;
    m_nPages = pages;
    m_labelPicCount->setText(QStringLiteral("%1%2").arg(tr("Pic:")).arg(pictures));
    m_RecCount->setText(QStringLiteral("%1%2").arg(tr("Rec:")).arg(records));
    m_labelCurrentPage->setText(QStringLiteral("%1/%2").arg(page).arg(pages));
    m_btnPrePage->setEnabled(true);
    m_btnNextPage->setEnabled(true);
    if (page == pages)
        m_btnNextPage->setEnabled(false);
    if (page == 1)
        m_btnPrePage->setEnabled(false);
    QBX_INFO("QResViewCtrl", "shows %s %s %s", qPrintable(m_labelCurrentPage->text()),
             qPrintable(m_labelPicCount->text()), qPrintable(m_RecCount->text()));
    emit sgnUpdateViewOk();
}

int QResViewCtrl::SetItems(ResFile_List list)
{
    if (!m_pGrid)
        return -1;
    m_pGrid->StopLoadTimer();
    m_pGrid->SetItems(list, true);
    QBX_INFO("QResViewCtrl", "items on show: %d", int(list.size()));
    return 0;
}

int QResViewCtrl::CollectItems(int kind, ResFile_List& out)
{
    return m_pGrid ? m_pGrid->CollectByType(kind, out) : -1;
}

void QResViewCtrl::OnClickBtnZoomIn()
{
    if (m_nLevel == 1)
        return;
    --m_nLevel;
    ApplyLevel();
}

void QResViewCtrl::OnClickBtnZoomOut()
{
    if (m_nLevel == 4)
        return;
    ++m_nLevel;
    ApplyLevel();
}

void QResViewCtrl::OnSliderPosChange(int nPos)
{
    m_nLevel = qBound(1, nPos, 4);
    ApplyLevel();
}

void QResViewCtrl::OnClickedItem(int index, int, int, const ResFileItem_Info_t* info)
{
    emit sgnWidgetClick(index, info);
}

void QResViewCtrl::OnRClickedItem(int index, int x, int y, const ResFileItem_Info_t* info)
{
    emit sgnWidgetRClick(index, info);
    emit sgnRClickShowMenu(index, x, y);
}

void QResViewCtrl::OnDBClickedItem(int index, int, int, const ResFileItem_Info_t* info)
{
    emit sgnWidgetDBClick(index, info);
}

void QResViewCtrl::OnUpdateWidget(int nPic, int nRec)
{
    SetResInfo(nPic, nRec, m_nPage, m_nPages);
}

void QResViewCtrl::OnResFileDel(ResFile_List list)
{
    emit sgnResFileDel(list);
}

void QResViewCtrl::OnResFileCut(ResFile_List list)
{
    emit sgnResFileCut(list);
}

void QResViewCtrl::OnPrePageBtnClicked()
{
    emit sgnPrePageClicked();
}

void QResViewCtrl::OnNexPageBtnClicked()
{
    emit sgnNextPageClicked();
}

void QResViewCtrl::OnSendSubCurrentPage(int DelNum)
{
    emit sgnSubCurrentPage(DelNum);
}

void QResViewCtrl::OnLocalVideoBtnClicked()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Select a video/pic file"),
                                                      QDir::currentPath() + QStringLiteral("/Record/"),
                                                      tr("All (*.zav *.hav *.avi *.ts *.bav *.jpg *.bmp);;Video (*.zav "
                                                         "*.hav *.avi *.ts *.bav);;Image (*.jpg *.bmp)"));
    OpenChosenFile(path);
}

void QResViewCtrl::OpenChosenFile(const QString& chosen)
{
    if (chosen.isEmpty())
        return;
    const QString path = QDir::toNativeSeparators(chosen);
    if (path.endsWith(QLatin1String(".jpg"), Qt::CaseInsensitive) ||
        path.endsWith(QLatin1String(".bmp"), Qt::CaseInsensitive))
        emit sgnOpenLocalImage(path);
    else
        emit sgnOpenLocalVideo(path);
}

bool QResViewCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ctrlZoomSlider && event->type() == QEvent::MouseButtonPress && m_ctrlZoomSlider->isEnabled()) {
        const int x = static_cast<QMouseEvent*>(event)->pos().x();
        const int width = m_ctrlZoomSlider->width();
        if (x < 0 || x > width)
            return true;
        // Nearest level, an exact half rounding down.
        const double exact = double(x) * m_ctrlZoomSlider->maximum() / width;
        const int value = int(std::ceil(exact - 0.5));
        if (value != m_ctrlZoomSlider->value())
            m_ctrlZoomSlider->setValue(value);
    }
    return QWidget::eventFilter(watched, event);
}

void QResViewCtrl::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        m_pGrid->ClearSelection();
}

void QResViewCtrl::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_A && event->modifiers() == Qt::ControlModifier)
        for (int i = m_pGrid->NextItem(-1); i >= 0; i = m_pGrid->NextItem(i))
            m_pGrid->SetSelected(i, true);
    event->accept();
}

void QResViewCtrl::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void QResViewCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pGrid->SetItemSize(m_sizes[m_nLevel].width(), m_sizes[m_nLevel].height());
}

} // namespace Wyn
