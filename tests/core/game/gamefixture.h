#pragma once
// A temporary data tree holding one mode in its empty state, a manual clock
// and helpers that play a game through the core and read the files back.
#include "core/common/codepage.h"
#include "core/common/modetable.h"
#include "core/game/finishgame.h"
#include "core/game/gameround.h"
#include "core/game/modesetup.h"
#include "core/game/recordsweeper.h"
#include "core/game/resetstate.h"
#include "core/platform/clock.h"
#include "core/platform/random.h"
#include "shared/rankedfolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace n7v::testing_game {

using namespace Qt::StringLiterals;

inline QString readtext(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return u"<missing>"_s;
    return decodecp932(file.readAll());
}

inline void writetext(const QString& path, const QString& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(encodecp932(text));
}

inline QByteArray readbytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writebytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Every file below a folder with its content, to compare a tree before and after.
inline QMap<QString, QString> snapshot(const QString& folder)
{
    QMap<QString, QString> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readtext(path));
    }
    return files;
}

// The paths whose content differs, or that exist on one side only.
inline QStringList changedfiles(const QMap<QString, QString>& before, const QMap<QString, QString>& after)
{
    QStringList changed;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (before.value(it.key(), u"<missing>"_s) != it.value()) changed << it.key();
    for (auto it = before.begin(); it != before.end(); ++it)
        if (!after.contains(it.key())) changed << it.key();
    changed.sort();
    return changed;
}

// One game as the engine would hand it over.
struct Play {
    qint64 hits = 57;
    qint64 miss = 43;
    qint64 milliseconds = 57000;  // by the millisecond clock
    qint64 timeOfDayShiftMs = 0;  // time of day moved against the millisecond clock
    QList<double> intervals;  // s(0) .. s(hits); all 1 s when empty
    QString romaline = u"nihonnekosakura"_s;
};

// Sixty keystrokes in six seconds: faster than every game of a ranked folder's set
// (tests/shared/rankedfolder.h), so it takes rank 1 and every copy moves down.
inline Play rankonegame()
{
    Play game;
    game.hits = 60;
    game.miss = 0;
    game.milliseconds = 6000;
    return game;
}

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir_.isValid());
        previous_ = QDir::currentPath();
        QDir::setCurrent(dir_.path());
        setappclock(&clock_);
        openmode(u"data/tango/"_s, 104);
    }
    void TearDown() override
    {
        setappclock(nullptr);
        QDir::setCurrent(previous_);
    }

    // The game window opening on a mode: records read, list prepared.
    void openmode(const QString& folder, int foldernumber)
    {
        if (!QFile::exists(folder + u"allkeiken.ini"_s)) {
            ASSERT_TRUE(resetrecordset(folder));
        }
        state_ = GameState{};
        state_.row = findmode(folder);
        state_.folder = folder;
        state_.foldernumber = foldernumber;
        loadrecords(state_);
        ASSERT_TRUE(setupmode(state_).ok);
    }

    // The Japanese-words mode holding `games` ranked games with their copies
    // (tests/shared/rankedfolder.h), opened on them.
    void openrankedset(qint64 games)
    {
        fixtures::RankedFolder set;
        set.games = games;
        set.write();
        RecordSweeper::instance().waitidle();  // the copies of the empty set it replaced are gone
        openmode(set.folder, set.foldernumber);
        ASSERT_EQ(state_.records.keiken.keikenkaisuu, games);
    }

    void startgame()
    {
        FixedRandom random({0.5});
        startround(state_, random);
        const QTime t = clock_.now().time();
        markstart(state_, double(clock_.milliseconds()), t.hour() * 3600 + t.minute() * 60 + t.second());
    }

    FinishResult play(const Play& p)
    {
        const FinishResult result = finishgame(state_, playedfigures(p));
        clock_.advance(5000);  // time passes before the next game
        return result;
    }

    // A game started and typed to its end, as the engine hands it over.
    GameFigures playedfigures(const Play& p)
    {
        startgame();
        clock_.advance(p.milliseconds);
        clock_.shifttimeofday(p.timeOfDayShiftMs);
        GameFigures figures;
        figures.hits = p.hits;
        figures.miss = p.miss;
        figures.shifthits = 2;
        figures.seimituhitkanbyou = p.intervals;
        if (figures.seimituhitkanbyou.isEmpty()) {
            figures.seimituhitkanbyou.fill(1.0, p.hits + 1);
            figures.seimituhitkanbyou[0] = 0;
        }
        figures.segettime = double(p.milliseconds) / 1000;
        figures.romaline = p.romaline;
        figures.romaoffset = 1;
        figures.kanacopy = state_.text.kanastream;
        figures.kanapos = 4;
        figures.displaystream = state_.text.displaystream;
        figures.segmentpos = 2;
        return figures;
    }

    QString file(const QString& name) const { return readtext(state_.folder + name); }

    QTemporaryDir dir_;
    QString previous_;
    ManualClock clock_{QDateTime(QDate(2026, 1, 15), QTime(21, 3, 0))};
    GameState state_;
};

}  // namespace n7v::testing_game
