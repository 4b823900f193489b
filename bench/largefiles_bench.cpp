// Reading a record or settings file far larger than the game ever writes, with no
// line end in it: a sparse file of zero bytes (it takes no room on the disk) where
// the ranking's score.dat, the totals' allkeiken.ini or the settings' romakana.ini
// stands, read as the ranking window and the settings windows read them.
//
// Each read runs in a child process of its own, so that its memory is its own and a
// read that never ends, or runs out of memory, ends only the child. The time is the
// read's wall time in the child; "cpu_s" is its CPU over all its threads and
// "peak_MB" how far its resident memory rose above what it started with. A size of
// 0 reads the file as the game wrote it, for reference.
//
// The ranking window opened on such a score.dat gives the longest freeze of the
// window's thread ("freeze_s", freezemeter.h) until the window has read its files.
//
// The largest small file each reader still takes (smallFileLimits: the settings
// files, allkeiken.ini, statusnumber.dat, temp.dat), of zero bytes and of the lines
// the game writes, read as the windows read them: the longest a reader of a small
// file keeps its window waiting.
//
//   build/bench/n7v_bench --benchmark_filter=SparseFile
//   build/bench/n7v_bench --benchmark_filter=LargestSmallFile
#include "core/common/recordfile.h"
#include "core/common/settings.h"
#include "core/common/settingsfiles.h"
#include "core/game/datatree.h"
#include "core/game/recordset.h"
#include "core/game/recordsweeper.h"
#include "core/records/resultrecords.h"
#include "freezemeter.h"
#include "qtbench.h"
#include "shared/rankedfolder.h"
#include "ui/records/frmscore2.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <csignal>
#include <cstring>
#include <functional>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <tuple>
#include <unistd.h>

