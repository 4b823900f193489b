/*
 * A plain struct whose fields default to one finished game, so a test changes only the figures it
 * cares about and then calls write with a folder path. write makes the folder, then fills each
 * file through its own RecordWriter, one value per line, and commits it. The ranking files each
 * get keikenkaisuu rows built from the row number, and seimituhitkanbyou.dat takes its values from
 * allintervals.
 */
#pragma once
// Writes the files the result screen reads into a mode folder, in the layouts
// the end of a game writes them, so tests can open the screen on chosen figures.
#include "core/common/recordfile.h"

#include <QDateTime>
#include <QDir>
#include <QList>
#include <QString>

namespace n7v::fixtures {

struct ResultFolder {
    // allkeiken.ini
    qint64 keikenkaisuu = 3, keikenhit = 1200, esckaisuu = 2, keikensec = 3909, keikenros = 61;
    // temp.dat
    double segettime = 15;
    qint64 rank = 1, score = 30, hiraganahit = 20, miss = 3;
    QString level = QStringLiteral(u"Ｃ級");
    QString seigoritu = QStringLiteral("90.91%");
    double hitkanbyoutop = .3, hitkanbyoubottom = .5;
    // s(0..score); empty: score intervals of segettime / score each
    QList<double> intervals;
    QString keys = QStringLiteral("konnnitiha"), kana = QStringLiteral(u"こんにちは"),
            display = QStringLiteral(u"今日は");
    // Ranking rows written: keikenkaisuu of them (rank r takes r + 10 seconds).
    QDateTime now = QDateTime(QDate(2026, 1, 15), QTime(21, 3, 44));

    // Returns intervals as set, or else score + 1 entries: 0 first, then segettime / score in each
    // other slot. With the defaults, score 30 and segettime 15 give 0 followed by thirty values of
    // 0.5. A score of 0 gives the single entry 0.
    QList<double> allintervals() const
    {
        if (!intervals.isEmpty()) return intervals;
        QList<double> s(score + 1, score > 0 ? segettime / score : 0);
        s[0] = 0;
        return s;
    }

    void write(const QString& folder) const
    {
        QDir().mkpath(folder);
        // Each file's lines are all written by the given lambda before commit is called on it.
        auto file = [&](const char* name, auto&& lines) {
            RecordWriter out(folder + QString::fromLatin1(name));
            lines(out);
            out.commit();
        };
        file("allkeiken.ini", [&](RecordWriter& out) {
            for (qint64 v : {keikenkaisuu, keikenhit, esckaisuu, keikensec, keikenros}) out.writeline({v});
        });
        file("temp.dat", [&](RecordWriter& out) {
            out.writeline({segettime});
            out.writeline({rank});
            out.writeline({score});
            out.writeline({level});
            out.writeline({hiraganahit});
            out.writeline({seigoritu});
            out.writeline({miss});
            out.writeline({hitkanbyoutop});
            out.writeline({hitkanbyoubottom});
        });
        auto rows = [&](const char* name, auto&& cell) {
            file(name, [&](RecordWriter& out) {
                // r is the 1-based row number. With keikenkaisuu 0 no rows are written, and one
                // empty line is written in their place.
                for (qint64 r = 1; r <= keikenkaisuu; ++r) out.writeline({cell(r)});
                if (keikenkaisuu == 0) out.writeline({});
            });
        };
        // Each cell is worked out from r so that the rows differ: with the default three games,
        // the times are 11, 12, 13 and the scores 39, 38, 37.
        rows("allsegettime.dat", [](qint64 r) { return value(10.0 + r); });
        rows("score.dat", [](qint64 r) { return value(40 - r); });
        rows("alllevel.dat", [](qint64 r) { return value(QStringLiteral(u"Ｌ") + QString::number(r)); });
        rows("allmiss.dat", [](qint64 r) { return value(r); });
        rows("allseigoritu.dat", [](qint64 r) { return value(QString::number(100 - r) + QStringLiteral(".00%")); });
        // Each row's date is now plus r days, so rank 1 falls one day after now.
        rows("allnow.dat", [&](qint64 r) { return value(now.addDays(r)); });
        rows("allhiraganahit.dat", [](qint64) { return value(30); });
        rows("allhitkanbyoutop.dat", [](qint64) { return value(.25); });
        rows("allhitkanbyoubottom.dat", [](qint64) { return value(.5); });
        file("seimituhitkanbyou.dat", [&](RecordWriter& out) {
            for (double s : allintervals()) out.writeline({s});
            // A fixed string line follows the interval lines.
            out.writeline({QStringLiteral("123456")});
        });
        file("dakenkey.dat", [&](RecordWriter& out) {
            // This file is written with printline, while every other file here uses writeline.
            out.printline({keys});
            out.printline({kana});
            out.printline({display});
        });
        file("statusnumber.dat", [&](RecordWriter& out) {  // check numbers the screen does not verify
            out.writeline({QStringLiteral("1234567")});
            out.writeline({QStringLiteral("7654321")});
        });
    }
};

}  // namespace n7v::fixtures
