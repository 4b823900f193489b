/*
 * Turns a play history into its record updates and growth statistics. The constructor runs three
 * passes in a fixed order: findupdates collects the games that beat the best so far,
 * takedifferences adds first and second differences and their means, and predict derives forecasts
 * from those means. texts and page then format the results for the window, newest update first.
 * Updates hold pointers into the history's list.
 */
#include "core/records/growth.h"

#include "core/common/numbertext.h"

namespace n7v {

namespace {

const QString twoPlaces = QStringLiteral("0.00");

// A missing difference or prediction is shown as "-".
QString difference(const std::optional<double>& d) { return d ? Format(*d, twoPlaces) : QStringLiteral("-"); }
QString difference(const std::optional<qint64>& d) { return d ? QString::number(*d) : QStringLiteral("-"); }
QString prediction(const std::optional<double>& p) { return p ? Format(*p, twoPlaces) : QStringLiteral("-"); }

UpdateRow rowof(qint64 j, const Update& u)
{
    const RirekiRow& g = *u.game;
    UpdateRow row;
    row.kousin = QString::number(j);
    row.funkanmojikousin = Format(u.funkanmoji, twoPlaces);
    row.funkanmojibskousin = difference(u.funkanmojibs);
    row.funkanmojibsskousin = difference(u.funkanmojibss);
    row.segettimekousin = Format(g.segettime, QStringLiteral("0.000"));
    row.kaisuukousin = QString::number(u.kaisuu);
    row.kaisuubskousin = difference(u.kaisuubs);
    row.kaisuubsskousin = difference(u.kaisuubss);
    // The mean speed cell stays empty when the game has none.
    if (const auto speed = hitkanbyouh(g)) row.hitkanbyouhkousin = perminutetext(*speed);
    row.hitkanbyoutopkousin = perminutetext(g.hitkanbyoutop);
    row.hitkanbyoubottomkousin = perminutetext(g.hitkanbyoubottom);
    row.misskousin = QString::number(g.miss);
    row.nowkousin = g.now.totext();
    return row;
}

}  // namespace

Growth::Growth(const PlayHistory& history)
{
    findupdates(history);
    takedifferences();
    predict();
}

// The first game is always an update, even at zero speed, and kaisuu is its 1-based game number.
// For example, speeds 100, 90, 110 give updates at games 1 and 3.
void Growth::findupdates(const PlayHistory& history)
{
    const QList<RirekiRow>& games = history.list();
    for (qsizetype i = 0; i < games.size(); ++i) {
        const double speed = funkanmojiorzero(games.at(i));
        if (updates_.isEmpty() || speed > updates_.constLast().funkanmoji)
            updates_.append(Update{i + 1, &games.at(i), speed, {}, {}, {}, {}});
    }
}

// For example, updates at games 1, 4, 10 with speeds 100, 110, 125 give differences 10 and 15 over
// 3 and 6 games, then second differences of 5 and 3. The means are 12.5, 4.5, 5 and 3: first
// differences are averaged over m - 1, second differences over m - 2.
void Growth::takedifferences()
{
    double s1 = 0, s2 = 0, s3 = 0, s4 = 0;
    for (qsizetype j = 1; j < updates_.size(); ++j) {
        Update& u = updates_[j];
        const Update& before = updates_.at(j - 1);
        u.funkanmojibs = u.funkanmoji - before.funkanmoji;
        u.kaisuubs = u.kaisuu - before.kaisuu;
        s1 += *u.funkanmojibs;
        s2 += *u.kaisuubs;
        if (j < 2) continue;
        u.funkanmojibss = *u.funkanmojibs - *before.funkanmojibs;
        u.kaisuubss = *u.kaisuubs - *before.kaisuubs;
        s3 += *u.funkanmojibss;
        s4 += *u.kaisuubss;
    }
    const qsizetype m = updates_.size();
    if (m >= 2) {
        funkanmojibsh_ = s1 / (m - 1);
        kaisuubsh_ = s2 / (m - 1);
    }
    if (m >= 3) {
        funkanmojibssh_ = s3 / (m - 2);
        kaisuubssh_ = s4 / (m - 2);
    }
}

// Continuing the example, gain = 17.5 over 7.5 games gives next game roundhalfeven(17.5) = 18 and
// a next speed of 142.5. That makes 2.33 per game and a chance of 100 / 7.5 = 13.33%. With fewer
// than three updates every value keeps its initial 0.
void Growth::predict()
{
    if (updates_.size() < 3) return;
    const double gain = funkanmojibsh_ + funkanmojibssh_;
    const double games = kaisuubsh_ + kaisuubssh_;
    kousinyoteikaisuu_ = roundhalfeven(updates_.constLast().kaisuu + games);
    nextfunkanmoji_ = updates_.constLast().funkanmoji + gain;
    // With no games between updates on average there is no rate to predict.
    seityou1da_ = games != 0 ? std::optional(gain / games) : std::nullopt;
    kousinkakuritu_ = games != 0 ? std::optional(100 / games) : std::nullopt;
}

GrowthTexts Growth::texts() const
{
    GrowthTexts t;
    t.funkanmojibshkousin = Format(funkanmojibsh_, twoPlaces);
    t.funkanmojibsshkousin = Format(funkanmojibssh_, twoPlaces);
    t.kaisuubshkousin = Format(kaisuubsh_, twoPlaces);
    t.kaisuubsshkousin = Format(kaisuubssh_, twoPlaces);
    t.seityou1da = prediction(seityou1da_);
    t.kousinyoteikaisuu = QString::number(kousinyoteikaisuu_);
    t.nextfunkanmoji = Format(nextfunkanmoji_, twoPlaces);
    t.kousinkakuritu = kousinkakuritu_ ? Format(*kousinkakuritu_, twoPlaces) + u'%' : QStringLiteral("-");
    return t;
}

// Counts back from the latest update, so overall row p shows update kousinkaisuu - p + 1; rows
// past the first update stay default.
std::array<UpdateRow, updateRowsPerPage> Growth::page(qint64 page) const
{
    std::array<UpdateRow, updateRowsPerPage> shown;
    for (int r = 1; r <= updateRowsPerPage; ++r) {
        const qint64 u = kousinkaisuu() - (pagerow(page, updateRowsPerPage, r) - 1);
        if (u > 0) shown[r - 1] = rowof(u, updates_.at(u - 1));
    }
    return shown;
}

}  // namespace n7v