namespace {

using namespace n7v;
using namespace Qt::StringLiterals;

// A read still going after this long is taken as one that never ends.
constexpr int givenSeconds = 60;

struct ChildRead {
    double seconds = 0;
    double cpu = 0;
    double peakmegabytes = 0;
};

double cpuseconds(const rusage& usage)
{
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs `read` in a child process; false (and the reason in `why`) when it did not end
// within givenSeconds or ended by a signal (an allocation that failed aborts it).
bool readinchild(const std::function<void()>& read, ChildRead& figures, std::string& why)
{
    RecordSweeper::instance().waitidle();  // no other thread may hold a lock across the fork
    int channel[2];
    if (::pipe(channel) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        rusage before{};
        ::getrusage(RUSAGE_SELF, &before);
        QElapsedTimer wall;
        wall.start();
        read();
        rusage after{};
        ::getrusage(RUSAGE_SELF, &after);
        const ChildRead done{double(wall.nsecsElapsed()) / 1e9, cpuseconds(after) - cpuseconds(before),
            double(after.ru_maxrss - before.ru_maxrss) / 1024};
        const bool sent = ::write(channel[1], &done, sizeof done) == ssize_t(sizeof done);
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    pollfd answer{channel[0], POLLIN, 0};
    const bool answered = ::poll(&answer, 1, givenSeconds * 1000) == 1
        && ::read(channel[0], &figures, sizeof figures) == ssize_t(sizeof figures);
    ::close(channel[0]);
    if (!answered) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (answered) return true;
    why = WIFSIGNALED(status) && WTERMSIG(status) != SIGKILL
        ? "ended by signal " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")"
        : "still reading after " + std::to_string(givenSeconds) + " s";
    return false;
}

// A data tree of one mode of 45 ranked games in a folder of its own, with `file`
// (a path under it) replaced by `start` and zero bytes after it up to `megabytes`, a
// sparse file (none: kept as the game wrote it).
struct SparseTree {
    QTemporaryDir dir;
    QString previous = QDir::currentPath();
    fixtures::RankedFolder mode;

    SparseTree(const QString& file, qint64 megabytes, const QByteArray& start = {})
    {
        QDir::setCurrent(dir.path());
        createmissingdatatree();
        mode.write();
        if (megabytes == 0) return;
        QFile::remove(file);
        QFile sparse(file);
        if (!sparse.open(QIODevice::WriteOnly) || sparse.write(start) != start.size()
            || !sparse.resize(megabytes * 1024 * 1024))
            std::abort();
    }
    ~SparseTree() { QDir::setCurrent(previous); }
};

// Times `read` once an iteration, each in a child process of its own.
void timeinchild(benchmark::State& bench, const std::function<void()>& read)
{
    for (auto _ : bench) {
        ChildRead figures;
        std::string why;
        if (!readinchild(read, figures, why)) {
            bench.SkipWithError(why.c_str());
            return;
        }
        bench.SetIterationTime(figures.seconds);
        bench.counters["cpu_s"] = figures.cpu;
        bench.counters["peak_MB"] = figures.peakmegabytes;
    }
}

void readsparse(
    benchmark::State& bench, const QString& file, const std::function<void()>& read, const QByteArray& start = {})
{
    const SparseTree tree(file, bench.range(0), start);
    timeinchild(bench, read);
}

void readrankingof(const QString& folder) { benchmark::DoNotOptimize(readrecordset(folder, 104)); }

void BM_SparseFileScoreDat(benchmark::State& bench)
{
    readsparse(bench, u"data/tango/score.dat"_s, [] { readrankingof(u"data/tango/"_s); });
}

// The same after the ranking's 45 rows written in a form only the general reader
// takes ("21.0" for 21).
void BM_SparseFileScoreDatAfterRowsInAnotherForm(benchmark::State& bench)
{
    QByteArray rows;
    for (qint64 r = 1; r <= 45; ++r) rows += QByteArray::number(fixtures::RankedFolder::row(r).score) + ".0\r\n";
    readsparse(
        bench, u"data/tango/score.dat"_s, [] { readrankingof(u"data/tango/"_s); }, rows);
}

void BM_SparseFileAllkeikenIni(benchmark::State& bench)
{
    readsparse(bench, u"data/tango/allkeiken.ini"_s, [] { readrankingof(u"data/tango/"_s); });
}

void BM_SparseFileRomakanaIni(benchmark::State& bench)
{
    readsparse(bench, settingsPath::romakana, [] {
        int problems = 0;
        benchmark::DoNotOptimize(readromakana(&problems));
    });
}

void BM_SparseFileScoreDatInTheRankingWindow(benchmark::State& bench)
{
    bench::application();
    const SparseTree tree(u"data/tango/score.dat"_s, bench.range(0));
    const ModeChoice tango{u"data/tango/"_s, u"104"_s, u"日本語ローマ字"_s, InputMethod::roma, u"8k"_s};
    WindowContext context;  // no frame: the window is a window of its own
    QWidget chooser;
    for (auto _ : bench) {
        bench::FreezeMeter meter;
        meter.start();
        frmscore2 window(context, tango, &chooser);
        window.show();
        if (!meter.rununtil([&window] { return window.loaded(); }, givenSeconds)) {
            bench.SkipWithError("the ranking was not read");
            return;
        }
        bench.SetIterationTime(meter.elapsed());
        bench.counters["freeze_s"] = meter.longest();
        if (bench.range(0) > 0 && !window.lbldamaged->isVisible()) bench.SkipWithError("no damage shown");
    }
}

// The largest file of the kind that smallFileLimits lets its reader take, in a mode
// of 45 games: zero bytes (range 0, a sparse file) or the file as the game wrote it
// over and over (range 1), cut at the limit.
void readlargestsmall(benchmark::State& bench, const QString& file, const std::function<void()>& read)
{
    const SparseTree tree(file, 0);
    QFile largest(file);
    if (!largest.open(QIODevice::ReadWrite)) std::abort();
    const QByteArray written = largest.readAll();
    const qint64 size = smallFileLimits.filebytes;
    const bool lines = bench.range(0) == 1;
    if (!largest.resize(0)
        || (lines ? largest.write(written.repeated(size / written.size() + 1).first(size)) != size
                  : !largest.resize(size)))
        std::abort();
    largest.close();
    bench.SetLabel(QFileInfo(file).fileName().toStdString() + (lines ? " of its lines" : " of zero bytes"));
    timeinchild(bench, read);
}

void BM_LargestSmallFileAllkeikenIni(benchmark::State& bench)
{
    readlargestsmall(bench, u"data/tango/allkeiken.ini"_s, [] { readrankingof(u"data/tango/"_s); });
}

void BM_LargestSmallFileStatusnumberDat(benchmark::State& bench)
{
    readlargestsmall(bench, u"data/tango/statusnumber.dat"_s, [] { readrankingof(u"data/tango/"_s); });
}

void BM_LargestSmallFileTempDat(benchmark::State& bench)
{
    readlargestsmall(
        bench, u"data/tango/temp.dat"_s, [] { benchmark::DoNotOptimize(readresultrecords(u"data/tango/"_s)); });
}

// Each settings file (range 1, in the order a fresh start writes them) read by its reader.
void BM_LargestSmallFileSettings(benchmark::State& bench)
{
    int index = 0;
    foreachsettingsfile([&bench, &index](const auto& file) {
        if (index++ != bench.range(1)) return;
        readlargestsmall(bench, file.path, [&file] {
            int problems = 0;
            benchmark::DoNotOptimize(file.read(&problems));
        });
    });
}

void largestsmall(benchmark::internal::Benchmark* bench)
{
    bench->DenseRange(0, 1)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_LargestSmallFileAllkeikenIni)->Apply(largestsmall);
BENCHMARK(BM_LargestSmallFileStatusnumberDat)->Apply(largestsmall);
BENCHMARK(BM_LargestSmallFileTempDat)->Apply(largestsmall);
BENCHMARK(BM_LargestSmallFileSettings)
    ->ArgsProduct({{0, 1}, benchmark::CreateDenseRange(0, int(std::tuple_size_v<SettingsFiles>) - 1, 1)})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The file as written, 16 MiB, 256 MiB and 1 GiB.
void sizes(benchmark::internal::Benchmark* bench)
{
    bench->Arg(0)->Arg(16)->Arg(256)->Arg(1024)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_SparseFileScoreDat)->Apply(sizes);
BENCHMARK(BM_SparseFileScoreDatAfterRowsInAnotherForm)->Apply(sizes);
BENCHMARK(BM_SparseFileAllkeikenIni)->Apply(sizes);
BENCHMARK(BM_SparseFileRomakanaIni)->Apply(sizes);
BENCHMARK(BM_SparseFileScoreDatInTheRankingWindow)->Apply(sizes);

}  // namespace
