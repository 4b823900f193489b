// Links and other entries where a mode's records belong, put there between two
// runs: no start, save or deletion reaches through one to what it points at (a
// folder of the player's files outside data/), and a change that would meet one
// part of the way is refused before its commit point, with its message, the
// records as they were. A journal, tail or queued change left by a kill is
// carried out under the same checks: one that would meet a link is refused
// whole, where the start and the mode opened find it, and stays.
#include "gamefixture.h"

#include "core/common/fileops.h"
#include "core/game/datatree.h"
#include "core/game/recordset.h"
#include "core/game/recordsweeper.h"
#include "core/game/recordtransaction.h"
#include "shared/journaltext.h"

#include <functional>

namespace n7v::testing_game {
namespace {

const QString tango = u"data/tango/"_s;
const QString outside = u"outside/"_s;  // the player's own files, beside data/
constexpr qint64 games = 30;

void link(const QString& target, const QString& name)
{
    ASSERT_TRUE(QFile::link(QDir(target).absolutePath(), name)) << name.toStdString();
}

void replacebylink(const QString& entry, const QString& target)
{
    QFileInfo(entry).isDir() ? QDir(entry).removeRecursively() : QFile::remove(entry);
    link(target, entry);
}

// Leftover: a start, then the mode opened (its window reads the records).
enum class Action { start, save, deletion, leftover };

// The temporaries and journals of a change, left or not.
QStringList changesleft() { return QDir(tango).entryList({u"records.*"_s, u"*.writing"_s, u"*.next"_s}); }

// What a change cut short left: its entries, and the temporary they place.
struct LeftChange {
    QByteArray entries;
    QString temporary;
};

const LeftChange shiftOfThirty{"shift\tdakenkeyrank/dakenkey\t1\t30\tdakenkeyrank%20dakenkey%201.dat.writing\t"
        + QByteArray("\r\n").toBase64() + '\n',
    u"dakenkeyrank dakenkey 1.dat.writing"_s};
const LeftChange rewriteOfACopy{"rewrite\tdakenkeyrank%20dakenkey%2031.dat.writing\tdakenkeyrank/dakenkey%2031.dat\n",
    u"dakenkeyrank dakenkey 31.dat.writing"_s};

// A renumbering as the formats before write it: no stand-in.
LeftChange withoutstandin(LeftChange change)
{
    change.entries = change.entries.left(change.entries.lastIndexOf('\t')) + '\n';
    return change;
}

// A change cut short as the rank folder of the typed keys was replaced by a link to
// a folder of the player's copies: `file` (a journal, a tail or a queued change)
// holding the change, and the temporary it places.
std::function<void()> leftthroughlink(const char* file, const LeftChange& change, int format = 4)
{
    return [=] {
        replacebylink(tango + u"dakenkeyrank"_s, outside + u"deeper"_s);
        writetext(tango + change.temporary, u"new"_s);
        writebytes(tango + QLatin1String(file), fixtures::journaltext(change.entries, 1, format));
    };
}

struct Hostile {
    const char* name;
    std::function<void()> plant;
    Action action;
    const char* message;  // in the refusal; nullptr when the action goes ahead
};

void PrintTo(const Hostile& hostile, std::ostream* os) { *os << hostile.name; }

const Hostile hostiles[] = {
    // Left by a first start cut short, as far as a start can tell.
    {"BuildingFolderLinkedOutside", [] { link(outside, u"data/scores.building"_s); }, Action::start, nullptr},
    {"HalfBuiltModeFolderLinkedOutside",
        [] {
            QDir(tango).removeRecursively();
            link(outside, u"data/tango.building"_s);
        },
        Action::start, nullptr},
    // A rank folder, or a file of the set, that is a link or a folder.
    {"RankFolderLinkedOutsideOnADeletion", [] { replacebylink(tango + u"dakenkeyrank"_s, outside); }, Action::deletion,
        "リンクです"},
    {"RankFolderLinkedOutsideOnASave", [] { replacebylink(tango + u"seimituhitkanbyourank"_s, outside); }, Action::save,
        "リンクです"},
    {"RankFolderLinkedToTheOtherOnASave",
        [] { replacebylink(tango + u"dakenkeyrank"_s, tango + u"seimituhitkanbyourank"_s); }, Action::save,
        "リンクです"},
    {"HistoryLinkedOutside", [] { replacebylink(tango + u"allrireki.dat"_s, outside + u"mine.txt"_s); }, Action::save,
        "リンクです"},
    {"RankingFileLinkedOutsideToACopy",
        [] {
            QFile::remove(outside + u"mine.txt"_s);
            QFile::copy(tango + u"score.dat"_s, outside + u"mine.txt"_s);
            replacebylink(tango + u"score.dat"_s, outside + u"mine.txt"_s);
        },
        Action::save, "リンクです"},
    {"CopyToMoveIsAFolder",
        [] {
            QFile::remove(dakenkeycopy(tango, 3));
            QDir().mkdir(dakenkeycopy(tango, 3));
        },
        Action::save, "フォルダです"},
    {"CopyAfterTheLastIsALink", [] { replacebylink(dakenkeycopy(tango, games + 1), outside + u"mine.txt"_s); },
        Action::save, "リンクです"},
    // A temporary's name taken by a link: the temporary is written afresh, not through it.
    {"TemporaryLinkedOutside",
        [] { ASSERT_TRUE(QFile::link(QDir(outside).absoluteFilePath(u"mine.txt"_s), tango + u"temp.dat.writing"_s)); },
        Action::save, nullptr},
    {"TemporaryLinkedToNothingOutside",
        [] { ASSERT_TRUE(QFile::link(QDir(outside).absoluteFilePath(u"new.txt"_s), tango + u"score.dat.writing"_s)); },
        Action::save, nullptr},
    {"TemporaryLinkedToAFolderOutside", [] { link(outside, tango + u"score.dat.writing"_s); }, Action::save, nullptr},
    // The mode folder itself lies where the player put it: its records are written there.
    {"ModeFolderLinkedToARealFolder",
        [] {
            ASSERT_TRUE(QDir().mkpath(u"elsewhere"_s));
            ASSERT_TRUE(QDir().rename(tango, u"elsewhere/tango"_s));
            link(u"elsewhere/tango"_s, tango.chopped(1));
        },
        Action::save, nullptr},
    // What a kill left, to carry out through a link.
    {"JournalRenumberingThroughALink", leftthroughlink("records.journal", shiftOfThirty), Action::leftover,
        "リンクです"},
    {"JournalOfTheFormatBeforeRenumberingThroughALink",
        leftthroughlink("records.journal", withoutstandin(shiftOfThirty), 3), Action::leftover, "リンクです"},
    {"JournalWithoutAChecksumRenumberingThroughALink",
        leftthroughlink("records.journal", withoutstandin(shiftOfThirty), 2), Action::leftover, "リンクです"},
    {"JournalRewritingThroughALink", leftthroughlink("records.journal", rewriteOfACopy), Action::leftover,
        "リンクです"},
    {"TailRenumberingThroughALink", leftthroughlink("records.tail", shiftOfThirty), Action::leftover, "リンクです"},
    {"TailRewritingThroughALink", leftthroughlink("records.tail", rewriteOfACopy), Action::leftover, "リンクです"},
    {"QueuedChangeRenumberingThroughALink", leftthroughlink("records.queued", shiftOfThirty), Action::leftover,
        "リンクです"},
    {"JournalWhoseTemporaryIsALink",
        [] {
            ASSERT_TRUE(QFile::link(QDir(outside).absoluteFilePath(u"mine.txt"_s), tango + u"score.dat.writing"_s));
            writebytes(
                tango + u"records.journal"_s, fixtures::journaltext("rewrite\tscore.dat.writing\tscore.dat\n", 1));
        },
        Action::leftover, "リンクです"},
};

class RecordLinks : public GameFixture, public ::testing::WithParamInterface<Hostile> {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ASSERT_TRUE(createmissingdatatree().ok());
        openrankedset(games);
        ASSERT_TRUE(QDir().mkpath(outside + u"deeper"_s));
        writetext(outside + u"mine.txt"_s, u"mine"_s);
        writetext(outside + u"deeper/dakenkey 1.dat"_s, u"mine too"_s);
    }

