#include "core/common/modetable.h"

#include "core/common/codepage.h"

namespace n7v {

namespace {

mode row(const char16_t* folder, const char* titlebutton, const char* side, const char16_t* playcaption,
    const char* chooserbutton, const char16_t* scorecaption, int passwordentry)
{
    mode m;
    m.folder = QString::fromUtf16(folder);
    m.titlebutton = QString::fromLatin1(titlebutton);
    if (*side) m.side = parseinputmethod(QString::fromLatin1(side));
    m.playcaption = QString::fromUtf16(playcaption);
    m.chooserbutton = QString::fromLatin1(chooserbutton);
    m.scorecaption = QString::fromUtf16(scorecaption);
    m.passwordentry = passwordentry;
    return m;
}

}  // namespace

QString mode::foldernumber() const { return makefoldernumber(folder); }

const QList<mode>& modetable()
{
    static const QList<mode> table = {
        row(u"data/tango/", "cmdtango", "roma", u"日本語", "cmdtango", u"日本語ローマ字", 0),
        row(u"data/kanatango/", "cmdtango", "kana", u"かな日本語", "cmdkanatango", u"日本語かな", 0),
        row(u"data/random/", "cmdrandom", "roma", u"日本語ランダム", "cmdrandom", u"日本語ランダムローマ字", 1),
        row(u"data/kanarandom/", "cmdrandom", "kana", u"かな日本語ランダム", "cmdkanarandom", u"日本語ランダムかな", 1),
        row(u"data/allrandom/", "cmdallrandom", "roma", u"all日本語ランダム", "cmdallrandom",
            u"日本語allランダムローマ字", 11),
        row(u"data/kanaallrandom/", "cmdallrandom", "kana", u"かなall日本語ランダム", "cmdkanaallrandom",
            u"日本語allランダムかな", 11),
        row(u"data/jisaku/", "cmdjisaku", "roma", u"自作ワード", "cmdjisaku", u"自作ワードローマ字", 7),
        row(u"data/kanajisaku/", "cmdjisaku", "kana", u"かな自作ワード", "cmdkanajisaku", u"自作ワードかな", 7),
        row(u"data/place/", "cmdplace", "roma", u"日本国地名", "cmdplace", u"日本国地名ローマ字", 8),
        row(u"data/kanaplace/", "cmdplace", "kana", u"かな日本国地名", "cmdkanaplace", u"日本国地名かな", 8),
        row(u"data/number/", "cmdnumber", "", u"最上段数字", "cmdnumber", u"最上段数字", 3),
        row(u"data/tenkey/", "cmdtenkey", "", u"テンキー数字", "cmdtenkey", u"テンキー数字", 3),
        row(u"data/kigou/", "cmdkigou", "", u"記号", "cmdkigou", u"記号", 5),
        row(u"data/allkey/", "cmdallkey", "", u"全てのキー", "cmdallkey", u"全てのキー", 10),
        row(u"data/alphabetsuuji/", "cmdalphabetsuuji", "", u"アルファベット数字", "cmdalphabetsuuji",
            u"アルファベット数字", 4),
        row(u"data/english/", "cmdenglish", "", u"英語", "cmdenglish", u"英語", 0),
        row(u"data/alphabet/", "cmdalphabet", "", u"アルファベット", "cmdalphabet", u"アルファベット", 2),
        row(u"data/rightalphabet/", "cmdrightalphabet", "", u"右手アルファベット", "cmdrightalphabet",
            u"右手アルファベット", 0),
        row(u"data/leftalphabet/", "cmdleftalphabet", "", u"左手アルファベット", "cmdleftalphabet",
            u"左手アルファベット", 0),
        row(u"data/alphabet2/", "cmdalphabet2", "", u"大小アルファベット", "cmdalphabet2", u"大小アルファベット", 6),
    };
    return table;
}

const mode* findMode(const QString& folder)
{
    for (const mode& m : modetable())
        if (m.folder == folder) return &m;
    return nullptr;
}

const mode* modeForButton(const QString& titlebutton, std::optional<InputMethod> nyuuryoku)
{
    for (const mode& m : modetable())
        if (m.titlebutton == titlebutton && (!m.side || m.side == nyuuryoku)) return &m;
    return nullptr;
}

bool isjisakufolder(const QString& folder)
{
    return folder == QLatin1String("data/jisaku/") || folder == QLatin1String("data/kanajisaku/");
}

QString makefoldernumber(const QString& folder)
{
    qint64 sum = 0;
    const QByteArray bytes = encodeCp932(folder);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const bool doubleByte
            = ((lead >= 0x81 && lead <= 0x9f) || (lead >= 0xe0 && lead <= 0xfc)) && i + 1 < bytes.size();
        if (doubleByte) {
            sum += lead * 256 + static_cast<unsigned char>(bytes[++i]);
        } else {
            sum += lead;
        }
    }
    return QString::number(QString::number(sum).left(3).toLongLong());
}

}  // namespace n7v
