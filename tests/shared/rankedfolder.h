#pragma once
// A mode folder holding `games` ranked games with their per-rank copies, written
// with the record set's own writers and check numbers, as the end of a game
// leaves it. Rank r took (20 + r) / 2 seconds for 20 + r keystrokes of 30 kana,
// so the ranking is in order; every interval is half a second.
#include "core/game/checknumber.h"
#include "core/game/recordset.h"
#include "core/game/recordtransaction.h"
#include "core/game/resetstate.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace n7v::fixtures {

struct RankedFolder {
    QString folder = QStringLiteral("data/tango/");
    int foldernumber = 104;
    qint64 games = 45;
    bool withCopies = true;  // the per-rank copies of every rank
    SeisekiRow (*rowof)(qint64 rank) = row;  // the ranking row of each rank

    static SeisekiRow row(qint64 rank)
    {
        SeisekiRow row;
        row.segettime = double(20 + rank) / 2;
        row.score = 20 + rank;
        row.level = QStringLiteral(u"Ｌ") + QString::number(rank);
        row.miss = rank % 3;
        row.now = value(QDateTime(QDate(2026, 1, 1), QTime(12, 0)).addDays(rank));
        row.seigoritu = QStringLiteral("95.00%");
        row.hiraganahit = 30;
        row.hitkanbyoutop = .25;
        row.hitkanbyoubottom = .5;
        return row;
    }
    static QList<double> intervals(qint64 rank)
    {
        QList<double> s(row(rank).score + 1, .5);
        s[0] = 0;
        return s;
    }
    static QStringList dakenkeylines(qint64 rank)
    {
        return {QStringLiteral("keys%1").arg(rank), QStringLiteral(u"かな%1").arg(rank),
            QStringLiteral(u"漢字%1").arg(rank)};
    }

    void write() const
    {
        resetrecordset(folder);
        ModeRecords records;
        records.keiken = {games, games * 40, 2, 3725, 61};
        for (qint64 r = 1; r <= games; ++r) records.rows.append(rowof(r));
        RecordTransaction change(folder);
        stagerankingfiles(change, folder, records.rows);
        stagekeiken(change, folder, records, foldernumber);
        for (qint64 r = 1; withCopies && r <= games; ++r) writecopies(change, r);
        change.rewrite(seimituhitkanbyoucopy(folder, games + 1), emptylinebytes());
        change.rewrite(dakenkeycopy(folder, games + 1), emptylinebytes());
        change.commit();
    }

    void writecopies(RecordTransaction& change, qint64 r) const
    {
        change.rewrite(
            seimituhitkanbyoucopy(folder, r), intervalbytes(intervals(r), seimitunumberof(intervals(r), foldernumber)));
        change.rewrite(dakenkeycopy(folder, r), dakenkeybytes(dakenkeylines(r)));
    }
};

// Rewrites a file with one character replaced.
inline void changecharacter(const QString& path, qsizetype at, char replacement)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite)) return;
    QByteArray bytes = file.readAll();
    bytes[at] = replacement;
    file.seek(0);
    file.write(bytes);
}

}  // namespace n7v::fixtures
