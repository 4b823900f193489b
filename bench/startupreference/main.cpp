// The yardstick of start-up: a plain Qt Widgets window of the game's size,
// built with the game's compiler flags. bench/titletiming.py compares the
// time from starting a program to its first window against this one.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("reference"));
    frame.setFixedSize(665, 513);  // the game's frame: 9975 x 7695 twips
    frame.setCentralWidget(new QLabel(QStringLiteral("reference"), &frame));
    frame.show();
    return app.exec();
}
