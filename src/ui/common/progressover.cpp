/*
 * Puts a hidden bar over the window and polls permille_ every 50 ms. The bar shows from the fourth
 * poll on, and a negative answer stops polling and hides it.
 */
#include "ui/common/progressover.h"

#include "ui/common/controls.h"

#include <QProgressBar>
#include <QWidget>

namespace n7v {

namespace {

constexpr int pollMilliseconds = 50;
// Work that ends before this is not worth a bar that flashes by.
constexpr int pollsBeforeShowing = 4;

}  // namespace

ProgressOver::ProgressOver(QWidget* window, const QString& format, std::function<int()> permille)
    : bar_(new QProgressBar(window))
    , permille_(std::move(permille))
{
    bar_->setRange(0, 1000);
    bar_->setFormat(format);
    bar_->setAlignment(Qt::AlignCenter);
    placetwips(*bar_, 1500, 3600, 6900, 375);
    bar_->hide();
    connect(&poll_, &QTimer::timeout, this, &ProgressOver::follow);
    poll_.start(pollMilliseconds);
}

// If the window has already destroyed the bar, bar_ is null here.
ProgressOver::~ProgressOver() { delete bar_; }

void ProgressOver::finish()
{
    poll_.stop();
    if (bar_) bar_->hide();
}

void ProgressOver::follow()
{
    const int permille = permille_();
    if (permille < 0) return finish();
    // polls_ counts from 1, so the bar first shows on the fourth poll, about 200 ms in.
    if (!bar_ || ++polls_ < pollsBeforeShowing) return;
    bar_->setValue(permille);
    if (bar_->isVisible()) return;
    bar_->raise();
    bar_->show();
}

}  // namespace n7v
