#pragma once
// Gives a button a picture for each of its states and swaps them as the mouse
// moves over and presses it, as it is enabled or disabled and, for a check box,
// as it is checked. The pictures are drawn as the button's icon, which no style
// sheet of the console replaces.
#include <QIcon>
#include <QObject>

class QAbstractButton;

namespace Wyn {

class StatePictures : public QObject {
public:
    struct Files {
        const char* normal;
        const char* hover;
        const char* press;
        const char* disable;
        const char* checked; // null: checking does not change the picture
    };

    // Files are names in the task skin folder; the helper belongs to the button.
    static void Attach(QAbstractButton* button, const Files& files, const QSize& size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StatePictures(QAbstractButton* button, const Files& files);
    void Update();

    QAbstractButton* m_button;
    QIcon m_normal, m_hover, m_press, m_disable, m_checked;
    bool m_hovering = false;
};

} // namespace Wyn
