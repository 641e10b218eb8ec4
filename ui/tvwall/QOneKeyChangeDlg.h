#pragma once
// Popup that sets the stream type and stay time of every bound channel in
// one step and keeps both as the defaults in "Localcfg.ini".
#include <QString>
#include <QWidget>

class QComboBox;
class QKeyEvent;
class QShowEvent;
class QLineEdit;
class QPushButton;

namespace Wyn {

class QOneKeyChangeDlg : public QWidget {
    Q_OBJECT
public:
    explicit QOneKeyChangeDlg(QWidget* parent = nullptr);

    void SetValues(int streamType, int stayTime);
    // type -1 and an empty text write nothing.
    void SaveDefaults(int streamType, const QString& stayTime);
    // The defaults as stored, brought back into range: stream 1, 2, 3 or 5
    // (else 1), stay 10 to 65535 seconds (else 10).
    static void ReadDefaults(int* streamType, int* stayTime);
    QComboBox* StreamBox() const { return m_cmbStreamType; }
    QLineEdit* StayEdit() const { return m_lineStayTimes; }
    QPushButton* OkButton() const { return m_btnOK; }

signals:
    void sgnSetStreamAndTimes(int streamType, QString stayTime);

public slots:
    void OnBtnOKClick();

protected:
    // Return acts as OK, Escape closes the popup.
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QComboBox* m_cmbStreamType;
    QLineEdit* m_lineStayTimes;
    QPushButton* m_btnOK;
};

} // namespace Wyn
