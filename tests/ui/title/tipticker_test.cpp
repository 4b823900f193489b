/*
 * Tests how TipTicker scrolls its text. A started ticker holds a greeting padded with ideographic
 * spaces, plus a fixed list of tips. Each step draws a tip index from the RandomSource and, when
 * the text is fifty characters or shorter, appends the separator and that tip. It then drops the
 * first character and returns the first fifty. FixedRandom fractions pick the tips: for example,
 * 7.0 / 44 picks tip 7.
 */
#include "ui/title/tipticker.h"

#include <gtest/gtest.h>

namespace n7v {
namespace {

const QChar ideographicSpace(0x3000);

// A ticker already loaded with its messages, as the title starts it; each test changes only its
// own copy.
TipTicker startedticker()
{
    TipTicker ticker;
    ticker.makemessages();
    return ticker;
}

TEST(TipTicker, StartsWithTheGreetingAnd44Tips)
{
    const TipTicker ticker = startedticker();
    // 45 is 18 ideographic spaces followed by the 27-character greeting.
    EXPECT_EQ(ticker.tickertext.size(), 45);
    EXPECT_EQ(ticker.tickertext.left(18), QString(18, ideographicSpace));
    EXPECT_TRUE(ticker.tickertext.endsWith(QStringLiteral("開発状況：９０％完成")));
    EXPECT_EQ(ticker.messagecount, 44);
    // Only slots 0 to 43 can be drawn, and slot 22 among them holds an empty tip.
    EXPECT_EQ(ticker.messagelist.size(), 101);
    EXPECT_EQ(ticker.messagelist[0], QStringLiteral("「入力方式設定」でローマ字、かなを変更可能"));
    EXPECT_TRUE(ticker.messagelist[22].isEmpty());
    EXPECT_EQ(ticker.messagelist[26], QStringLiteral("ローマ字はリアルタイムで打ち分けが可能\""));
    EXPECT_EQ(ticker.messagelist[43], QStringLiteral("変更点の希望があればお知らせください"));
    for (int i = 44; i <= 100; ++i) EXPECT_TRUE(ticker.messagelist[i].isEmpty()) << i;
}

TEST(TipTicker, FirstStepAppendsATipDropsOneSpaceAndShowsFifty)
{
    TipTicker ticker = startedticker();
    FixedRandom random({0.0});  // tip 0
    const QString shown = ticker.step(random).toString();
    const QString expectedText = QString(17, ideographicSpace)
        + QStringLiteral("Ｎ７Ｖを起動頂き有難う御座います　開発状況：９０％完成") + tickerseparator()
        + ticker.messagelist[0];
    // At 45 characters the text is short enough to top up, and then one of its 18 leading spaces
    // is dropped.
    EXPECT_EQ(ticker.tickertext, expectedText);
    EXPECT_EQ(shown, expectedText.left(50));
}

TEST(TipTicker, DrawingTheEmptyTipShowsFewerThanFifty)
{
    TipTicker ticker = startedticker();
    FixedRandom random({22.5 / 44});
    EXPECT_EQ(ticker.step(random).size(), 47);
}

struct TopUpCase {
    const char* name;
    int length;
    bool toppedUp;
};

class TipTickerTopUp : public testing::TestWithParam<TopUpCase> { };

TEST_P(TipTickerTopUp, AppendsOnlyAtFiftyOrFewer)
{
    TipTicker ticker = startedticker();
    ticker.tickertext = QString(GetParam().length, QLatin1Char('x'));
    FixedRandom random({7.0 / 44});  // tip 7
    const QString shown = ticker.step(random).toString();
    // The tip is appended before the first character is dropped, so an empty text ends up as the
    // separator plus tip 7, one character shorter.
    const int expectedLength = GetParam().length - 1
        + (GetParam().toppedUp ? int(tickerseparator().size() + ticker.messagelist[7].size()) : 0);
    EXPECT_EQ(ticker.tickertext.size(), expectedLength);
    EXPECT_EQ(shown, ticker.tickertext.left(50));
}

INSTANTIATE_TEST_SUITE_P(Lengths, TipTickerTopUp,
    testing::Values(TopUpCase{"Fifty", 50, true}, TopUpCase{"FiftyOne", 51, false}, TopUpCase{"Empty", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TipTicker, EmptyTipPutsTwoSeparatorsTogether)
{
    TipTicker ticker = startedticker();
    FixedRandom random({22.0 / 44, 0.0});
    ticker.tickertext = QStringLiteral("ab");
    ticker.step(random);  // "b" + separator + ""
    ticker.tickertext = QStringLiteral("c") + ticker.tickertext;
    ticker.step(random);  // adds separator + tip 0
    EXPECT_TRUE(ticker.tickertext.contains(tickerseparator() + tickerseparator()));
}

TEST(TipTicker, EveryDrawnIndexStaysWithinTheTips)
{
    TipTicker ticker = startedticker();
    // 0.999999 × 44 falls just under 44, so it still picks tip 43, the last one. The text is
    // cleared so that this step tops up.
    FixedRandom random({0.999999});
    ticker.tickertext.clear();
    ticker.step(random);
    EXPECT_TRUE(ticker.tickertext.endsWith(ticker.messagelist[43]));
}

}  // namespace
}  // namespace n7v
