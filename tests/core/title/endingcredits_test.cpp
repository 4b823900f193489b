/*
 * Checks the ending-credits scroll and text. The scroll test ticks the position to its last step
 * and past it, and the text test splits the credits into lines and pins the opening, the blank
 * run, the closing lines and a set of quoted entries.
 */
#include "core/title/endingcredits.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace n7v {
namespace {

// The scroll starts at 2640 and moves 100 per tick for 255 ticks, giving 2640 − 25500 = −22860.
TEST(CreditsScroll, StopsAtTick255WithTheCreditsMoved25500TwipsUp)
{
    CreditsScroll scroll;
    EXPECT_EQ(scroll.top, 2640);
    // This runs lastTick − 1 ticks, so the scroll is just short of finishing and the next tick
    // ends it.
    for (int t = 1; t < CreditsScroll::lastTick; ++t) scroll.tick();
    EXPECT_FALSE(scroll.finished());
    scroll.tick();
    EXPECT_TRUE(scroll.finished());
    EXPECT_EQ(scroll.top, -22860);
    scroll.tick();  // no 256th step
    EXPECT_EQ(scroll.top, -22860);
    EXPECT_EQ(scroll.ticks, 255);
}

TEST(EndingCredits, OpenWithThanksAndCloseWithTheTune)
{
    const QStringList lines = endingcredits().split(u'\n');
    EXPECT_EQ(lines.first(), QStringLiteral("N7Vをエンディングまでプレイいただき有難う御座います"));
    for (int i = 1; i <= 11; ++i) EXPECT_TRUE(lines.at(i).isEmpty()) << i;
    EXPECT_EQ(lines.at(12), QStringLiteral("開発環境"));
    const qsizetype tune = lines.indexOf(QStringLiteral("エンディング曲名　月光(1.5倍速）"));
    ASSERT_GT(tune, 0);
    // The tune line is followed by exactly a blank line, the change line and a final blank line.
    EXPECT_EQ(lines.mid(tune + 1), QStringList({QString(), QStringLiteral("R8K → N7Vへ変更　+150時間"), QString()}));
    for (const char16_t* quoted : {u"平仮名から一定のローマ字を自動作成　２０時間", u"si,shi打分対応　４時間",
             u"次子音,xtu,ltu打分対応　３０分", u"不正チェック　４０時間", u"パスワード機能付加　２０時間",
             u"エンディング曲作成　１０時間", u"日本語ランダム　２時間", u"左手アルファベット　３０分"})
        EXPECT_TRUE(lines.contains(QString::fromUtf16(quoted))) << QString::fromUtf16(quoted).toStdString();
}

}  // namespace
}  // namespace n7v
