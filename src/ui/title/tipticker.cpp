/*
 * Runs the title's tip ticker without a window. makemessages must come first: it sets the start
 * text and the tip list. After that, each step scrolls by one character and tops the text up with
 * a separator and a randomly drawn tip. Until makemessages runs, messagecount is zero, so every
 * draw takes index 0 of an empty list and only separators are added.
 */
#include "ui/title/tipticker.h"

namespace n7v {

namespace {

QString greeting()
{
    // Eighteen ideographic spaces lead a message of 27 characters, so 45 characters in all. This
    // is no more than the view of 50, so the very first step already appends a tip.
    return QString(18, QChar(0x3000)) + QStringLiteral("Ｎ７Ｖを起動頂き有難う御座います　開発状況：９０％完成");
}

QStringList tips()
{
    // The 44 tips include one empty entry, index 22; drawing it appends only the separator.
    return {
        QStringLiteral("「入力方式設定」でローマ字、かなを変更可能"),
        QStringLiteral("「ローマ字表示設定」でローマ字のあらゆる初期表示を変更可能"),
        QStringLiteral("「各文字表示設定」でスクロール文字と固定文字のローマ字、ひらがな、漢字の表示位置、非表示を設定"
                       "可能　自分の見やすいようにカスタマイズ！"),
        QStringLiteral("「キー配列表示設定」で配列表示の有無を設定可能　アプリの動作が遅い場合は非表示にしましょう"),
        QStringLiteral("「時間設定」で開始時間を設定できます　だたし１～９秒までの間"),
        QStringLiteral("「自作ワード設定」で自作ワードの選択、ランダム、スペースの有無を選択可能"),
        QStringLiteral("３種類の表示文字でユーザーをサポート　これで漢字の読めない小学生も平仮名の読めない外国人も漢字"
                       "でスムーズに打ちたい上級者も同等に打てるのでは！？"),
        QStringLiteral("日本語用語数約１５００語"),
        QStringLiteral("英語単語数約５０００語"),
        QStringLiteral("「日本語ランダム」モードでは「あ」～「ん」「ヴ」を収録"),
        QStringLiteral("「日本語Ａｌｌランダムローマ字」モードでは日本語ランダムに「とぁ」「つぇ」「くぅ」「きぃ」「す"
                       "ぅ」などの文字を全てプラスした平仮名を収録　抜けてる平仮名はお知らせください"),
        QStringLiteral("「自作ワード」モードは自分で語句を作成しタイプできるモード　ひらがな、全半角アルファベット小文"
                       "字、全半角アルファベット大文字、全半角数字、全半角記号（一部除く）を自動認識し打鍵文字列を列挙"
                       "　合わせて漢字やその他文字も表示しサポート可能　プログラマ気分にもなれる！！！"),
        QStringLiteral("「アルファベット」モードはａ～ｚまでを収録"),
        QStringLiteral("「アルファベット数字」モードはａ～ｚ、数字を収録　数字は最上段でもテンキーでも可能"),
        QStringLiteral("「大小アルファベット」モードはａ～ｚ、Ａ～Ｚ（Ｓｈｉｆｔ押し)を収録"),
        QStringLiteral("「最上段数字」モードは最上段数字専用モード"),
        QStringLiteral("「テンキー数字」モードはテンキー数字専用モード"),
        QStringLiteral("「記号」モードはキーボードに存在する記号を収録（Ｓｈｉｆｔ押し込み）"),
        QStringLiteral("「全てのキー」モードはａ～ｚ、Ａ～Ｚ、数字、記号を収録"),
        QStringLiteral("全てのモードの履歴は１０万回まで残ります"),
        QStringLiteral("「成績表示選択」で全てのモードの成績を見ることが可能　順位ラベルをクリックすることによって打鍵"
                       "速度グラフを表示　また各項目順位で打鍵数、最高秒間打鍵数、最低秒間打鍵数の個々の順位を表示"),
        QStringLiteral("「キー配列表示設定」で運指表を作成可能　自作の運指表はご自由にお使いください。"),
        QStringLiteral(""),
        QStringLiteral("バグはサポート掲示板まで"),
        QStringLiteral(
            "成績の不正処理、速度調整プロテクトをしております　弱点が見つかり次第サポート掲示板までお知らせください。"),
        QStringLiteral("初心者の方は「日本語」モードで２５０文字を目標に頑張れ"),
        QStringLiteral("ローマ字はリアルタイムで打ち分けが可能\""),
        QStringLiteral("世界初？「ｑａ」「ｑｗａ」「ｋｗａ」他の打ち分け可能"),
        QStringLiteral("「自作ワード」モードでランダム無しにすれば好きな歌手の歌詞も打てる"),
        QStringLiteral("「自作ワード」モードでスペース無しにすれば「べ」「で」「き」などの特定の苦手文字だけを表示でき"
                       "るランダムが作れる！"),
        QStringLiteral("エンディングまで行けばこのソフトはクリアとお考え下さい。後はおまけです"),
        QStringLiteral("日本国地名３５００語　日本の全住所、国都道府県市区郡町村島を収録"),
        QStringLiteral("「パスワード設定」で次の目標を見つけよう！"),
        QStringLiteral("パスワードの条件は万人に楽しんでもらうためにかなり高い設定となっております。最後のパスはＮ７Ｖ"
                       "開発時点の日本トップランカーの記録より若干高めとなっております。"),
        QStringLiteral("レベルは下から「～級」「～段」「～人」「～？」となっております"),
        QStringLiteral("「背景変更設定」で背景色、背景画像の変更が可能。"),
        QStringLiteral("フォント変更設定で文字のフォントを変更可能"),
        QStringLiteral("全成績一覧、全実績一覧は成績表示選択から閲覧可能"),
        QStringLiteral("「右手アルファベット」モードは右に位置するアルファベットを打鍵可能"),
        QStringLiteral("「左手アルファベット」モードは左に位置するアルファベットを打鍵可能"),
        QStringLiteral("現在βです。突然互換性がなくなることがありますが、ご了承ください。"),
        QStringLiteral("成績画面から各種履歴が閲覧可能"),
        QStringLiteral("音楽に合わせてタイピングしたい場合は自作設定の収録文字打切を選択し、音楽を再生させよう"),
        QStringLiteral("変更点の希望があればお知らせください"),
    };
}

}  // namespace

// Three characters: a full-width space, a slash and a full-width space, so each top-up adds 3 plus
// the tip's length.
QString tickerseparator() { return QStringLiteral("　／　"); }

void TipTicker::makemessages()
{
    // Calling this again starts over from the greeting and drops any text still scrolling.
    tickertext = greeting();
    messagelist = tips();
    // The real tip count is taken before the padding, so draws never reach the empty entries added
    // after it.
    messagecount = static_cast<qint16>(messagelist.size());
    while (messagelist.size() < listSize) messagelist.append(QString());
}

QStringView TipTicker::step(RandomSource& random)
{
    // The top-up comes before the removal. From 51 characters there is no top-up, and removal
    // leaves exactly 50 in view. From 50, a separator and a tip of 20 characters make 73, and
    // removal leaves 72.
    if (tickertext.size() <= viewLength) {
        // The cast truncates toward zero: a draw of 0.5 times 44 gives index 22. value() returns
        // an empty string for an index outside the list instead of failing.
        const int index = static_cast<int>(random.next() * messagecount);
        tickertext += tickerseparator() + messagelist.value(index);
    }
    tickertext.remove(0, 1);
    // The view points into tickertext, so the next step's append and removal make it stale.
    return QStringView(tickertext).left(viewLength);
}

}  // namespace n7v
