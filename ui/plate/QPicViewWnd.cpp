#include "ui/plate/QPicViewWnd.h"

#include <QApplication>
#include <QScreen>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include "qbx/DPrintLog.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/common/QCommonMessage.h"
#include "ui/common/QCommonSkin.h"
#include "ui/common/QCommonText.h"
#include "ui/common/QNoDstDateTime.h"
#include "ui/plate/BayPicLayout.h"
#include "ui/plate/CANPRCodeText.h"

namespace Wyn {

namespace {

struct Cell {
    int row, col;
    const char* name;
    const char* caption; // null: a value label
};

const Cell kCells[] = {
    {1, 0, "label1", QT_TRANSLATE_NOOP("Wyn::QPicViewWnd", "Time:")},
    {1, 1, "m_editTime", nullptr},
    {1, 2, "label1_3", QT_TRANSLATE_NOOP("Wyn::QPicViewWnd", "Address:")},
    {1, 3, "m_editCapAdress", nullptr},
    {1, 4, "label1_6", QT_TRANSLATE_NOOP("Wyn::QPicViewWnd", "Plate Number:")},
    {1, 5, "m_editPlateNo", nullptr},
    {2, 0, "label1_7", QT_TRANSLATE_NOOP("Wyn::QPicViewWnd", "Plate Color:")},
    {2, 1, "m_editPlateClr", nullptr},
    {2, 2, "label1_2", QT_TRANSLATE_NOOP("Wyn::QPicViewWnd", "Car Color:")},
    {2, 3, "m_editCarClr", nullptr},
    {2, 4, "label1_5", QT_TRANSLATE_NOOP("Wyn::QPicViewWnd", "Speed:")},
    {2, 5, "m_editSpeed", nullptr},
    {3, 0, "label1_9", QT_TRANSLATE_NOOP("Wyn::QPicViewWnd", "Region:")},
    {3, 1, "m_editRegion", nullptr},
    {3, 2, "label1_10", QT_TRANSLATE_NOOP("Wyn::QPicViewWnd", "Car Brand:")},
    {3, 3, "m_editCarBrand", nullptr},
    {3, 4, "label1_8", QT_TRANSLATE_NOOP("Wyn::QPicViewWnd", "Speed Limit:")},
    {3, 5, "m_editSpeedLimit", nullptr},
    {5, 0, "label1_4", QT_TRANSLATE_NOOP("Wyn::QPicViewWnd", "Peccancy Type:")},
    {5, 1, "m_editVoilateType", nullptr},
};

QString Text(const char* s, size_t max)
{
    return QString::fromUtf8(s, int(strnlen(s, max)));
}

} // namespace

QPicViewWnd::QPicViewWnd() : QBmpDialog(nullptr)
{
    SetupForm();
    setWindowFlags(windowFlags() | Qt::Dialog);
    m_pSmartWnd->SetSplitNum(1, 1);
    m_pSmartWnd->SetFocusWnd(0);
    m_codes = new CANPRCodeText(QStringLiteral("AscriptionOfCar.ini"));
    connect(m_btnClose, &QPushButton::clicked, this, &QPicViewWnd::OnBtnClose);
    connect(m_btnMax, &QPushButton::clicked, this, &QPicViewWnd::OnBtnMax);
    connect(m_btnMin, &QPushButton::clicked, this, &QPicViewWnd::OnBtnMin);
    connect(m_btnFindCarInfo, &QPushButton::clicked, this, &QPicViewWnd::OnBtnFindCarInfo);
    for (const char* hidden : {"label1_4", "m_editVoilateType", "label1_8", "m_editSpeedLimit"})
        Field(hidden)->hide();
    m_normal = geometry();
    if (m_pBgWidget)
        m_pBgWidget->setObjectName(QStringLiteral("PicViewBg"));
    QString style;
    if (QCommon::ReadFileToString(QStringLiteral("skin/theme/QANPRMonitorCtrl/") + objectName() + ".qss", style))
        setStyleSheet(style);
}

QPicViewWnd::~QPicViewWnd()
{
    delete m_codes;
}

void QPicViewWnd::SetupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QPicViewWnd"));
    resize(795, 647);
    setWindowTitle(tr("Picture View "));
    auto* v = new QVBoxLayout(this);
    v->setObjectName(QStringLiteral("verticalLayout"));
    v->setSpacing(6);
    int l, t, r, b;
    v->getContentsMargins(&l, &t, &r, &b);
    v->setContentsMargins(3, 1, 3, b);

