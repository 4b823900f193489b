/*
 * Holds the bytes each record file has in its reset state and resets a record folder with them.
 * resetStateFiles builds that list on its first call by rendering fixed lines through
 * RecordWriter. resetRecordSet then empties the rank folders and rewrites every listed file inside
 * one RecordTransaction, which takes effect only on commit.
 */
#include "core/common/resetstate.h"

#include "core/common/recordfile.h"
#include "core/game/recordtransaction.h"

#include <QDir>

namespace n7v {

namespace {

enum class style { write, print };

ResetFile resetFile(const char* name, style lineStyle, const QList<QList<value>>& lines)
{
    // The writer has no path and is never committed; it only renders the lines to bytes.
    RecordWriter out{QString()};
    for (const QList<value>& line : lines) {
        if (lineStyle == style::write)
            out.writeLine(line);
        else
            out.printLine(line);
    }
    return {QString::fromUtf8(name), out.bytes()};
}

}  // namespace

const QList<ResetFile>& resetStateFiles()
{
    // In write style a zero line is "0", an empty text `""`, and an empty line just CR LF.
    const QList<value> zero = {0};
    const QList<value> emptyText = {QString()};
    const QList<value> emptyLine = {};
    // A function-local static: built on the first call and shared afterwards, with the locals
    // above copied into it then.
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
    // One change, so that a kill part of the way leaves the records as they
    // were or wholly reset, never a mode with half its files emptied. The rank
    // folders are swapped for empty ones; their copies are removed behind the change.
    RecordTransaction change(folder);
    for (const QString& rankFolder : rankFolders) change.empty(folder + rankFolder);
    for (const ResetFile& file : resetStateFiles()) change.rewrite(folder + file.name, file.bytes);
    // error is filled only when it is given and the commit failed.
    if (change.commit()) return true;
    if (error) *error = change.errorString();
    return false;
}

}  // namespace n7v
