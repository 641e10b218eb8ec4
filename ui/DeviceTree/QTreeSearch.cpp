#include "ui/DeviceTree/QTreeSearch.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/QCommonSkin.h"

namespace Wyn {

QTreeSearch::QTreeSearch(QWidget* parent)
    : QWidget(parent), m_widget_1(new QWidget(this)), m_editFilter(new QLineEdit(m_widget_1)),
      m_btnClearFilter(new QPushButton(m_widget_1)), m_btnSearch(new QPushButton(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("QTreeSearch"));
    resize(160, 25);
    setWindowTitle(tr("QTreeSearch"));
    auto* layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_widget_1->setObjectName(QStringLiteral("widget_1"));
    m_widget_1->setMinimumHeight(24);
    m_editFilter->setObjectName(QStringLiteral("m_editFilter"));
    m_editFilter->setGeometry(0, 0, 131, 24);
    m_editFilter->setFixedHeight(24);
    m_editFilter->setMaxLength(32);
    m_btnClearFilter->setObjectName(QStringLiteral("m_btnClearFilter"));
    m_btnClearFilter->setGeometry(110, 0, 20, 22);
    m_btnClearFilter->setFixedHeight(22);
    m_btnClearFilter->setMaximumWidth(20);
    m_btnClearFilter->setFocusPolicy(Qt::NoFocus);
    m_btnSearch->setObjectName(QStringLiteral("m_btnSearch"));
    m_btnSearch->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_btnSearch->setMaximumSize(30, 25);
    m_btnSearch->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_widget_1, 1);
    layout->addWidget(m_btnSearch);
    m_btnClearFilter->setStyleSheet(QStringLiteral("width:1px;\nheight:1px;"));
    // Built-in look; the skin file replaces it.
    setStyleSheet(
        QStringLiteral("QLineEdit#m_editFilter{padding-left:10px;padding-right:15px;background:#2D3643;border:none;"
                       "border-top-left-radius:11px;border-bottom-left-radius:11px;color:white;margin-bottom:1px;}"
                       "QPushButton#m_btnClearFilter{border:none;padding:0;background:transparent;image:url(skin/theme/"
                       "QTreeWnd/clear-btn-normal.png);}"
                       "QPushButton#m_btnClearFilter:hover{image:url(skin/theme/QTreeWnd/clear-btn-hover.png);}"
                       "QPushButton#m_btnClearFilter:pressed{image:url(skin/theme/QTreeWnd/clear-btn-pressed.png);}"
                       "QPushButton#m_btnClearFilter:disabled{image:url(skin/theme/QTreeWnd/clear-btn-disabled.png);}"
                       "QPushButton#m_btnSearch{border:none;padding:0;background:transparent;image:url(skin/theme/"
                       "QTreeWnd/search-btn-normal.png);}"
                       "QPushButton#m_btnSearch:hover{image:url(skin/theme/QTreeWnd/search-btn-hover.png);}"
                       "QPushButton#m_btnSearch:pressed{image:url(skin/theme/QTreeWnd/search-btn-pressed.png);}"
                       "QPushButton#m_btnSearch:disabled{image:url(skin/theme/QTreeWnd/search-btn-disabled.png);}"));
    connect(m_editFilter, &QLineEdit::textChanged, this, &QTreeSearch::OnEnChangeSearch);
    connect(m_btnClearFilter, &QPushButton::clicked, this, &QTreeSearch::OnBtnClickedClearFilter);
    connect(this, &QTreeSearch::sgnClearFileterShortCut, this, &QTreeSearch::OnBtnClickedClearFilter);
    connect(m_btnSearch, &QPushButton::clicked, this, &QTreeSearch::OnBtnClickedSearch);
    connect(this, &QTreeSearch::sgnSearchBtnClickedShortCut, this, &QTreeSearch::OnBtnClickedSearch);
    // Enter in the field searches, as the key handling below does for keys that reach the box.
    connect(m_editFilter, &QLineEdit::returnPressed, this, &QTreeSearch::sgnSearchBtnClickedShortCut);
    m_editFilter->installEventFilter(this);
    m_btnClearFilter->hide();
    m_editFilter->setPlaceholderText(tr("Input Search Context"));
    // The field is as wide as its panel leaves, which may elide the hint.
    m_editFilter->setToolTip(m_editFilter->placeholderText());
    QCommon::LoadSkin(this, QStringLiteral("QTreeWnd"));
}

void QTreeSearch::ClearSearch()
{
    m_editFilter->clear();
    m_strLastSearch.clear();
}

void QTreeSearch::OnTreeReCreate(bool fromControl)
{
    if (!fromControl)
        return;
    m_strLastSearch.clear();
    if (m_editFilter->text().isEmpty())
        m_btnClearFilter->hide();
}

void QTreeSearch::OnBtnClickedSearch()
{
    const QString text = m_editFilter->text();
    if (text != m_strLastSearch) {
        emit sgnSearchBtnClicked(text);
        emit sgnExpandRoot();
    } else if (text.isEmpty()) {
        m_strLastSearch.clear();
    }
}

void QTreeSearch::OnBtnClickedClearFilter()
{
    m_editFilter->clear();
    m_strLastSearch.clear();
}

void QTreeSearch::OnEnChangeSearch(const QString& text)
{
    if (!text.isEmpty()) {
        m_btnClearFilter->show();
        return;
    }
    m_btnClearFilter->hide();
    emit sgnSearchBtnClicked(QString());
    m_strLastSearch.clear();
}

void QTreeSearch::keyPressEvent(QKeyEvent* event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && m_editFilter->hasFocus())
        emit sgnSearchBtnClickedShortCut();
    if (event->key() == Qt::Key_Escape) {
        emit sgnClearFileterShortCut();
        m_editFilter->clearFocus();
    }
    QWidget::keyPressEvent(event);
}

bool QTreeSearch::eventFilter(QObject* watched, QEvent* event)
{
    // Escape in the field is the box's Escape.
    if (watched == m_editFilter && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        emit sgnClearFileterShortCut();
        m_editFilter->clearFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QTreeSearch::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int b = m_btnSearch->width();
    m_editFilter->move(4, m_btnSearch->y());
    m_editFilter->setFixedWidth(qMax(0, w - b));
    m_btnClearFilter->setGeometry(qMax(0, w - b - 20), 3, 20, 22);
}

} // namespace Wyn
