/*
 * Checks that createmissingdatatree builds every mode folder, the settings files and the data
 * files, and that a second call adds nothing and rewrites nothing, while folders already holding
 * records, hand-edited files and anything else not a leftover are kept. It also checks that
 * leftovers of killed saves and starts are cleared, that a folder left half-built by a killed
 * start is completed, and that resetrecordset returns a mode to the same empty state. Every
 * comparison goes through filesbelow snapshots. Where a call empties rank folders,
 * RecordSweeper::waitidle runs before comparing, because the sweeper removes them in the
 * background.
 */
#include "core/common/codepage.h"
#include "core/common/datadir_fixture.h"
#include "core/common/modetable.h"
#include "core/common/settings.h"
#include "core/game/datatree.h"
#include "core/game/recordsweeper.h"
#include "core/game/resetstate.h"
#include "shared/resetfolder.h"

#include <QDirIterator>
#include <QMap>

using namespace n7v;

namespace {

// Maps each file below folder, searched recursively, to its bytes, keyed by the path after the
// folder, so "data/english/score.dat" becomes "score.dat". Folders are not entries, so an empty
// folder never shows in a comparison.
QMap<QString, QByteArray> filesbelow(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Adding the slash lets mid() strip exactly the prefix whether or not the caller ended the
    // folder with one.
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    // Hidden files are listed too, so a leftover whose name starts with a dot would still fail a
    // comparison.
    QDirIterator it(prefix, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files.insert(path.mid(prefix.size()), f.readAll());
    }
    return files;
}

class DataTree : public n7v::testing::InTemporaryDirectory { };

}  // namespace

TEST_F(DataTree, AFreshStartBuildsTheWholeTreeAndASecondChangesNothing)
{
    const DataTreeReport first = createmissingdatatree();
    ASSERT_TRUE(first.ok()) << first.problems.join("; ").toStdString();
    for (const mode& m : modetable()) {
        const QMap<QString, QByteArray> files = filesbelow(m.folder);
        // The names are compared on their own first, so a mismatch prints which files differ; the
        // byte comparison under EXPECT_TRUE prints only the folder.
        EXPECT_EQ(files.keys(), fixtures::expectedresetfolder().keys()) << m.folder.toStdString();
        EXPECT_TRUE(files == fixtures::expectedresetfolder()) << m.folder.toStdString();
    }
    EXPECT_EQ(QDir("data").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 22);  // 20 modes, setting, data
    EXPECT_EQ(QDir("data/setting").entryList(QDir::Files).size(), 10);

    // The snapshot makes a second run prove it leaves the tree alone: it must report nothing
    // created and leave every byte the same.
    const QMap<QString, QByteArray> before = filesbelow("data");
    const DataTreeReport second = createmissingdatatree();
    EXPECT_TRUE(second.ok());
    EXPECT_TRUE(second.created.isEmpty()) << second.created.join("; ").toStdString();
    EXPECT_EQ(filesbelow("data"), before);
}

TEST_F(DataTree, ItsDataFilesAreAPictureATuneAndTheWordFileTheSettingsName)
{
    ASSERT_TRUE(createmissingdatatree().ok());
    EXPECT_TRUE(bytesof(dataFilePath::titlePicture).startsWith("GIF8"));
    EXPECT_TRUE(bytesof(dataFilePath::endingTune).startsWith("MThd"));
    EXPECT_EQ(readjisakusetting().jisakuword, sampleWordFilePath);
    const QByteArray words = bytesof(sampleWordFilePath);
    bool valid = false;
    const QString text = decodecp932(words, &valid);
    EXPECT_TRUE(valid);
    EXPECT_TRUE(text.startsWith(u"日本\r\nに/ほん\r\n"));
    EXPECT_TRUE(text.endsWith(u"\r\n\r\n"));  // the empty display line that ends the list
    EXPECT_EQ(text.count(u'\n'), text.count(u"\r\n"));
}

TEST_F(DataTree, ExistingFilesAreNeverRewrittenMissingOnesAreAdded)
{
    ASSERT_TRUE(createmissingdatatree().ok());
    // One settings file is edited and another removed, so the second run must recreate keyview
    // alone and leave the edit as it is.
    writebytes(settingsPath::timesetting, "7\r\n");
    QFile::remove(settingsPath::keyview);
    writebytes("data/tango/allkeiken.ini", "9\r\n");  // a hand-edited record survives
    const DataTreeReport report = createmissingdatatree();
    EXPECT_EQ(report.created, QStringList{settingsPath::keyview});
    EXPECT_EQ(bytesof(settingsPath::timesetting), "7\r\n");
    EXPECT_EQ(bytesof("data/tango/allkeiken.ini"), "9\r\n");
}

TEST_F(DataTree, AModeFolderWithSomeRecordsIsNotFilledWithAnEmptyState)
{
    // A single record file is enough for the folder to count as holding records: no empty-state
    // file is added beside it, yet the rank subfolder is still made.
    writebytes("data/english/score.dat", "120\r\n");
    ASSERT_TRUE(createmissingdatatree().ok());
    EXPECT_EQ(filesbelow("data/english"), (QMap<QString, QByteArray>{{"score.dat", "120\r\n"}}));
    EXPECT_TRUE(QFileInfo("data/english/dakenkeyrank").isDir());
}

