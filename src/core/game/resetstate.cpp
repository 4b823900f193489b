/*
 * Builds the bytes of every record file a mode holds with no saved game, once, and lets
 * resetrecordset stage all of them, with both rank folders emptied, as one RecordTransaction whose
 * commit either lands the whole reset or leaves the old records as they were.
 */
#include "core/game/resetstate.h"

#include "core/common/recordfile.h"
#include "core/game/recordtransaction.h"

#include <QDir>

namespace n7v {

namespace {

// Which RecordWriter call renders each line: writeline or printline.
enum class style { write, print };

ResetFile resetfile(const char* name, style lineStyle, const QList<QList<value>>& lines)
{
    // Only the collected bytes are used; nothing is written to a file here.
    RecordWriter out{QString()};
    for (const QList<value>& line : lines) {
        if (lineStyle == style::write)
            out.writeline(line);
        else
            out.printline(line);
    }
    return {QString::fromUtf8(name), out.bytes()};
}

}  // namespace

const QList<ResetFile>& resetstatefiles()
{
    const QList<value> zero = {0};
    const QList<value> emptyText = {QString()};
    const QList<value> emptyLine = {};
    // Built on the first call only and kept for the program's life, so the reference returned
    // stays valid; the locals above matter only that first time.
    static const QList<ResetFile> files = {
        resetfile("allkeiken.ini", style::write, {zero, zero, zero, zero, zero}),
        resetfile("allsegettime.dat", style::print, {emptyLine}),
        resetfile("score.dat", style::write, {zero}),
        resetfile("alllevel.dat", style::write, {emptyText}),
        resetfile("allmiss.dat", style::write, {zero}),
        resetfile("allseigoritu.dat", style::write, {emptyText}),
        resetfile("allnow.dat", style::write, {emptyText}),
        resetfile("allhiraganahit.dat", style::write, {zero}),
        resetfile("allhitkanbyoutop.dat", style::print, {emptyLine}),
        resetfile("allhitkanbyoubottom.dat", style::print, {emptyLine}),
        resetfile("statusnumber.dat", style::print, {zero, zero}),
        resetfile("allrireki.dat", style::print, {emptyLine}),
        resetfile("temp.dat", style::print, {emptyLine}),
        resetfile("seimituhitkanbyou.dat", style::print, {emptyLine}),
        resetfile("dakenkey.dat", style::print, {emptyLine}),
        resetfile("seimituhitkanbyourank/seimituhitkanbyou 1.dat", style::print, {emptyLine}),
        resetfile("dakenkeyrank/dakenkey 1.dat", style::print, {emptyLine}),
    };
    return files;
}

bool resetrecordset(const QString& folder, QString* error)
{
    // Creates the mode folder and its parents; the result is not checked here, and commit()
    // reports a folder it cannot use.
    QDir().mkpath(folder);
    // One change, so that a kill part of the way leaves the records as they
    // were or wholly reset, never a mode with half its files emptied. The rank
    // folders are swapped for empty ones; their copies are removed behind the change.
    RecordTransaction change(folder);
    // The rank-1 files among resetstatefiles lie inside the rank folders emptied here, so each
    // rank folder ends up holding just that one file.
    for (const QString& rankFolder : rankFolders) change.empty(folder + rankFolder);
    for (const ResetFile& file : resetstatefiles()) change.rewrite(folder + file.name, file.bytes);
    if (change.commit()) return true;
    if (error) *error = change.errorstring();
    return false;
}

}  // namespace n7v
