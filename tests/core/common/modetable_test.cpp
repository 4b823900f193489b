/*
 * Checks the table of twenty play modes: each mode's folder, the three-digit folder number made
 * from the folder name, the captions, the buttons that pick a mode under an input method, and the
 * orders in which different windows list modes. It also checks the password store, twelve entries
 * kept one per line in data/setting/password.ini in CP932 with CR LF ends. That file is read back
 * with problem flags for a missing or short file, and an entry counts as entered only when it
 * equals its password exactly.
 */
#include "core/common/codepage.h"
#include "core/common/modetable.h"
#include "core/common/passwords.h"
#include "core/common/recordfile.h"
#include "datadir_fixture.h"

#include <gtest/gtest.h>

using namespace n7v;

TEST(ModeTable, FolderNumbersOfAllTwentyModes)
{
    // Each number comes from its folder name: the character codes of data/tango/ add up to 1041,
    // and its first three digits give 104; data/kanatango/ and data/allrandom/ happen to share
    // 145.
    const QList<std::pair<QString, QString>> expected = {
        {"data/tango/", "104"},
        {"data/kanatango/", "145"},
        {"data/random/", "114"},
        {"data/kanarandom/", "155"},
        {"data/allrandom/", "145"},
        {"data/kanaallrandom/", "186"},
        {"data/jisaku/", "115"},
        {"data/kanajisaku/", "156"},
        {"data/place/", "102"},
        {"data/kanaplace/", "143"},
        {"data/number/", "115"},
        {"data/tenkey/", "116"},
        {"data/kigou/", "104"},
        {"data/allkey/", "114"},
        {"data/alphabetsuuji/", "189"},
        {"data/english/", "125"},
        {"data/alphabet/", "133"},
        {"data/rightalphabet/", "187"},
        {"data/leftalphabet/", "176"},
        {"data/alphabet2/", "138"},
    };
    ASSERT_EQ(modetable().size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(modetable()[i].folder, expected[i].first);
        EXPECT_EQ(modetable()[i].foldernumber(), expected[i].second) << expected[i].first.toStdString();
        EXPECT_EQ(modetable()[i].theme, "8k");
    }
}

TEST(ModeTable, FolderNumberOfALongFolderTakesTheFirstThreeOfFiveDigits)
{
    const QString longFolder = QString(200, QLatin1Char('z'));  // 200 x 122 = 24400
    // A sum of fewer than three digits is kept whole, so "a" gives 97 and an empty name gives 0.
    EXPECT_EQ(makefoldernumber(longFolder), "244");
    EXPECT_EQ(makefoldernumber("a"), "97");
    EXPECT_EQ(makefoldernumber(""), "0");
}

TEST(ModeTable, PairedButtonsFollowTheInputMethod)
{
    // With kana input the tango button picks the kana folder of the pair, with that mode's own
    // play caption and folder number.
    const mode* kana = modeforbutton("cmdtango", InputMethod::kana);
    ASSERT_NE(kana, nullptr);
    EXPECT_EQ(kana->folder, "data/kanatango/");
    EXPECT_EQ(kana->playcaption, u"かな日本語");
    EXPECT_EQ(kana->foldernumber(), "145");
    const mode* roma = modeforbutton("cmdtango", InputMethod::roma);
    ASSERT_NE(roma, nullptr);
    EXPECT_EQ(roma->folder, "data/tango/");
    // A paired button given what parseinputmethod makes of "ROMA" finds no mode, while the
    // unpaired kigou button finds its single folder even with no input method.
    EXPECT_EQ(modeforbutton("cmdtango", parseinputmethod("ROMA")), nullptr);
    EXPECT_EQ(modeforbutton("cmdkigou", std::nullopt)->folder, "data/kigou/");
    // findmode looks a mode up by its folder and gives null for a folder outside the table.
    EXPECT_EQ(findmode("data/alphabet2/")->scorecaption, u"大小アルファベット");
    EXPECT_EQ(findmode("data/nothing/"), nullptr);
}

TEST(ModeTable, OnlyTheTwoCustomWordFoldersAreCustomWordFolders)
{
    QStringList custom;
    for (const mode& m : modetable())
        if (m.customwords()) custom << m.folder;
    EXPECT_EQ(custom, QStringList({"data/jisaku/", "data/kanajisaku/"}));
}

