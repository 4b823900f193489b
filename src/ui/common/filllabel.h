#pragma once
// A label whose back colour shows only while it is filled; unfilled it is transparent,
// showing its caption (and border, if it has one) over the window behind it.
#include <QLabel>

namespace n7v {

class FillLabel : public QLabel {
public:
    explicit FillLabel(QWidget* parent, const QString& caption = {});
    void setBackColour(const QColor& colour);
    QColor backColour() const { return backColour_; }
    void setFilled(bool filled);
    bool isFilled() const { return filled_; }
    void setBordered(bool bordered);

private:
    QColor backColour_ = Qt::white;
    bool filled_ = false;
};

}  // namespace n7v
