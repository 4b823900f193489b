/*
 * Tests how the title hands a chosen mode to the game window. With every password entered, each
 * mode button, together with the input method read from romakana.ini, must produce the expected
 * ModeChoice row, open exactly one game and stop the ticker. The fixture stores the last choice
 * handed over in handedOver and counts games in gamesOpened; a test can replace its opener hook to
 * inspect the disk at the moment the window would be made. Further cases reread the input method
 * at each click, reject an unknown method, resume the ticker where it stopped and finish an
 * interrupted save first.
 */
#include "core/common/modetable.h"
#include "core/common/passwords.h"
#include "titlefixture.h"
#include "ui/title/frmtitle.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace n7v {
namespace {

// Every title window with all passwords entered, so that all mode buttons can be pressed.
class HandoverTest : public TitleWindowTest {
protected:
    // Writes the romakana file as given and sets every entry from 1 to passwordCount to its right
    // password before opening, so every mode button starts enabled.
    frmtitle& openunlockedtitle(const QByteArray& romakana)
    {
        writebytes("data/setting/romakana.ini", romakana);
        PasswordEntries entries;
        for (int k = 1; k <= passwordCount; ++k) entries.passentry[k] = password(k);
        EXPECT_TRUE(writepasswordini(entries));
        return opentitle();
    }
};

// One expected row: the button's object name, the value written into romakana.ini, and the folder,
// caption, folder number and input method that the handed-over choice must carry.
struct HandoverCase {
    const char* button;
    const char* nyuuryoku;
    const char* folder;
    const char16_t* caption;
    const char* foldernumber;
    InputMethod playedwith;
};

class ModeHandover : public HandoverTest, public testing::WithParamInterface<HandoverCase> { };

TEST_P(ModeHandover, ButtonHandsItsRowToTheGameWindowAndStopsTheTicker)
{
    const HandoverCase& c = GetParam();
    // The value is quoted and given a CRLF ending, for example kana becomes "kana" followed by
    // CRLF, the same form the settings window writes.
    frmtitle& t = openunlockedtitle(QByteArray("\"") + c.nyuuryoku + "\"\r\n");
    QPushButton* button = t.findChild<QPushButton*>(QString::fromLatin1(c.button));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());
    button->click();
    // The expected row also carries "8k" and the mode findmode returns for the folder, so every
    // field of the handed-over choice is compared.
    const ModeChoice expected{QString::fromLatin1(c.folder), QString::fromLatin1(c.foldernumber),
        QString::fromUtf16(c.caption), c.playedwith, QStringLiteral("8k"), findmode(QString::fromLatin1(c.folder))};
    EXPECT_EQ(handedOver, expected);
    EXPECT_EQ(gamesOpened, 1);
    EXPECT_FALSE(t.timermessage.isActive());
    EXPECT_TRUE(t.isEnabled());
}

// Japanese modes pick a different folder for each method, for example cmdtango gives data/tango/
// with roma and data/kanatango/ with kana; the other modes appear once, each with one method, such
// as cmdnumber with kana giving data/number/.
INSTANTIATE_TEST_SUITE_P(Modes, ModeHandover,
    testing::Values(HandoverCase{"cmdtango", "roma", "data/tango/", u"日本語", "104", InputMethod::roma},
        HandoverCase{"cmdtango", "kana", "data/kanatango/", u"かな日本語", "145", InputMethod::kana},
        HandoverCase{"cmdrandom", "roma", "data/random/", u"日本語ランダム", "114", InputMethod::roma},
        HandoverCase{"cmdrandom", "kana", "data/kanarandom/", u"かな日本語ランダム", "155", InputMethod::kana},
        HandoverCase{"cmdallrandom", "roma", "data/allrandom/", u"all日本語ランダム", "145", InputMethod::roma},
        HandoverCase{"cmdallrandom", "kana", "data/kanaallrandom/", u"かなall日本語ランダム", "186", InputMethod::kana},
        HandoverCase{"cmdjisaku", "roma", "data/jisaku/", u"自作ワード", "115", InputMethod::roma},
        HandoverCase{"cmdjisaku", "kana", "data/kanajisaku/", u"かな自作ワード", "156", InputMethod::kana},
        HandoverCase{"cmdplace", "roma", "data/place/", u"日本国地名", "102", InputMethod::roma},
        HandoverCase{"cmdplace", "kana", "data/kanaplace/", u"かな日本国地名", "143", InputMethod::kana},
        HandoverCase{"cmdnumber", "kana", "data/number/", u"最上段数字", "115", InputMethod::kana},
        HandoverCase{"cmdtenkey", "roma", "data/tenkey/", u"テンキー数字", "116", InputMethod::roma},
        HandoverCase{"cmdkigou", "kana", "data/kigou/", u"記号", "104", InputMethod::kana},
        HandoverCase{"cmdallkey", "roma", "data/allkey/", u"全てのキー", "114", InputMethod::roma},
        HandoverCase{
            "cmdalphabetsuuji", "kana", "data/alphabetsuuji/", u"アルファベット数字", "189", InputMethod::kana},
        HandoverCase{"cmdenglish", "roma", "data/english/", u"英語", "125", InputMethod::roma},
        HandoverCase{"cmdalphabet", "kana", "data/alphabet/", u"アルファベット", "133", InputMethod::kana},
        HandoverCase{
            "cmdrightalphabet", "roma", "data/rightalphabet/", u"右手アルファベット", "187", InputMethod::roma},
        HandoverCase{"cmdleftalphabet", "kana", "data/leftalphabet/", u"左手アルファベット", "176", InputMethod::kana},
        HandoverCase{"cmdalphabet2", "roma", "data/alphabet2/", u"大小アルファベット", "138", InputMethod::roma}),
    [](const auto& info) { return std::string(info.param.button) + "_" + info.param.nyuuryoku; });

