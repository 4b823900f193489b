#pragma once
// A label whose back colour shows only while it is filled; unfilled it is transparent,
// showing its caption (and border, if it has one) over the window behind it.
#include <QLabel>

namespace n7v {

class FillLabel : public QLabel {
public:
    explicit FillLabel(QWidget* parent, const QString& caption = {});
    void setbackcolour(const QColor& colour);
    QColor backcolour() const { return backColour_; }
    void setfilled(bool filled);
    bool isfilled() const { return filled_; }
    void setbordered(bool bordered);

private:
    QColor backColour_ = Qt::white;
    bool filled_ = false;
};

}  // namespace n7v
