// Reading custom word files at the edges the reader guards: a file just under
// the size limit full of long lines, and files it refuses.
#include "core/game/customwords.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace n7v;
using namespace Qt::StringLiterals;

QString writefile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

// 5000 words with display and reading lines of the longest length, in UTF-8.
void BM_ReadLargestWordFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QByteArray line = QString(jisakulinelimit, u'あ').toUtf8() + "\r\n";
    const QString path = writefile(dir, u"words.txt"_s, line.repeated(2 * jisakuwordlimit) + "\r\n");
    for (auto _ : state) {
        const CustomWordFile file = readcustomwordfile(path);
        benchmark::DoNotOptimize(file.words.size());
    }
}
BENCHMARK(BM_ReadLargestWordFile)->Unit(benchmark::kMillisecond);

// A file at the size limit that holds one word of 2.8 million characters.
void BM_RefuseOneEndlessWord(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = writefile(dir, u"words.txt"_s, QByteArray("\xE3\x81\x82").repeated(jisakufilelimit / 3));
    for (auto _ : state) benchmark::DoNotOptimize(readcustomwordfile(path).ok);
}
BENCHMARK(BM_RefuseOneEndlessWord)->Unit(benchmark::kMillisecond);

}  // namespace
