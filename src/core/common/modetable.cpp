/*
 * Keeps the one table of play-mode rows and the lookups the windows use to find rows in it.
 * modetable builds the list once, as a function-local static on its first call, and returns it by
 * reference. Every lookup hands out pointers into that one list, so those pointers stay valid for
 * the rest of the program. findmode and modeforbutton scan the rows in table order and stop at the
 * first match. modesinorder and titlebuttonrows filter the rows and sort them for a window's
 * layout. makefoldernumber turns a folder's text into a short number that mode::foldernumber gives
 * back for any row.
 */
#include "core/common/modetable.h"

#include "core/common/codepage.h"
#include "core/wordlists/wordlists.h"

#include <algorithm>
#include <utility>

namespace n7v {

using namespace Qt::StringLiterals;

// The number is not stored in the row; it is worked out again from the folder on each call, so
// renaming a folder changes its number.
QString mode::foldernumber() const { return makefoldernumber(folder); }

// Paired modes side by side, the romaji side first (a window that lists modes in an
// order of its own sorts them by its column); each row's columns in the order of the
// struct: title (the button, then its caption and place), record chooser, all-modes
// summary, game, levels, passwords.
const QList<mode>& modetable()
{
    // Aliases that keep the side fields short. A row that leaves .side empty marks a button that
    // opens only one mode, and modeforbutton then accepts any input method for it. The designated
    // initializers in each row must follow the field order of struct mode, or the table does not
    // compile.
    constexpr auto roma = InputMethod::roma;
    constexpr auto kana = InputMethod::kana;
    // clang-format off
    static const QList<mode> table = {
        {.folder = u"data/tango/"_s,
            .titlebutton = u"cmdtango"_s, .side = roma, .playcaption = u"日本語"_s,
            .titlecaption = u"日本語単語(&A)"_s, .titleleft = 240, .titletop = 4080, .titlehiddenatdesign = true,
            .chooserbutton = u"cmdtango"_s, .choosercaption = u"日本語ローマ字(&A)"_s, .choosertop = 600,
            .scorecaption = u"日本語ローマ字"_s, .summaryrow = 12, .summarycaption = u"日本語単語"_s,
            .build = maketango, .clearmojisuu = 300, .join = Join::words, .levelspacing = 12, .passwordvisit = 1},
        {.folder = u"data/kanatango/"_s,
            .titlebutton = u"cmdtango"_s, .side = kana, .playcaption = u"かな日本語"_s,
            .chooserbutton = u"cmdkanatango"_s, .choosercaption = u"日本語かな(&B)"_s, .choosertop = 600,
            .chooserright = true,
            .scorecaption = u"日本語かな"_s, .summaryrow = 17, .summarycaption = u"日本語単語"_s,
            .build = maketango, .clearmojisuu = 300, .join = Join::words, .levelspacing = 12, .passwordvisit = 8},
        {.folder = u"data/random/"_s,
            .titlebutton = u"cmdrandom"_s, .side = roma, .playcaption = u"日本語ランダム"_s, .passwordentry = 1,
            .titlecaption = u"日本語ランダム(&B)"_s, .titleleft = 240, .titletop = 4440, .titlehiddenatdesign = true,
            .chooserbutton = u"cmdrandom"_s, .choosercaption = u"日本語ランダムローマ字(&D)"_s, .choosertop = 1440,
            .scorecaption = u"日本語ランダムローマ字"_s, .summaryrow = 11, .summarycaption = u"日本語ランダム"_s,
            .build = makerandom, .clearmojisuu = 200, .repeated = true, .levelspacing = 8, .passwordvisit = 9},
        {.folder = u"data/kanarandom/"_s,
            .titlebutton = u"cmdrandom"_s, .side = kana, .playcaption = u"かな日本語ランダム"_s, .passwordentry = 1,
            .chooserbutton = u"cmdkanarandom"_s, .choosercaption = u"日本語ランダムかな(&E)"_s, .choosertop = 1440,
            .chooserright = true,
            .scorecaption = u"日本語ランダムかな"_s, .summaryrow = 16, .summarycaption = u"日本語ランダム"_s,
            .build = makekanarandom, .clearmojisuu = 200, .repeated = true, .levelspacing = 8, .passwordvisit = 10},
        {.folder = u"data/allrandom/"_s,
            .titlebutton = u"cmdallrandom"_s, .side = roma, .playcaption = u"all日本語ランダム"_s, .passwordentry = 11,
            .titlecaption = u"日本語ランダムall(&Q)"_s, .titleleft = 3840, .titletop = 6240, .titlehiddenatdesign = true,
            .chooserbutton = u"cmdallrandom"_s, .choosercaption = u"日本語allランダムローマ字(&Q)"_s,
            .choosertop = 5160,
            .scorecaption = u"日本語allランダムローマ字"_s, .summaryrow = 14, .summarycaption = u"日本語ランダムall"_s,
            .build = makeallrandom, .clearmojisuu = 200, .repeated = true, .levelspacing = 8},
        {.folder = u"data/kanaallrandom/"_s,
            .titlebutton = u"cmdallrandom"_s, .side = kana, .playcaption = u"かなall日本語ランダム"_s,
            .passwordentry = 11,
            .chooserbutton = u"cmdkanaallrandom"_s, .choosercaption = u"日本語ランダムａｌｌかな(&R)"_s,
            .choosertop = 5160, .chooserright = true,
            .scorecaption = u"日本語allランダムかな"_s, .summaryrow = 19, .summarycaption = u"日本語ランダムall"_s,
            .build = makekanaallrandom, .clearmojisuu = 200, .repeated = true, .levelspacing = 8},
        {.folder = u"data/jisaku/"_s,
            .titlebutton = u"cmdjisaku"_s, .side = roma, .playcaption = u"自作ワード"_s, .passwordentry = 7,
            .titlecaption = u"自作ワード(&C)"_s, .titleleft = 240, .titletop = 4800, .titlehiddenatdesign = true,
            .chooserbutton = u"cmdjisaku"_s, .choosercaption = u"自作ワードローマ字(&L)"_s, .choosertop = 3960,
            .scorecaption = u"自作ワードローマ字"_s, .summaryrow = 15, .summarycaption = u"自作ワード"_s,
            .repeated = true, .join = Join::custom, .levelspacing = 12},
        {.folder = u"data/kanajisaku/"_s,
            .titlebutton = u"cmdjisaku"_s, .side = kana, .playcaption = u"かな自作ワード"_s, .passwordentry = 7,
            .chooserbutton = u"cmdkanajisaku"_s, .choosercaption = u"自作ワードかな(&M)"_s, .choosertop = 3960,
            .chooserright = true,
            .scorecaption = u"自作ワードかな"_s, .summaryrow = 20, .summarycaption = u"自作ワード"_s,
            .repeated = true, .join = Join::custom, .levelspacing = 12},
        {.folder = u"data/place/"_s,
            .titlebutton = u"cmdplace"_s, .side = roma, .playcaption = u"日本国地名"_s, .passwordentry = 8,
            .titlecaption = u"日本国地名(&O)"_s, .titleleft = 3840, .titletop = 5520,
            .chooserbutton = u"cmdplace"_s, .choosercaption = u"日本国地名ローマ字(&N)"_s, .choosertop = 4440,
            .scorecaption = u"日本国地名ローマ字"_s, .summaryrow = 13, .summarycaption = u"日本語地名"_s,
            .build = makeplace, .clearmojisuu = 300, .join = Join::words, .levelspacing = 12, .passwordvisit = 12},
        {.folder = u"data/kanaplace/"_s,
            .titlebutton = u"cmdplace"_s, .side = kana, .playcaption = u"かな日本国地名"_s, .passwordentry = 8,
            .chooserbutton = u"cmdkanaplace"_s, .choosercaption = u"日本国地名かな(&O)"_s, .choosertop = 4440,
            .chooserright = true,
            .scorecaption = u"日本国地名かな"_s, .summaryrow = 18, .summarycaption = u"日本語地名"_s,
            .build = makeplace, .clearmojisuu = 300, .join = Join::words, .levelspacing = 12, .passwordvisit = 13},
        {.folder = u"data/number/"_s,
            .titlebutton = u"cmdnumber"_s, .playcaption = u"最上段数字"_s, .passwordentry = 3,
            .titlecaption = u"最上段数字(&J)"_s, .titleleft = 2040, .titletop = 4800, .titlehiddenatdesign = true,
            .chooserbutton = u"cmdnumber"_s, .choosercaption = u"最上段数字(&G)"_s, .choosertop = 2160,
            .scorecaption = u"最上段数字"_s, .summaryrow = 4, .summarycaption = u"最上段数字"_s,
            .build = makenumber, .clearmojisuu = 200, .repeated = true, .digits = DigitKeys::toprow,
            .levelspacing = 10, .passwordvisit = 4},
        {.folder = u"data/tenkey/"_s,
            .titlebutton = u"cmdtenkey"_s, .playcaption = u"テンキー数字"_s, .passwordentry = 3,
            .titlecaption = u"テンキー数字(&K)"_s, .titleleft = 2040, .titletop = 5160,
            .chooserbutton = u"cmdtenkey"_s, .choosercaption = u"テンキー数字(&H)"_s, .choosertop = 2520,
            .scorecaption = u"テンキー数字"_s, .summaryrow = 5, .summarycaption = u"テンキー数字"_s,
            .build = makenumber, .clearmojisuu = 200, .repeated = true, .digits = DigitKeys::tenkey,
            .levelspacing = 10, .passwordvisit = 5},
        {.folder = u"data/kigou/"_s,
            .titlebutton = u"cmdkigou"_s, .playcaption = u"記号"_s, .passwordentry = 5,
            .titlecaption = u"記号(&M)"_s, .titleleft = 2040, .titletop = 5880, .titlehiddenatdesign = true,
            .chooserbutton = u"cmdkigou"_s, .choosercaption = u"記号(&J)"_s, .choosertop = 3240,
            .scorecaption = u"記号"_s, .summaryrow = 7, .summarycaption = u"記号"_s,
            .build = makekigou, .clearmojisuu = 200, .repeated = true, .levelspacing = 7, .passwordvisit = 7},
        {.folder = u"data/allkey/"_s,
            .titlebutton = u"cmdallkey"_s, .playcaption = u"全てのキー"_s, .passwordentry = 10,
            .titlecaption = u"全てのキー(&P)"_s, .titleleft = 3840, .titletop = 5880, .titlehiddenatdesign = true,
            .chooserbutton = u"cmdallkey"_s, .choosercaption = u"全てのキー(&P)"_s, .choosertop = 4800,
            .scorecaption = u"全てのキー"_s, .summaryrow = 9, .summarycaption = u"全てのキー"_s,
            .build = makeallkey, .clearmojisuu = 200, .repeated = true, .romajionly = true, .levelspacing = 6},
        {.folder = u"data/alphabetsuuji/"_s,
            .titlebutton = u"cmdalphabetsuuji"_s, .playcaption = u"アルファベット数字"_s, .passwordentry = 4,
            .titlecaption = u"アルファベット数字(&L)"_s, .titleleft = 2040, .titletop = 5520, .titlehiddenatdesign = true,
            .chooserbutton = u"cmdalphabetsuuji"_s, .choosercaption = u"アルファベット数字(&I)"_s, .choosertop = 2880,
            .scorecaption = u"アルファベット数字"_s, .summaryrow = 6, .summarycaption = u"アルファベット数字"_s,
            .build = makealphabetsuuji, .clearmojisuu = 200, .repeated = true, .levelspacing = 12, .passwordvisit = 6},
        {.folder = u"data/english/"_s,
            .titlebutton = u"cmdenglish"_s, .playcaption = u"英語"_s,
            .titlecaption = u"英語(&G)"_s, .titleleft = 2040, .titletop = 4080, .titlehiddenatdesign = true,
            .chooserbutton = u"cmdenglish"_s, .choosercaption = u"英語(&C)"_s, .choosertop = 960,
            .scorecaption = u"英語"_s, .summaryrow = 10, .summarycaption = u"英語"_s,
            .build = makeenglish, .clearmojisuu = 400, .join = Join::words, .levelspacing = 15, .passwordvisit = 2},
        {.folder = u"data/alphabet/"_s,
            .titlebutton = u"cmdalphabet"_s, .playcaption = u"アルファベット"_s, .passwordentry = 2,
            .titlecaption = u"アルファベット(&I)"_s, .titleleft = 2040, .titletop = 4440, .titlehiddenatdesign = true,
            .chooserbutton = u"cmdalphabet"_s, .choosercaption = u"アルファベット(&F)"_s, .choosertop = 1800,
            .scorecaption = u"アルファベット"_s, .summaryrow = 3, .summarycaption = u"アルファベット"_s,
            .build = makealphabet, .clearmojisuu = 200, .repeated = true, .levelspacing = 8, .passwordvisit = 3},
        {.folder = u"data/rightalphabet/"_s,
            .titlebutton = u"cmdrightalphabet"_s, .playcaption = u"右手アルファベット"_s,
            .titlecaption = u"右手アルファベット(&D)"_s, .titleleft = 3840, .titletop = 4080,
            .chooserbutton = u"cmdrightalphabet"_s, .choosercaption = u"右手アルファベット(&S)"_s, .choosertop = 5640,
            .scorecaption = u"右手アルファベット"_s, .summaryrow = 1, .summarycaption = u"右手アルファベット"_s,
            .build = makerightalphabet, .clearmojisuu = 200, .repeated = true, .levelspacing = 12},
        {.folder = u"data/leftalphabet/"_s,
            .titlebutton = u"cmdleftalphabet"_s, .playcaption = u"左手アルファベット"_s,
            .titlecaption = u"左手アルファベット(&E)"_s, .titleleft = 3840, .titletop = 4440,
            .chooserbutton = u"cmdleftalphabet"_s, .choosercaption = u"左手アルファベット(&T)"_s, .choosertop = 5640,
            .chooserright = true,
            .scorecaption = u"左手アルファベット"_s, .summaryrow = 2, .summarycaption = u"左手アルファベット"_s,
            .build = makeleftalphabet, .clearmojisuu = 200, .repeated = true, .levelspacing = 12},
        {.folder = u"data/alphabet2/"_s,
            .titlebutton = u"cmdalphabet2"_s, .playcaption = u"大小アルファベット"_s, .passwordentry = 6,
            .titlecaption = u"大小アルファベット(&N)"_s, .titleleft = 2040, .titletop = 6240, .titlehiddenatdesign = true,
            .chooserbutton = u"cmdalphabet2"_s, .choosercaption = u"大小アルファベット(&K)"_s, .choosertop = 3600,
            .scorecaption = u"大小アルファベット"_s, .summaryrow = 8, .summarycaption = u"大小アルファベット"_s,
            .build = makealphabet2, .clearmojisuu = 200, .repeated = true, .levelspacing = 7, .passwordvisit = 11},
    };
    // clang-format on
    return table;
}

// Linear scan comparing the whole text, trailing slash included: "data/tango/" finds the first
// row, but "data/tango" gives nullptr. The twenty folders are all different, so the first match is
// the only one.
const mode* findmode(const QString& folder)
{
    for (const mode& m : modetable())
        if (m.folder == folder) return &m;
    return nullptr;
}

// A row matches when its button name matches and either it has no side or its side equals
// nyuuryoku. For example, "cmdtango" with kana skips the romaji row (roma is not kana) and returns
// the second row. "cmdtango" with no input method matches neither side and gives nullptr, while
// "cmdnumber" has no side and matches whatever is passed.
const mode* modeforbutton(const QString& titlebutton, std::optional<InputMethod> nyuuryoku)
{
    for (const mode& m : modetable())
        if (m.titlebutton == titlebutton && (!m.side || m.side == nyuuryoku)) return &m;
    return nullptr;
}

// place must point to an int field of mode. Rows holding 0 or less in it are dropped, and the rest
// are sorted ascending by that field. std::sort is not stable, so rows with equal values come out
// in no fixed order. The summaryrow values run 1 to 20 and the passwordvisit values run 1 to 13
// with none repeated, so neither column has ties. modesinorder(&mode::passwordvisit) gives 13
// rows, beginning with the Japanese words (1), English (2) and alphabet (3).
QList<const mode*> modesinorder(int mode::*place)
{
    QList<const mode*> modes;
    for (const mode& m : modetable())
        if (m.*place > 0) modes.append(&m);
    std::sort(modes.begin(), modes.end(), [place](const mode* a, const mode* b) { return a->*place < b->*place; });
    return modes;
}

// Only the rows with a title caption are kept, and the kana sides have none, so each paired button
// shows up once: 15 rows for the table above. Sorting compares the (left, top) pairs, so the left
// column comes first, top to bottom. With the table above the order begins with the three rows at
// left 240 (tops 4080, 4440, 4800), then the rows at 2040, then those at 3840.
QList<const mode*> titlebuttonrows()
{
    QList<const mode*> rows;
    for (const mode& m : modetable())
        if (!m.titlecaption.isEmpty()) rows.append(&m);
    std::sort(rows.begin(), rows.end(), [](const mode* a, const mode* b) {
        return std::pair(a->titleleft, a->titletop) < std::pair(b->titleleft, b->titletop);
    });
    return rows;
}

// Keeps table order, so a paired button gives its romaji folder first: "cmdtango" gives
// data/tango/ and then data/kanatango/. A name that no row uses gives an empty list.
QStringList foldersofbutton(const QString& titlebutton)
{
    QStringList folders;
    for (const mode& m : modetable())
        if (m.titlebutton == titlebutton) folders.append(m.folder);
    return folders;
}

// Sums the character codes of the folder text in code page 932, not its Unicode values, then keeps
// the leading decimal digits of the sum.
QString makefoldernumber(const QString& folder)
{
    qint64 sum = 0;
    const QByteArray bytes = encodecp932(folder);
    // A lead byte followed by another byte counts as one two-byte code, lead × 256 + trail, and
    // the loop skips the trail byte. A lead byte in the last position has no trail byte and is
    // added on its own.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (iscp932leadbyte(lead) && i + 1 < bytes.size()) {
            sum += lead * 256 + static_cast<unsigned char>(bytes[++i]);
        } else {
            sum += lead;
        }
    }
    // Takes the first three digits, not the last: sums of 1234 and 1239 both give "123". A sum
    // under 100 keeps all its digits (57 gives "57"), and an empty folder gives "0". At most three
    // digits are parsed, so the conversion back to a number cannot fail.
    return QString::number(QString::number(sum).left(3).toLongLong());
}

}  // namespace n7v