    // The message of a refused change; empty when it went ahead.
    QString act(Action action)
    {
        switch (action) {
        case Action::start: {
            const DataTreeReport report = createmissingdatatree();
            RecordSweeper::instance().sweepleftovers({QDir(tango).absolutePath() + u'/'});
            RecordSweeper::instance().waitidle();
            return report.summary();
        }
        case Action::save: {
            const FinishResult saved = play(rankonegame());
            return saved.outcome == FinishResult::saved ? QString() : saved.message;
        }
        case Action::deletion: {
            QString error;
            return resetrecordset(tango, &error) ? QString() : error;
        }
        case Action::leftover: {
            act(Action::start);
            openmode(tango, 104);
            return state_.recordsmessage;
        }
        }
        return QString();
    }
};

TEST_P(RecordLinks, NothingOutsideIsTouchedAndARefusedChangeChangesNothing)
{
    const Hostile& hostile = GetParam();
    hostile.plant();
    const auto records = snapshot(tango);
    const auto mine = snapshot(outside);
    ASSERT_GE(mine.size(), 2);
    const QStringList left = changesleft();

    const QString message = act(hostile.action);
    RecordSweeper::instance().waitidle();

    EXPECT_EQ(snapshot(outside), mine);
    EXPECT_FALSE(QFileInfo::exists(outside + u"new.txt"_s));
    if (!hostile.message) {
        EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        const RecordSet set = readrecordset(tango, 104);
        EXPECT_FALSE(set.damaged) << set.message.toStdString();
        EXPECT_TRUE(QDir(u"data"_s).entryList({u"*.building"_s}, QDir::AllEntries | QDir::System).isEmpty());
        return;
    }
    EXPECT_TRUE(message.contains(QString::fromUtf8(hostile.message))) << message.toStdString();
    EXPECT_EQ(snapshot(tango), records);
    EXPECT_EQ(changesleft(), left);
}

INSTANTIATE_TEST_SUITE_P(Entries, RecordLinks, ::testing::ValuesIn(hostiles),
    [](const ::testing::TestParamInfo<Hostile>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace n7v::testing_game
