#pragma once
// Runs the built program as a player starts it, in a play folder, steered by the
// play driver loaded into it (tests/app/playdriver.cpp), and says how it ended.
//
//   const ProgramRun run = rundriven(QStringLiteral(N7V_PROGRAM), {}, {{u"N7V_DRIVE"_s, u"ranking"_s}});
//   EXPECT_TRUE(run.ended) << run.errors.toStdString();
#include "core/common/datadir_fixture.h"
#include "core/game/datatree.h"

#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

namespace n7v::testing {

// What a run of the program steered by the play driver left.
struct ProgramRun {
    bool ended = false;  // by itself with status 0
    QStringList reported;  // the driver's lines (and, under the full-disk script, its own)
    QString errors;  // the end of the standard error
};

// Guards against a hang only: a run takes a few seconds.
constexpr int runLimitMs = 120'000;

// Starts `command` (the program, or a script that starts it) in the play folder,
// with the driver loaded into the program and the variables it is steered by.
inline ProgramRun rundriven(const QString& command, const QStringList& arguments, const QMap<QString, QString>& drive)
{
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(N7V_PLAYDRIVER));
    for (auto it = drive.cbegin(); it != drive.cend(); ++it) environment.insert(it.key(), it.value());
    // A sanitized build loads its runtime with the driver rather than first.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
    program.setProcessEnvironment(environment);
    program.start(command, arguments);
    ProgramRun run;
    const bool finished = program.waitForStarted() && program.waitForFinished(runLimitMs);
    if (!finished) program.kill(), program.waitForFinished();
    run.ended = finished && program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0;
    run.reported = QString::fromUtf8(program.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    run.errors = QStringLiteral("exit status %1: ").arg(program.exitCode())
        + QString::fromUtf8(program.readAllStandardError()).right(2000);
    return run;
}

// A play folder holding a fresh data tree, the current directory of the test and of the program.
class PlayFolder : public InTemporaryDirectory {
protected:
    void SetUp() override
    {
        InTemporaryDirectory::SetUp();
        ASSERT_TRUE(createmissingdatatree().ok());
    }
};

}  // namespace n7v::testing
