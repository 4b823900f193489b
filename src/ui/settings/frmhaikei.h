#pragma once
// The play background window: the colour and the optional picture every window
// paints behind its controls. The window is its own live preview: it takes the
// chosen colour, and the picture lies on it at the size and place it will have
// behind the play screen, where the player drags it. OK rewrites haikei.ini; Cancel
// and the close box write nothing. The title window is locked while it is open.
#include "core/common/settings.h"
#include "ui/common/framedwindow.h"

#include <QPixmap>
#include <QString>

#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace n7v {

// The filter of the picture dialog.
extern const QString haikeiPictureFilter;

// A colour typed in hexadecimal, as OK saves it: the text read as a signed 32-bit
// number, kept within 0 and 16777215 ("FFFFFFFF" is -1 and gives 0). A text that is
// empty, not hexadecimal or longer than eight digits gives `current`.
qint64 backcolorfromhex(const QString& text, qint64 current);
// A colour as the box shows it: upper-case hexadecimal without leading zeros ("804000").
QString hexfrombackcolor(qint64 colour);

class frmhaikei : public FramedWindow {
    Q_OBJECT
public:
    // `parent`: the title window, locked while this window is open.
    frmhaikei(WindowContext& context, QWidget* parent);

    QLabel* Label25;
    QLabel* Label27;
    QLabel* Label26;
    QLabel* lblbackcolor;
    QLineEdit* txtbackcolor;
    QPushButton* cmdbackcolor;
    QLineEdit* txthaikeiimage;
    QPushButton* cmddialog;
    QCheckBox* chkhaikeiimagenasi;
    QLabel* Label8;
    QCheckBox* chkhaikeiautosize;
    QLabel* Label7;
    QLabel* imghaikeiview;
    QLabel* Label4;
    QPushButton* cmdderire;
    QPushButton* cmdbreak;

    // The file as read when the window opened (its Top and Left come back when the
    // stretch box is cleared).
    HaikeiSettings asread;
    // The colour of the swatch and the window.
    qint64 backcolor = 0;
    // Where the picture lies, in twips, after any drag.
    double haikeitop = 0;
    double haikeileft = 0;

    void Form_Load();
    void cmdbackcolor_Click();
    void cmddialog_Click();
    void chkhaikeiimagenasi_Click();
    void chkhaikeiautosize_Click();
    // Mouse on the picture; x and y in twips inside it.
    void imghaikei_MouseDown(double x, double y);
    void imghaikei_MouseMove(double x, double y);
    void imghaikei_MouseUp();
    void cmdderire_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildcontrols();
    void setbackcolor(qint64 colour);
    void setpicture(const QPixmap& picture);
    std::optional<QPixmap> readhaikeipicture(const QString& path, const QString& consequence);
    void showpicture();

    QPixmap picture_;
    QString picturepath_;  // the path the picture was chosen by
    bool dragging_ = false;
    double dragx_ = 0;
    double dragy_ = 0;
};

}  // namespace n7v
