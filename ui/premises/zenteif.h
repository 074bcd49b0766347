#pragma once
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "core/zentei_input.h"
#include "ui/common/controls.h"
#include "ui/common/qt_message_box.h"

// The premises dialog "前提入力": ten labelled editable combo boxes, one per
// field of the premises record, and the OK button that checks and stores
// them. Modeless and owned by no window; it deletes itself when closed, so
// that the next showing loads it afresh with its designed texts.
class Zenteif : public QWidget {
    Q_OBJECT
public:
    // `boxes` shows the dialog's messages; nullptr for the Qt boxes.
    explicit Zenteif(MessageBoxPort* boxes = nullptr);

    PictureBox* Picture1 = nullptr;
    std::array<QLabel*, 10> labelzentei{};
    QComboBox* entkakuritu = nullptr;
    QComboBox* entkakuhenritu = nullptr;
    QComboBox* entlimiter = nullptr;
    QComboBox* entkaiten = nullptr;
    QComboBox* entjikan = nullptr;
    QComboBox* entkankin = nullptr;
    QComboBox* entgiveup = nullptr;
    QComboBox* enteigyo = nullptr;
    QComboBox* enttimeservice = nullptr;
    QComboBox* enthakokisei = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* okbutton = nullptr;

    // The ten boxes in the order of the rows.
    std::array<QComboBox*, 10> boxes() const;
    ZenteiTexts texts() const;
    int16_t errflag() const { return input_.errflag; }

    void okbutton_Click();

signals:
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void Form_Load();
    void fillLists();
    void setTabOrder();

    QtMessageBox qtBoxes_;
    MessageBoxPort& boxes_;
    ZenteiInput input_;
};