// The windows that list modes list them from the table, each in its own order.
TEST(ModeTable, EachListOfModesKeepsItsOwnOrderAndCaptions)
{
    // modesinorder takes the member that places each mode in one window's list; the summary lists
    // all twenty, with the kana modes last.
    QStringList summary;
    for (const mode* m : modesinorder(&mode::summaryrow)) summary << m->folder + m->summarycaption;
    EXPECT_EQ(summary,
        QStringList({u"data/rightalphabet/右手アルファベット"_qs, u"data/leftalphabet/左手アルファベット"_qs,
            u"data/alphabet/アルファベット"_qs, u"data/number/最上段数字"_qs, u"data/tenkey/テンキー数字"_qs,
            u"data/alphabetsuuji/アルファベット数字"_qs, u"data/kigou/記号"_qs, u"data/alphabet2/大小アルファベット"_qs,
            u"data/allkey/全てのキー"_qs, u"data/english/英語"_qs, u"data/random/日本語ランダム"_qs,
            u"data/tango/日本語単語"_qs, u"data/place/日本語地名"_qs, u"data/allrandom/日本語ランダムall"_qs,
            u"data/jisaku/自作ワード"_qs, u"data/kanarandom/日本語ランダム"_qs, u"data/kanatango/日本語単語"_qs,
            u"data/kanaplace/日本語地名"_qs, u"data/kanaallrandom/日本語ランダムall"_qs,
            u"data/kanajisaku/自作ワード"_qs}));

    // The password visit order covers thirteen modes, leaving out allrandom, kanaallrandom,
    // jisaku, kanajisaku, allkey, rightalphabet and leftalphabet.
    QStringList visited;
    for (const mode* m : modesinorder(&mode::passwordvisit)) visited << m->folder;
    EXPECT_EQ(visited,
        QStringList({"data/tango/", "data/english/", "data/alphabet/", "data/number/", "data/tenkey/",
            "data/alphabetsuuji/", "data/kigou/", "data/kanatango/", "data/random/", "data/kanarandom/",
            "data/alphabet2/", "data/place/", "data/kanaplace/"}));

    // foldersofbutton gives every folder a button can open, and an empty list for a button it does
    // not know.
    EXPECT_EQ(foldersofbutton("cmdplace"), QStringList({"data/place/", "data/kanaplace/"}));
    EXPECT_EQ(foldersofbutton("cmdkigou"), QStringList({"data/kigou/"}));
    EXPECT_TRUE(foldersofbutton("cmdnothing").isEmpty());
}

// Runs in a fresh temporary directory, so data/setting/password.ini is read and written relative
// to it.
class PasswordIni : public n7v::testing::InTemporaryDirectory { };

TEST_F(PasswordIni, EntriesMatchOnlyExactly)
{
    PasswordEntries entries;
    // Only an exact match counts: slot 2 holds its password, slot 3 has a trailing blank and slot
    // 4 holds slot 2's text in half-width letters, so only slot 2 is entered.
    entries.passentry[2] = u"Ｍ３Ｒと遊ぼう"_qs;
    entries.passentry[3] = u"ブルーマウンテン茶 "_qs;
    entries.passentry[4] = u"M3Rと遊ぼう"_qs;
    EXPECT_TRUE(passwordentered(entries, 2));
    EXPECT_FALSE(passwordentered(entries, 3));
    EXPECT_FALSE(passwordentered(entries, 4));
    // An empty set of entries enters nothing.
    EXPECT_FALSE(passwordentered(PasswordEntries(), 1));
    EXPECT_EQ(password(12), u"あったかぁ～");
    EXPECT_EQ(hiddenpagepath().size(), 20);
}

TEST_F(PasswordIni, WritesTwelvePrintLinesAndReadsThemBack)
{
    QDir().mkpath("data/setting");
    PasswordEntries entries;
    entries.passentry[1] = password(1);
    entries.passentry[12] = password(12);
    ASSERT_TRUE(writepasswordini(entries));
    // Twelve lines, one per entry in order: entry 1, ten empty lines for entries 2 to 11, then
    // entry 12.
    QByteArray expected = QByteArray(
        "\x83\x4c\x81\x5b\x83\x7b\x81\x5b\x83\x68\x82\xcc\x90\x58\x82\xd6\x82\xa8\x82\xa9\x82\xa6\x82\xe8\x82\xbe\r\n");
    expected += QByteArray("\r\n").repeated(10);
    expected += QByteArray("\x82\xa0\x82\xc1\x82\xbd\x82\xa9\x82\x9f\x81\x60\r\n");
    EXPECT_EQ(bytesof("data/setting/password.ini"), expected);
    // problems starts at -1 so the check shows that readpasswordini sets it, to 0 for a full file.
    int problems = -1;
    const PasswordEntries back = readpasswordini(&problems);
    EXPECT_EQ(problems, 0);
    EXPECT_TRUE(passwordentered(back, 1));
    EXPECT_TRUE(passwordentered(back, 12));
    EXPECT_TRUE(back.passentry[5].isEmpty());
}

TEST_F(PasswordIni, AnEntryWithABlankAroundItInTheFileMatchesNothing)
{
    writebytes("data/setting/password.ini",
        QByteArray("\r\n").repeated(7) + encodecp932(password(8) + u' ') + "\r\n" + encodecp932(u' ' + password(9))
            + "\r\n" + QByteArray("\r\n").repeated(3));
    const PasswordEntries entries = readpasswordini();
    EXPECT_EQ(entries.passentry[8], password(8) + u' ');
    EXPECT_FALSE(passwordentered(entries, 8));
    EXPECT_FALSE(passwordentered(entries, 9));
}

TEST_F(PasswordIni, MissingOrShortFileGivesEmptyEntries)
{
    int problems = 0;
    PasswordEntries none = readpasswordini(&problems);
    // problems is a set of flags tested with &; with no file at all the missing-file flag is set
    // and every entry is empty.
    EXPECT_TRUE(problems & RecordReader::missingFile);
    for (int k = 1; k <= passwordCount; ++k) EXPECT_TRUE(none.passentry[k].isEmpty());

    // A file holding only its first line is flagged short, yet that one entry is still read and
    // the rest stay empty.
    writebytes("data/setting/password.ini", encodecp932(password(1)) + "\r\n");
    PasswordEntries shortFile = readpasswordini(&problems);
    EXPECT_TRUE(problems & RecordReader::shortFile);
    EXPECT_TRUE(passwordentered(shortFile, 1));
    EXPECT_TRUE(shortFile.passentry[2].isEmpty());
}
