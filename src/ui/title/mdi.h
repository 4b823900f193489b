#pragma once
// The main frame `mdi`: a fixed-size window whose only child is the title
// window. Whatever resizes it (a border drag, maximising, code), it returns to
// its normal state and size at once; minimising is left alone. It is the client
// area and the dialog owner of the windows' context, and it owns its caption and
// icon: it shows what the context's signals tell it.
//
//   WindowContext context;
//   mdi frame(context);
//   frame.settitlewindow(new frmtitle(context, opengamewindow, &frame));   // fills the client area
//   frame.show();
#include <QMainWindow>

namespace n7v {

class WindowContext;

class mdi : public QMainWindow {
    Q_OBJECT
public:
    // Client area; with the window frame the whole window is 10095 x 8100 twips.
    static constexpr int clientWidthTwips = 9975;
    static constexpr int clientHeightTwips = 7695;

    explicit mdi(WindowContext& context, QWidget* parent = nullptr);

    void settitlewindow(QWidget* title);
    void MDIForm_Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
};

}  // namespace n7v
