/*
 * Builds the ending's text and times its scroll. The credits are five blocks of lines, padded with
 * empty lines between them and joined by newlines. CreditsScroll starts near the bottom and moves
 * up one fixed step per tick until its last tick. The caller can drive it either one tick at a
 * time or by elapsed time through catchup, and untilnexttick tells it how long to wait.
 */
#include "core/title/endingcredits.h"

#include <algorithm>

#include <QStringList>

namespace n7v {

namespace {

QStringList emptylines(int count) { return QStringList(count, QString()); }

QStringList thanks()
{
    return QStringList{QStringLiteral("N7Vをエンディングまでプレイいただき有難う御座います")} + emptylines(11);
}

QStringList developmentmachine()
{
    return QStringList{
               QStringLiteral("開発環境"),
               QString(),
               QStringLiteral("ＣＰＵ　　　　　　x86-64　８コア"),
               QStringLiteral("メモリ　　　　　　２４ＧＢ"),
               QStringLiteral("ハードディスク　　ＳＳＤ　５１２ＧＢ"),
               QStringLiteral("フロッピー　　　　なし"),
               QStringLiteral("ビデオ　　　　　　内蔵グラフィックス"),
               QStringLiteral("サウンド　　　　　FluidSynth（ソフトウェア音源）"),
               QStringLiteral("ＯＳ　　　　　　　Linux"),
               QStringLiteral("光学ドライブ　　　なし"),
               QStringLiteral("キーボード　　　　ＪＩＳ配列１０９キー"),
           }
    + emptylines(9);
}

QStringList hoursheading()
{
    return {
        QStringLiteral("作成時間"),
        QString(),
        QStringLiteral("アイディア"),
        QStringLiteral("プログラム構築方法"),
        QStringLiteral("プログラム構築"),
        QStringLiteral("試験タイプ"),
        QStringLiteral("バグ修正"),
        QStringLiteral("配列調整"),
        QStringLiteral("変数微変化"),
        QStringLiteral("を含めた時間"),
        QString(),
        QStringLiteral("削除プログラム"),
        QStringLiteral("は含まれてません"),
        QString(),
    };
}

// Item, one full-width blank, time; the groups are separated by empty lines.
QStringList hours()
{
    return {
        QStringLiteral("基本機能"),
        QStringLiteral("平仮名から一定のローマ字を自動作成　２０時間"),
        QStringLiteral("ローマ字表示機能付加　１５時間"),
        QStringLiteral("キー判定機能　１０時間"),
        QStringLiteral("ミリ秒打鍵計測　６時間"),
        QString(),
        QStringLiteral("打ち分け対応時間はそのプログラム時間とローマ字表示調整時間を含んでます"),
        QStringLiteral("si,shi打分対応　４時間"),
        QStringLiteral("ti,chi打分対応　３時間"),
        QStringLiteral("tu,tsu打分対応　２時間"),
        QStringLiteral("hu,fu打分対応　２時間"),
        QStringLiteral("zi,ji打分対応　２時間"),
        QStringLiteral("n,nn,xn打分対応　５時間"),
        QStringLiteral("次子音,xtu,ltu打分対応　３０分"),
        QStringLiteral("xa,la小文字打分対応　３時間"),
        QStringLiteral("sya,sha打分対応　３時間"),
        QStringLiteral("qa,kwa打分対応　２時間"),
        QString(),
        QStringLiteral("結果画面　６時間"),
        QStringLiteral("打鍵速度グラフ　１０時間"),
        QStringLiteral("順位一覧　５時間"),
        QStringLiteral("項目別順位　４時間"),
        QStringLiteral("成績履歴　６時間"),
        QStringLiteral("全成績一覧　３時間"),
        QStringLiteral("成績削除　２時間"),
        QStringLiteral("不正チェック　４０時間"),
        QString(),
        QStringLiteral("カナ入力対応　１２時間"),
        QStringLiteral("キー配列表示　８時間"),
        QStringLiteral("運指表設定　５時間"),
        QString(),
        QStringLiteral("モード追加"),
        QStringLiteral("日本語ランダム　２時間"),
        QStringLiteral("日本語allランダム　１時間"),
        QStringLiteral("自作ワード　５時間"),
        QStringLiteral("英語　３時間"),
        QStringLiteral("日本国地名　３時間"),
        QStringLiteral("アルファベット　１時間"),
        QStringLiteral("最上段数字　１時間"),
        QStringLiteral("テンキー数字　１時間"),
        QStringLiteral("アルファベット数字　１時間"),
        QStringLiteral("記号　２時間"),
        QStringLiteral("大小アルファベット　１時間"),
        QStringLiteral("全てのキー　１時間"),
        QStringLiteral("右手アルファベット　３０分"),
        QStringLiteral("左手アルファベット　３０分"),
        QString(),
        QStringLiteral("日本語単語収集　２０時間"),
        QStringLiteral("英単語収集　１０時間"),
        QStringLiteral("地名収集　１２時間"),
        QString(),
        QStringLiteral("各種設定画面　１０時間"),
        QStringLiteral("パスワード機能付加　２０時間"),
        QStringLiteral("プレイ背景設定　５時間"),
        QStringLiteral("自作ワード機能　８時間"),
        QStringLiteral("タイトル画面　６時間"),
        QStringLiteral("エンディング作成　３時間"),
        QStringLiteral("エンディング曲作成　１０時間"),
        QString(),
    };
}

QStringList tune()
{
    return {
        QStringLiteral("エンディング曲名　月光(1.5倍速）"),
        QString(),
        QStringLiteral("R8K → N7Vへ変更　+150時間"),
        QString(),
    };
}

}  // namespace

// The blocks appear in this order, one line per list entry.
QString endingcredits() { return (thanks() + developmentmachine() + hoursheading() + hours() + tune()).join(u'\n'); }

QString endingclosing() { return QStringLiteral("ＴＨＥ　ＥＮＤ"); }

void CreditsScroll::tick()
{
    // Stops at lastTick so that top never moves past its final value, 2640 − 255 × 100 = −22860.
    if (finished()) return;
    top -= step;
    ++ticks;
}

void CreditsScroll::catchup(qint64 elapsedMs)
{
    // Elapsed time is turned into a tick count and clamped. 3500 ms is due 3 ticks; a negative
    // time is due 0; anything past 255 s stays at 255. Ticks already taken are not repeated, so
    // late calls catch up and early ones do nothing.
    const qint64 due = std::clamp<qint64>(elapsedMs / tickMs, 0, lastTick);
    while (ticks < due) tick();
}

int CreditsScroll::untilnexttick(qint64 elapsedMs)
{
    // Negative times count as 0. 3500 ms gives 1000 − 500 = 500, and exactly 3000 ms gives 1000,
    // so the result always lies from 1 to 1000 ms and never 0.
    return tickMs - static_cast<int>(std::max<qint64>(elapsedMs, 0) % tickMs);
}

}  // namespace n7v
