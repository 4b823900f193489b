#include "core/game/gameround.h"

#include "core/common/numbertext.h"
#include "core/game/checknumber.h"
#include "core/game/recordset.h"
#include "core/game/recordtransaction.h"
#include "core/platform/clock.h"

namespace n7v {

void loadrecords(GameState& state)
{
    // The rows the status number guards are all the window needs: a save places its
    // game in the ranking as the files hold it (RecordSave::write).
    RecordSet set = readrecordset(state.folder, state.foldernumber, statusRows);
    checksaveready(set, state.folder);
    state.records = set.records;
    state.statusnumber = set.statusnumber;
    state.recordsdamaged = set.damaged;
    state.recordsmessage = set.message;
}

void checkstatusnumber(GameState& state)
{
    // A damaged set could not be read whole, so there is nothing to compare: it is not
    // a tampered one. It keeps its damage message and is never written.
    state.fuseiflag = 0;
    if (!state.recordsdamaged && !statusnumbermatches(state.folder, state.records, state.foldernumber))
        state.fuseiflag = 1;
}

SaveResult savekeiken(GameState& state)
{
    RecordTransaction change(state.folder);
    const QString statusnumber = stagekeiken(change, state.folder, state.records, state.foldernumber);
    if (!change.commit()) return {false, recordwritefailedmessage(change.errorstring())};
    state.statusnumber = statusnumber;
    return {};
}

KeyLine startround(GameState& state, RandomSource& random)
{
    checkstatusnumber(state);
    state.level.clear();
    state.hiraganahit = 0;
    state.newrank = 0;
    state.hitkanbyou.clear();
    state.playing = true;
    return buildquestiontext(state, random);
}

void markstart(GameState& state, double starttime, qint64 clockstart)
{
    state.starttime = starttime;
    state.clockstart = clockstart;
}

SaveResult abortgame(GameState& state, qint64 hits)
{
    if (!state.playing) return {};
    state.playing = false;
    const Keiken before = state.records.keiken;
    Keiken& keiken = state.records.keiken;
    keiken.keikensec += qint64(Int((double(appclock().milliseconds()) - state.starttime) / 1000));
    keiken.keikenhit += hits;
    keiken.keikenros += qint64(Int((double(appclock().milliseconds()) - state.starttime) / 1000));
    keiken.esckaisuu += 1;
    SaveResult saved;
    if (state.fuseiflag == 0 && !state.recordsdamaged) saved = savekeiken(state);
    if (!saved.ok) keiken = before;  // the files still hold the old totals
    checkstatusnumber(state);
    return saved;
}

}  // namespace n7v
