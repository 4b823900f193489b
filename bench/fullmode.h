#pragma once
// A mode folder holding 99,999 ranked games with their history, for the
// benchmarks of the windows and the record set that open such a mode.
#include "core/common/resetstate.h"
#include "core/game/checknumber.h"
#include "core/game/recordset.h"
#include "core/game/recordtransaction.h"
#include "core/platform/clock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace n7v::benchdata {

using namespace Qt::StringLiterals;

constexpr qint64 rankedGames = 99999;

// A mode folder with `games` games (default `rankedGames`) of 300 kana in 60 to
// 70 s, with their per-rank copies when asked for.
struct FullMode {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    QString folder = u"data/tango/"_s;

    explicit FullMode(bool withRankCopies = false, qint64 games = rankedGames)
    {
        cachelocaltimezone();
        QDir::setCurrent(dir.path());
        resetrecordset(folder);
        ModeRecords records;
        records.keiken = {games, games * 500, 0, games * 60, 0};
        for (qint64 i = 0; i < games; ++i) {
            SeisekiRow row;
            row.segettime = 60 + i * 0.0001;
            row.score = 500;
            row.level = u" 25.  初段"_s;
            row.miss = 3;
            row.now = value(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
            row.seigoritu = u"99.40%"_s;
            row.hiraganahit = 300;
            row.hitkanbyoutop = 0.101;
            row.hitkanbyoubottom = 0.152;
            records.rows.append(row);
        }
        RecordTransaction change(folder);
        stagerankingfiles(change, folder, records.rows);
        stagekeiken(change, folder, records, 104);
        QByteArray history = "\r\n";
        for (qint64 i = 1; i <= games; ++i) {
            RirekiRow row{i, 60, u" 25.  初段"_s, 0.101, 0.152, 500, 3, 300,
                value(QDateTime(QDate(2026, 1, 1), QTime(12, 0))), i, {}};
            row.rirekinumber = rirekinumberof(row, 104);
            history += rirekibytes(row);
        }
        change.rewrite(folder + u"allrireki.dat"_s, history);
        change.commit();
        for (qint64 rank = 1; withRankCopies && rank <= games + 1; ++rank) {
            writefile(seimituhitkanbyoucopy(folder, rank), "0\r\n0.2\r\n\"123\"\r\n");
            writefile(dakenkeycopy(folder, rank), "a\r\n\r\n\r\n");
        }
    }
    static void writefile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(bytes);
    }
    ~FullMode() { QDir::setCurrent(previous); }
};

}  // namespace n7v::benchdata