// What a start of an earlier version, killed while it wrote a mode folder, could
// leave: record files missing or cut short of their empty state. The next start
// completes such a folder; one holding anything else keeps its records.
TEST_F(DataTree, AModeFolderLeftByAKilledStartIsCompletedOneWithRecordsIsNot)
{
    // The completed flag chooses what the folder must hold afterwards: the whole empty state, or
    // exactly what was left.
    const struct {
        const char* name;
        QMap<QString, QByteArray> left;
        bool completed;
    } cases[] = {
        {"an empty folder", {}, true},
        {"totals cut short", {{"allkeiken.ini", "0\r\n0\r\n"}, {"score.dat", "0\r\n"}}, true},
        {"an empty totals file", {{"allkeiken.ini", ""}}, true},
        {"every file but the rank copies",
            [] {
                QMap<QString, QByteArray> files = fixtures::expectedresetfolder();
                // Leaving out just one rank copy still counts as a start cut short.
                files.remove("dakenkeyrank/dakenkey 1.dat");
                return files;
            }(),
            true},
        {"a game's totals", {{"allkeiken.ini", "1\r\n"}}, false},
        // The sizes alone say a whole folder is no start cut short; a short file still has the others read.
        {"every file whole, the totals edited to their own length",
            [] {
                QMap<QString, QByteArray> files = fixtures::expectedresetfolder();
                // This totals file has the length of its empty state but starts at 1, so the sizes
                // alone match a whole folder and the edited contents must be kept.
                files["allkeiken.ini"] = "1\r\n0\r\n0\r\n0\r\n0\r\n";
                return files;
            }(),
            false},
        {"the totals edited to their own length beside a file cut short",
            {{"allkeiken.ini", "1\r\n0\r\n0\r\n0\r\n0\r\n"}, {"score.dat", ""}}, false},
        {"an unfinished save", {{"allkeiken.ini", "0\r\n"}, {"records.journal", "n7v"}}, false},
    };
    for (const auto& c : cases) {
        // Each case starts from a tree holding only data/english, so the other modes are built
        // fresh on every pass.
        QDir("data").removeRecursively();
        QDir().mkpath("data/english");
        for (auto it = c.left.cbegin(); it != c.left.cend(); ++it) writebytes("data/english/" + it.key(), it.value());
        EXPECT_TRUE(createmissingdatatree().ok()) << c.name;
        RecordSweeper::instance().waitidle();  // the rank folders the completion emptied are removed behind it
        QMap<QString, QByteArray> expected = c.left;
        if (c.completed) expected = fixtures::expectedresetfolder();
        EXPECT_EQ(filesbelow("data/english"), expected) << c.name;
    }
}

TEST_F(DataTree, TemporariesOfKilledSavesAndStartsAreRemovedAtTheNextStart)
{
    ASSERT_TRUE(createmissingdatatree().ok());
    // The ".saving" and random-suffix files and the ".building" folder are leftovers that must
    // vanish.
    const QStringList left = {"data/setting/haikei.ini.saving", "data/setting/haikei.ini.jEUWGa",
        "data/data/title.gif.saving", "data/tango.building/allkeiken.ini"};
    // A ".backup" file and an unknown name in the same folder must keep their single byte.
    const QStringList kept = {"data/setting/haikei.ini.backup", "data/setting/notes.txt"};
    for (const QString& path : left + kept) writebytes(path, "x");
    ASSERT_TRUE(createmissingdatatree().ok());
    for (const QString& path : left) EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    EXPECT_FALSE(QFileInfo::exists("data/tango.building"));
    for (const QString& path : kept) EXPECT_EQ(bytesof(path), "x") << path.toStdString();
}

// A link to nothing where a start builds a missing mode folder, left there between two
// runs: the link is unlinked and the mode built whole.
TEST_F(DataTree, ADanglingLinkWhereAModeFolderIsBuiltGivesWayToTheWholeFolder)
{
    ASSERT_TRUE(QDir().mkpath("data"));
    // The link points at "gone", a target that does not exist, so following it would reach
    // nothing.
    ASSERT_TRUE(QFile::link("gone", "data/tango.building"));
    const DataTreeReport report = createmissingdatatree();
    EXPECT_TRUE(report.ok()) << report.summary().toStdString();
    EXPECT_TRUE(filesbelow("data/tango") == fixtures::expectedresetfolder());
    // The tree must not be a symbolic link, which shows the link was replaced and not followed.
    EXPECT_FALSE(QFileInfo("data/tango.building").isSymLink());
}

TEST_F(DataTree, AFolderThatCannotBeMadeIsReportedNotFatal)
{
    // A plain file named data blocks every folder below it; the call must return its problems
    // instead of aborting.
    writebytes("data", "a file where the folder should be");
    const DataTreeReport report = createmissingdatatree();
    EXPECT_FALSE(report.ok());
    EXPECT_FALSE(report.problems.isEmpty());
}

TEST_F(DataTree, ResettingAModeLeavesExactlyTheEmptyState)
{
    ASSERT_TRUE(createmissingdatatree().ok());
    // Nonzero totals, a filled rank copy and one holding text that is not a number all have to
    // give way to the empty state.
    writebytes("data/kigou/allkeiken.ini", "2\r\n10\r\n0\r\n5\r\n0\r\n");
    writebytes("data/kigou/seimituhitkanbyourank/seimituhitkanbyou 2.dat", "0\r\n.5\r\n");
    writebytes("data/kigou/dakenkeyrank/dakenkey 12.dat", "abc\r\n");
    QString error;
    ASSERT_TRUE(resetrecordset("data/kigou/", &error)) << error.toStdString();
    RecordSweeper::instance().waitidle();  // the copies deleted go on being removed behind the reset
    EXPECT_EQ(filesbelow("data/kigou"), fixtures::expectedresetfolder());

    // With the folder gone altogether, the reset must build the whole empty state from nothing.
    QDir("data/alphabet").removeRecursively();
    ASSERT_TRUE(resetrecordset("data/alphabet/", &error));
    EXPECT_EQ(filesbelow("data/alphabet"), fixtures::expectedresetfolder());
}
