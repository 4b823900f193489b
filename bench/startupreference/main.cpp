// The yardstick of start-up: a plain Qt Widgets window of the game's size,
// built with the game's compiler flags. bench/outside.py measures the game
// beside it: its start, its idle CPU, its memory and its answers to pings.
//
// With --ticking, its event loop also wakes every 300 ms, as the title's tip
// ticker does, and does nothing more: the least a Qt window that steps a ticker
// at that rate costs the machine while it sits still.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("reference"));
    frame.setFixedSize(665, 513);  // the game's frame: 9975 x 7695 twips
    frame.setCentralWidget(new QLabel(QStringLiteral("reference"), &frame));
    frame.show();
    QTimer ticker;
    if (app.arguments().contains(QStringLiteral("--ticking"))) ticker.start(300);
    return app.exec();
}
