#include "core/common/resetstate.h"

#include "core/common/fileops.h"
#include "core/common/recordfile.h"

#include <QDir>

namespace n7v {

namespace {

enum class style { write, print };

ResetFile resetFile(const char* name, style lineStyle, const QList<QList<value>>& lines)
{
    RecordWriter out{QString()};
    for (const QList<value>& line : lines) {
        if (lineStyle == style::write)
            out.writeLine(line);
        else
            out.printLine(line);
    }
    return {QString::fromUtf8(name), out.bytes()};
}

bool writeWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    QString reason;
    const bool written = writeFileReplacing(path, bytes, &reason);
    if (!written && error) *error = path + QStringLiteral(": ") + reason;
    return written;
}

}  // namespace

const QList<ResetFile>& resetStateFiles()
{
    const QList<value> zero = {0};
    const QList<value> emptyText = {QString()};
    const QList<value> emptyLine = {};
    static const QList<ResetFile> files = {
        resetFile("allkeiken.ini", style::write, {zero, zero, zero, zero, zero}),
        resetFile("allsegettime.dat", style::print, {emptyLine}),
        resetFile("score.dat", style::write, {zero}),
        resetFile("alllevel.dat", style::write, {emptyText}),
        resetFile("allmiss.dat", style::write, {zero}),
        resetFile("allseigoritu.dat", style::write, {emptyText}),
        resetFile("allnow.dat", style::write, {emptyText}),
        resetFile("allhiraganahit.dat", style::write, {zero}),
        resetFile("allhitkanbyoutop.dat", style::print, {emptyLine}),
        resetFile("allhitkanbyoubottom.dat", style::print, {emptyLine}),
        resetFile("statusnumber.dat", style::print, {zero, zero}),
        resetFile("allrireki.dat", style::print, {emptyLine}),
        resetFile("temp.dat", style::print, {emptyLine}),
        resetFile("seimituhitkanbyou.dat", style::print, {emptyLine}),
        resetFile("dakenkey.dat", style::print, {emptyLine}),
        resetFile("seimituhitkanbyourank/seimituhitkanbyou 1.dat", style::print, {emptyLine}),
        resetFile("dakenkeyrank/dakenkey 1.dat", style::print, {emptyLine}),
    };
    return files;
}

bool resetRecordSet(const QString& folder, QString* error)
{
    QDir().mkpath(folder);
    for (const ResetFile& file : resetStateFiles()) {
        const qsizetype slash = file.name.indexOf(u'/');
        if (slash >= 0) QDir().mkpath(folder + file.name.left(slash));
        if (slash >= 0 && !removeMatching(folder + file.name.left(slash + 1), QStringLiteral("*.dat"))) {
            if (error)
                *error = folder + file.name.left(slash + 1) + QStringLiteral(": a rank file could not be deleted");
            return false;
        }
        if (!writeWhole(folder + file.name, file.bytes, error)) return false;
    }
    return true;
}

}  // namespace n7v
