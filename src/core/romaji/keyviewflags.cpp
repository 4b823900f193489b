/*
 * Groups the spelling preferences that stand in for each other and builds flag sets from them.
 * firstspellings sets the first member of each group of two or more, so the lone {S::xn} stays
 * off. prefer clears every member of each group that holds the spelling before setting it, which
 * leaves that spelling as the only one on in those groups.
 */
#include "core/romaji/keyviewflags.h"

namespace n7v {

namespace {

using S = Spelling;

const QList<QList<Spelling>> groups = {
    {S::si, S::shi, S::ci},
    {S::fu, S::hu},
    {S::ti, S::chi},
    {S::sya, S::sha},
    {S::tu, S::tsu},
    {S::n, S::nn},
    {S::xn},
    {S::ka, S::ca},
    {S::wi, S::whi},
    {S::fa, S::fwa},
    {S::ja, S::zya, S::jya},
    {S::tya, S::cya, S::cha},
    {S::ji, S::zi},
    {S::se, S::ce},
    {S::xa, S::la},
    {S::tt, S::xtu, S::ltu},
    {S::qa, S::qwa, S::kwa},
    {S::qi, S::qwi},
};

}  // namespace

const QList<QList<Spelling>>& spellinggroups() { return groups; }

KeyViewFlags KeyViewFlags::fromvalues(const std::array<qint64, count>& values)
{
    KeyViewFlags flags;
    // A flag is on only when its stored value is exactly 1; every other value leaves it off.
    for (int i = 0; i < count; ++i) flags.set_[i] = values[i] == 1;
    return flags;
}

KeyViewFlags KeyViewFlags::firstspellings()
{
    KeyViewFlags flags;
    for (const auto& group : groups)
        if (group.size() > 1) flags.set(group.constFirst(), true);
    return flags;
}

void KeyViewFlags::prefer(Spelling s)
{
    for (const auto& group : groups) {
        if (!group.contains(s)) continue;
        for (Spelling member : group) set(member, false);
    }
    set(s, true);
}

}  // namespace n7v
