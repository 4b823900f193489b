#pragma once
// The player's preferred romaji spellings, as the 40 values of keyview.ini.
// Within each group one value is 1; `xn` is a flag of its own.
#include <QList>
#include <QtGlobal>

#include <array>

namespace n7v {

// Positions of the 40 values, in file order.
enum class Spelling {
    si,
    shi,
    ci,
    fu,
    hu,
    ti,
    chi,
    sya,
    sha,
    tu,
    tsu,
    n,
    nn,
    xn,
    ka,
    ca,
    wi,
    whi,
    fa,
    fwa,
    ja,
    zya,
    jya,
    tya,
    cya,
    cha,
    ji,
    zi,
    se,
    ce,
    xa,
    la,
    tt,
    xtu,
    ltu,
    qa,
    qwa,
    kwa,
    qi,
    qwi,
};

// The groups of spellings, each a run of consecutive positions; `xn` stands alone,
// a switch rather than a choice.
const QList<QList<Spelling>>& spellinggroups();

class KeyViewFlags {
public:
    static constexpr int count = 40;

    KeyViewFlags() = default;
    // The values as read from the file; a value counts only when it equals 1.
    static KeyViewFlags fromvalues(const std::array<qint64, count>& values);
    // The first spelling of every group, with `xn` 0.
    static KeyViewFlags firstspellings();

    bool operator()(Spelling s) const { return set_[static_cast<int>(s)]; }
    void set(Spelling s, bool on) { set_[static_cast<int>(s)] = on; }
    // Selects one spelling of its group and clears the others of that group.
    void prefer(Spelling s);

private:
    std::array<bool, count> set_{};
};

}  // namespace n7v
