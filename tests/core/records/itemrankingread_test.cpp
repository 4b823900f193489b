// The per-item rankings read from a mode folder without holding its rows: the
// same lists, the same damage and the same status check as a whole read of the
// records, for records as saved and edited by hand.
#include "core/common/datadir_fixture.h"
#include "core/records/itemranking.h"
#include "shared/rankedfolder.h"

#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

#include <cmath>

using namespace n7v;

namespace {

const QString folder = fixtures::RankedFolder().folder;
const int foldernumber = fixtures::RankedFolder().foldernumber;
// Past the rows the status number guards, and long enough to be read side by side.
constexpr qint64 games = 4200;

// Values that differ from row to row, so that a value put in the wrong place shows.
SeisekiRow variedrow(qint64 rank)
{
    SeisekiRow row;
    row.segettime = double(40 + rank % 17) / 4;
    row.score = 20 + rank % 7;
    row.level = QStringLiteral(u"Ｌ") + QString::number(rank % 5);
    row.miss = rank % 3;
    row.now = value(QDateTime(QDate(2026, 1, 1), QTime(12, 0)).addSecs(rank));
    row.seigoritu = QStringLiteral("95.00%");
    row.hiraganahit = 30;
    row.hitkanbyoutop = double(rank % 13) / 64;
    row.hitkanbyoubottom = double(rank % 11) / 32;
    return row;
}

void writevariedrecords()
{
    fixtures::RankedFolder mode;
    mode.games = games;
    mode.withCopies = false;
    mode.rowof = variedrow;
    mode.write();
}

// Replaces line `line` (from 0) of a record file, or cuts the file there when `text` is null.
void replaceline(const QString& name, qsizetype line, const char* text)
{
    QFile file(folder + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    if (text)
        lines[line] = QByteArray(text) + '\r';
    else
        lines.resize(line);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(lines.join('\n') + (text ? "" : "\n"));
}

struct EditCase {
    const char* name;
    void (*edit)();
    qint64 rowLimit;
    bool damaged;
    bool fuseiflag;
};

class ItemRankingRead : public n7v::testing::InTemporaryDirectory, public ::testing::WithParamInterface<EditCase> { };

// Equal values in equal places, a value that is not a number matching one that is not either.
void expectsamelist(const QList<double>& streamed, const QList<double>& whole, const char* item)
{
    ASSERT_EQ(streamed.size(), whole.size()) << item;
    for (qsizetype i = 0; i < whole.size(); ++i) {
        if (std::isnan(whole[i]))
            EXPECT_TRUE(std::isnan(streamed[i])) << item << " row " << i;
        else
            EXPECT_EQ(streamed[i], whole[i]) << item << " row " << i;
    }
}

TEST_P(ItemRankingRead, GivesWhatTheWholeRecordsGive)
{
    const EditCase& c = GetParam();
    writevariedrecords();
    c.edit();
    const RecordSet set = readrecordset(folder, foldernumber, c.rowLimit);
    const ItemRanking whole(set.records.rows);
    const ItemRanking streamed = ItemRanking::read(folder, foldernumber, c.rowLimit);
    EXPECT_EQ(set.damaged, c.damaged);
    EXPECT_EQ(set.fuseiflag, c.fuseiflag);
    EXPECT_EQ(streamed.message(), set.message);
    EXPECT_EQ(streamed.fuseiflag(), set.fuseiflag);
    EXPECT_EQ(streamed.rows(), std::min(set.records.rows.size(), c.rowLimit));
    expectsamelist(streamed.averages(), whole.averages(), "mean");
    expectsamelist(streamed.tops(), whole.tops(), "best");
    expectsamelist(streamed.bottoms(), whole.bottoms(), "worst");
}

INSTANTIATE_TEST_SUITE_P(Records, ItemRankingRead,
    ::testing::Values(EditCase{"AsSaved", [] {}, 99999, false, false},
        EditCase{"FewerRowsWantedThanSaved", [] {}, 150, false, false},
        EditCase{"AGuardedValueChanged", [] { replaceline(QStringLiteral("allsegettime.dat"), 40, "9.5"); }, 99999,
            false, true},
        EditCase{"AValuePastTheGuardedRowsChanged",
            [] { replaceline(QStringLiteral("allhitkanbyoutop.dat"), 3000, "5"); }, 99999, false, false},
        EditCase{
            "AGameOfNoKeystrokes", [] { replaceline(QStringLiteral("score.dat"), 2000, "0"); }, 99999, false, false},
        EditCase{"TextWhereANumberBelongs",
            [] { replaceline(QStringLiteral("allhitkanbyoubottom.dat"), 3500, "\"abc\""); }, 99999, true, false},
        EditCase{"AFileCutShort", [] { replaceline(QStringLiteral("score.dat"), 3000, nullptr); }, 99999, true, false},
        EditCase{"AFileMissing", [] { QFile::remove(folder + QStringLiteral("allmiss.dat")); }, 99999, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