    auto* h1 = new QHBoxLayout();
    h1->setObjectName(QStringLiteral("horizontalLayout"));
    h1->getContentsMargins(&l, &t, &r, &b);
    h1->setContentsMargins(10, t, r, b);
    m_title = new QLabel(this);
    m_title->setObjectName(QStringLiteral("titleLabel"));
    h1->addWidget(m_title);
    h1->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto button = [this, h1](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setMinimumSize(32, 23);
        h1->addWidget(b);
        return b;
    };
    m_btnMin = button("m_btnMin");
    m_btnMax = button("m_btnMax");
    m_btnClose = button("m_btnClose");
    m_btnClose->setMaximumSize(32, 23);
    v->addLayout(h1);

    auto* h2 = new QHBoxLayout();
    h2->setObjectName(QStringLiteral("horizontalLayout_2"));
    h2->addItem(new QSpacerItem(6, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    m_pSmartWnd = new QSmartWnd(this);
    m_pSmartWnd->setObjectName(QStringLiteral("m_pSmartWnd"));
    m_pSmartWnd->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    h2->addWidget(m_pSmartWnd);
    h2->addItem(new QSpacerItem(6, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    v->addLayout(h2, 1);

    auto* h3 = new QHBoxLayout();
    h3->setObjectName(QStringLiteral("horizontalLayout_3"));
    h3->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(6);
    // A value keeps a clear gap before the next caption, and the room left goes to the values.
    grid->setHorizontalSpacing(16);
    for (int column = 1; column < 6; column += 2)
        grid->setColumnStretch(column, 1);
    QFont small;
    small.setPointSize(10);
    for (const Cell& c : kCells) {
        auto* label = new QLabel(this);
        label->setObjectName(QString::fromLatin1(c.name));
        if (c.caption) {
            label->setText(tr(c.caption));
            label->setFont(small);
        }
        grid->addWidget(label, c.row, c.col);
    }
    Field("m_editTime")->setFont(small);
    Field("m_editTime")->setMinimumHeight(15);
    for (const char* n : {"label1_3", "label1_7", "label1_2"})
        Field(n)->setMinimumHeight(26);
    Field("label1_5")->setMinimumHeight(20);
    h3->addLayout(grid);
    h3->addItem(new QSpacerItem(6, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    v->addLayout(h3);

    auto* h4 = new QHBoxLayout();
    h4->setObjectName(QStringLiteral("horizontalLayout_4"));
    h4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnFindCarInfo = new QPushButton(tr("FindCarInfo"), this);
    m_btnFindCarInfo->setObjectName(QStringLiteral("m_btnFindCarInfo"));
    h4->addWidget(m_btnFindCarInfo);
    v->addLayout(h4);
}

QLabel* QPicViewWnd::Field(const char* name) const
{
    return findChild<QLabel*>(QString::fromLatin1(name));
}

void QPicViewWnd::SetPicDataList(std::list<ANPR_PIC_DATA> pictures)
{
    if (pictures.empty()) {
        QBX_LOG(qbx::LOG_ERROR, "QPicViewWnd", "picData ERROR there is no picData");
        return;
    }
    QList<QPixmap*> pixmaps;
    int total = 0;
    for (const ANPR_PIC_DATA& p : pictures) {
        if (p._ibufLen == 0) {
            QBX_LOG(qbx::LOG_ERROR, "QPicViewWnd",
                    "----------------------------------picDatalength ERROR iter->_ibufLen=%d", p._ibufLen);
            continue;
        }
        total += p._ibufLen;
        auto* pixmap = new QPixmap;
        const int length = std::min<int>(p._ibufLen, int(p._buf.size()));
        if (pixmap->loadFromData(reinterpret_cast<const uchar*>(p._buf.data()), uint(length))) {
            pixmaps.append(pixmap);
        } else {
            QBX_LOG(qbx::LOG_ERROR, "QPicViewWnd",
                    "----------------------------------tepPixmap->loadFromData(byteArray) ERROR");
            delete pixmap;
        }
    }
    QBX_LOG(qbx::LOG_INFO, "QPicViewWnd",
            "----------------------------------SetPicDataList: PictureDataLength = %d, PicNum = %d", total,
            pixmaps.size());
    SetPixmap(pixmaps);
    qDeleteAll(pixmaps);
}

bool QPicViewWnd::SetPixmap(const QList<QPixmap*>& pixmaps)
{
    if (!m_pSmartWnd)
        return false;
    m_pSmartWnd->SetWndBackground(0, 1);
    // Pictures, no video: the cell's video surface would cover them.
    if (QWidget* surface = m_pSmartWnd->GetWndHandle(0))
        surface->hide();
    BayPicLayout layout;
    if (LayoutFor(pixmaps.size(), &layout))
        for (int k = 0; k < pixmaps.size(); ++k)
            m_pSmartWnd->SetWndPixmap(0, pixmaps[k], layout.x[k], layout.y[k], layout.w, layout.h, 0);
    QBX_LOG(qbx::LOG_INFO, "QPicViewWnd", "----------------------------------QPicViewWnd::SetPixmap");
    return true;
}

void QPicViewWnd::SetElided(QLabel* label, const QString& text)
{
    QString shown;
    QCommon::ElideTextMiddle(label->fontMetrics(), label->width(), text, shown);
    label->setText(shown);
    label->setToolTip(text);
}

void QPicViewWnd::InitPicInfo(CAR_INFO_EX_T block)
{
    const CAR_INFO_T& car = block.info;
    const QString channelName = Text(block.szChannelName, sizeof block.szChannelName);
    m_title->setText(channelName);
    Field("m_editTime")
        ->setText(QNoDstDateTime::fromTime_t(uint(car.nCapTime)).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    SetElided(Field("m_editCapAdress"), channelName);
    QBX_LOG(qbx::LOG_INFO, "QPicViewWnd", "----------------------------------InitPicInfo: cameraName = %s",
            channelName.toUtf8().constData());
    const QString plate = QString::fromUtf8(PlateText(car).c_str());
    Field("m_editPlateNo")->setText(plate.isEmpty() ? QObject::tr("Unrecognized") : plate);
    QBX_LOG(qbx::LOG_INFO, "QPicViewWnd", "InitPicInfo: plate = %s",
            Field("m_editPlateNo")->text().toUtf8().constData());
    m_plateColor = car.nPlateColor;
    Field("m_editPlateClr")->setText(m_codes->GetPlateColorText(car.nPlateColor));
    Field("m_editCarClr")->setText(m_codes->GetCarColorText(car.nCarColor));
    Field("m_editSpeed")->setText(QObject::tr("%1 Km/h").arg(car.nSpeed));
    SetElided(Field("m_editVoilateType"), m_codes->GetViolationText(car.nViolation));
    const QString region = m_codes->GetValue(QStringLiteral("AscriptionCarInfo/") + plate.left(2), QString());
    Field("m_editRegion")->setText(region.isEmpty() ? QObject::tr("Unrecognized") : region);
    Field("m_editSpeedLimit")->setText(car.nLimitSpeed != 0 ? QObject::tr("%1 Km/h").arg(car.nLimitSpeed) : QString());
    Field("m_editCarBrand")->setText(m_codes->GetCarBrandText(car.nCarBrand));
    m_btnFindCarInfo->setVisible(m_findCar);
}

void QPicViewWnd::OnBtnClose()
{
    hide();
}

void QPicViewWnd::OnBtnMax()
{
    if (m_maximised) {
        setGeometry(m_normal);
        m_maximised = 0;
        return;
    }
    m_normal = geometry();
    setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    m_maximised = 1;
}

void QPicViewWnd::OnBtnMin()
{
    showMinimized();
}

void QPicViewWnd::OnBtnFindCarInfo()
{
    const QString text = Field("m_editPlateNo")->text();
    // An unrecognised plate shows a placeholder, not a number to look for.
    if (text.isEmpty() || text == QObject::tr("Unrecognized")) {
        QCommon::ShowMessageBox(this, tr("please input carnum!"), QCommon::MsgOk);
        return;
    }
    emit sgnFindCarInfo(text, m_plateColor);
}

} // namespace Wyn
