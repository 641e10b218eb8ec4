#pragma once
// One picture tile. The tile owns its picture file: the file is deleted when
// the tile is destroyed (and by RemovePictureFile before it gets another).
// Mode 0 (face strip) grows a little under the pointer; mode 1 (match list)
// is fixed and shows the invalid-face picture while it has no picture.
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace Wyn {

class QPixmapWidget : public QWidget {
    Q_OBJECT
public:
    QPixmapWidget(QWidget* parent, int mode);
    ~QPixmapWidget() override;

    void SetPicture(const QString& path);
    void SetPixmap(const QPixmap& picture);
    void RemovePictureFile();

    int Mode() const { return m_mode; }
    QString PicturePath() const { return m_path; }
    const QPixmap& Picture() const { return m_picture; }
    static const QPixmap& InvalidFace();

signals:
    void sgnOnMouseEnter();
    void sgnOnMouseLeave();

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_mode;
    QPixmap m_picture;
    QString m_path;
};

} // namespace Wyn