// The input method is read again at each click, not kept from when the title opened: changing kana
// to roma between clicks sends the second game to data/tango/ with caption 日本語 and number 104.
TEST_F(HandoverTest, InputMethodChangedOnDiskTakesEffectAtTheNextClick)
{
    frmtitle& t = openunlockedtitle("\"kana\"\r\n");
    t.modebutton(u"cmdtango")->click();
    EXPECT_EQ(handedOver.lblfolder, QStringLiteral("data/kanatango/"));
    EXPECT_EQ(handedOver.nyuuryoku, InputMethod::kana);
    writebytes("data/setting/romakana.ini", "\"roma\"\r\n");
    t.modebutton(u"cmdtango")->click();
    EXPECT_EQ(handedOver.lblfolder, QStringLiteral("data/tango/"));
    EXPECT_EQ(handedOver.lblcmdcaption, QStringLiteral("日本語"));
    EXPECT_EQ(handedOver.lblfoldernumber, QStringLiteral("104"));
    EXPECT_EQ(handedOver.nyuuryoku, InputMethod::roma);
    EXPECT_EQ(gamesOpened, 2);
}

// "ROMA" matches neither recognised value, so a Japanese mode opens nothing and the ticker keeps
// running, while the English mode opens anyway and carries roma.
TEST_F(HandoverTest, UnknownInputMethodOpensNoJapaneseGame)
{
    frmtitle& t = openunlockedtitle("\"ROMA\"\r\n");
    t.modebutton(u"cmdtango")->click();
    EXPECT_EQ(gamesOpened, 0);
    EXPECT_EQ(t.lblnyuuryoku->text(), QStringLiteral("入力方式"));
    EXPECT_TRUE(t.timermessage.isActive());
    t.modebutton(u"cmdenglish")->click();  // a single mode does not depend on the input method: romaji then
    EXPECT_EQ(gamesOpened, 1);
    EXPECT_EQ(handedOver.lblfolder, QStringLiteral("data/english/"));
    EXPECT_EQ(handedOver.nyuuryoku, InputMethod::roma);
}

TEST_F(HandoverTest, TickerStartedAgainContinuesWhereItStopped)
{
    frmtitle& t = openunlockedtitle("\"roma\"\r\n");
    // After five steps the test stops the ticker through a mode click and restarts it through
    // gamewindowclosed; one more step shifts the text by one character, so its first 49 characters
    // equal the stopped text from its second character on.
    for (int i = 0; i < 5; ++i) t.timermessage_Timer();
    const QString shownAtStop = t.txtmessage->text();
    t.modebutton(u"cmdenglish")->click();
    EXPECT_FALSE(t.timermessage.isActive());
    t.gamewindowclosed();  // what the game window's closed signal runs
    EXPECT_TRUE(t.timermessage.isActive());
    t.timermessage_Timer();
    EXPECT_EQ(t.txtmessage->text().left(49), shownAtStop.mid(1));
}

}  // namespace
}  // namespace n7v

namespace n7v {
namespace {

// A save of the mode that a kill interrupted after its commit point is rolled
// forward before the game window is made, with the save's progress over the
// title while it takes long, instead of inside the window's load under its
// caption with the window frozen.
TEST_F(HandoverTest, AnInterruptedSaveIsFinishedBeforeTheGameWindowIsMade)
{
    // Leaves a half-done save on disk: a .writing file and a journal with a rewrite entry from
    // score.dat.writing to score.dat, ending at end 1.
    writebytes("data/tango/score.dat.writing", "0\r\n");
    writebytes("data/tango/records.journal", "n7v record journal 2\nrewrite\tscore.dat.writing\tscore.dat\nend\t1\n");
    bool finishedFirst = false;
    // The replacement opener records whether the journal and the .writing file were both gone when
    // it was called, and returns null so no window is made.
    opener = [&](WindowContext&, const ModeChoice&, QWidget&) -> frmbase* {
        finishedFirst = !QFile::exists("data/tango/records.journal") && !QFile::exists("data/tango/score.dat.writing");
        return nullptr;
    };
    frmtitle& t = openunlockedtitle("\"roma\"\r\n");
    t.modebutton(u"cmdtango")->click();
    EXPECT_TRUE(finishedFirst);
    // The title remains enabled even though the opener returned no window.
    EXPECT_TRUE(t.isEnabled());
}

}  // namespace
}  // namespace n7v
