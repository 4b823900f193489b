/*
 * Checks setfittedtext against sequences of labels that all get the same text, so that a size
 * carried over from fitting one box would show in the next. For each box in order, a new label
 * gets its geometry, wrapping and design font, is fitted, and its resolved pixel size is compared
 * with the design font's. The two must be equal where the text fits as designed, and the fitted
 * size must be smaller where the text has to shrink.
 */
#include "ui/common/controls.h"

#include <QFontInfo>
#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace n7v {
namespace {

// A label given the same text, fitted in turn; whether it keeps its design size.
struct FittedLabel {
    int width;
    int height;
    bool wraps;
    double pointSize;
    bool keepsDesignSize;
};

struct FitOrder {
    const char* name;
    QList<FittedLabel> labels;
};

class FittedText : public testing::TestWithParam<FitOrder> { };

// A text fitted once keeps the size its own box and type allow, whatever box or type
// the same text was fitted to before.
TEST_P(FittedText, TakesTheSizeOfItsOwnBoxAndType)
{
    const QString text = QStringLiteral("クリア文字数 累積ロス時間");
    QWidget window;
    for (const FittedLabel& box : GetParam().labels) {
        auto* label = new QLabel(&window);
        label->setGeometry(0, 0, box.width, box.height);
        label->setWordWrap(box.wraps);
        QFont design(QStringLiteral("ＭＳ Ｐゴシック"));
        design.setPointSizeF(box.pointSize);
        label->setFont(design);
        setfittedtext(*label, text);
        // Pixel sizes from QFontInfo are compared, because that is the size the font actually
        // resolves to on screen.
        const int designPixels = QFontInfo(design).pixelSize();
        const int fittedPixels = QFontInfo(label->font()).pixelSize();
        SCOPED_TRACE(testing::Message() << box.width << "x" << box.height << " wraps " << box.wraps << ", "
                                        << box.pointSize << " pt: " << fittedPixels << " px");
        EXPECT_EQ(label->text(), text);
        if (box.keepsDesignSize)
            EXPECT_EQ(fittedPixels, designPixels);
        else
            EXPECT_LT(fittedPixels, designPixels);
    }
}

// Sizes are in pixels. At 9 pt the text fits a 600 x 40 box on one line but not a box 60 wide, and
// it fits 120 x 80 only when it wraps.
constexpr FittedLabel wide{600, 40, false, 9, true};
constexpr FittedLabel narrow{60, 40, false, 9, false};
constexpr FittedLabel wrapped{120, 80, true, 9, true};
constexpr FittedLabel onOneLine{120, 80, false, 9, false};
constexpr FittedLabel largeType{600, 40, false, 20, true};
// The same width as largeType at 20 pt, but only 12 pixels tall, so the type has to shrink.
constexpr FittedLabel largeTypeShort{600, 12, false, 20, false};

// Each order puts one box of another kind between two boxes of the same kind, so a size left over
// from the middle fit would show in the third.
INSTANTIATE_TEST_SUITE_P(Orders, FittedText,
    testing::Values(FitOrder{"NarrowBoxAfterAWideOne", {wide, narrow, wide}},
        FitOrder{"WideBoxAfterANarrowOne", {narrow, wide, narrow}},
        FitOrder{"OneLineAfterTheSameBoxWrapped", {wrapped, onOneLine, wrapped}},
        FitOrder{"LargerTypeInTheSameBox", {wide, largeType, wide}},
        FitOrder{"ShorterBoxOfTheSameWidth", {largeType, largeTypeShort, largeType}}),
    [](const testing::TestParamInfo<FitOrder>& info) { return info.param.name; });

}  // namespace
}  // namespace n7v
