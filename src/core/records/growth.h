#pragma once
// The record-update history of a mode and the growth statistics worked out from
// it: every game that beat the best kana per minute so far (strictly; an equal
// speed is no update), the gain and the games in between, their means, and the
// predictions of when and how fast the next best will come.
#include "core/records/playhistory.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace n7v {

inline constexpr int updateRowsPerPage = 10;

struct Update {
    qint64 kaisuu = 0;  // the game number of the update
    const RirekiRow* game = nullptr;
    double funkanmoji = 0;
    std::optional<double> funkanmojibs, funkanmojibss;  // none for the first (and second) update
    std::optional<qint64> kaisuubs, kaisuubss;
};

struct UpdateRow {
    QString kousin, funkanmojikousin, funkanmojibskousin, funkanmojibsskousin, segettimekousin;
    QString kaisuukousin, kaisuubskousin, kaisuubsskousin;
    QString hitkanbyouhkousin, hitkanbyoutopkousin, hitkanbyoubottomkousin, misskousin, nowkousin;
};

// The eight statistics as the window shows them.
struct GrowthTexts {
    QString funkanmojibshkousin, funkanmojibsshkousin, kaisuubshkousin, kaisuubsshkousin;
    QString seityou1da, kousinyoteikaisuu, nextfunkanmoji, kousinkakuritu;
};

class Growth {
public:
    // The history must outlive the Growth (updates point into it).
    explicit Growth(const PlayHistory& history);

    // Updates in the order they happened; none for an empty history.
    const QList<Update>& updates() const { return updates_; }
    qint64 kousinkaisuu() const { return updates_.size(); }

    double funkanmojibsh() const { return funkanmojibsh_; }
    double kaisuubsh() const { return kaisuubsh_; }
    double funkanmojibssh() const { return funkanmojibssh_; }
    double kaisuubssh() const { return kaisuubssh_; }
    // Predictions: with fewer than three updates they are 0; the two that divide
    // by the games between updates are none when those add up to 0.
    std::optional<double> seityou1da() const { return seityou1da_; }
    qint64 kousinyoteikaisuu() const { return kousinyoteikaisuu_; }
    double nextfunkanmoji() const { return nextfunkanmoji_; }
    std::optional<double> kousinkakuritu() const { return kousinkakuritu_; }

    GrowthTexts texts() const;
    std::array<UpdateRow, updateRowsPerPage> page(qint64 page) const;
    PageButtons buttons(qint64 page) const
    {
        return pagebuttons(page, kousinkaisuu(), updateRowsPerPage, historyLastPage);
    }

private:
    void findupdates(const PlayHistory& history);
    void takedifferences();
    void predict();

    QList<Update> updates_;
    double funkanmojibsh_ = 0, kaisuubsh_ = 0, funkanmojibssh_ = 0, kaisuubssh_ = 0;
    std::optional<double> seityou1da_ = 0;
    qint64 kousinyoteikaisuu_ = 0;
    double nextfunkanmoji_ = 0;
    std::optional<double> kousinkakuritu_ = 0;
};

}  // namespace n7v
