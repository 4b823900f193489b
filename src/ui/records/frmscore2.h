#pragma once
// The ranking window: the saved games of one mode fastest first, 20 ranks a page,
// with the mode's totals. The status number is checked on opening; edited records
// show "不正" everywhere and lose their paging, per-item and history buttons, but can
// still be deleted. A click on a rank opens the graph of that game; the deletion
// window resets the mode, after which a short wipe empties the table row by row.
//
//   auto* ranking = new frmscore2(context, choice, chooser);   // the chooser stays enabled
//   connect(ranking, &frmscore2::rirekirequested, ...);
//   ranking->Show();
#include "core/game/modechoice.h"
#include "core/records/ranking.h"
#include "ui/common/progressover.h"
#include "ui/records/recordwindow.h"

#include <QPointer>
#include <QTimer>

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace n7v {

class frmhitkanbyou;
class frmscorederite;

class frmscore2 : public RecordWindow {
    Q_OBJECT
public:
    // `chooser` is the window it lies over and enables again when it closes.
    frmscore2(WindowContext& context, const ModeChoice& choice, QWidget* chooser);

    void Show();
    // The ranking has been read and shown (at once, or a moment later for a long one).
    bool loaded() const { return loaded_; }

    void Form_Load();
    void loadranking();
    void checkrankstatus();
    void showrankpage();
    void lblsokudo_Click();
    void cmdx20n_Click();
    void cmdx20b_Click();
    void lblrank_Click(int index);
    void cmdrankother_Click();
    void cmdrireki_Click();
    void cmdderite_Click();
    void cmdreturn_Click();
    void timederite_Timer();

    static constexpr int rows = rankingPageRows;

    const ModeChoice choice;
    Ranking ranking;
    qint64 rankpage = 0;
    qint64 lblranks = 0;  // the rank last clicked, handed to its graph

    QLabel* imghaikei;
    QLabel* Label4;
    QLabel* lblsokudo;
    QLabel* lbldamaged;  // names a missing or damaged record file
    std::array<QLabel*, rows> lblrank{};
    std::array<QLabel*, rows> lblfunkanmojirank{};
    std::array<QLabel*, rows> lblsegettimerank{};
    std::array<QLabel*, rows> lbllevelrank{};
    std::array<QLabel*, rows> lblhitkanbyouhrank{};
    std::array<QLabel*, rows> lblhitkanbyoutoprank{};
    std::array<QLabel*, rows> lblhitkanbyoubottomrank{};
    std::array<QLabel*, rows> lblscorerank{};
    std::array<QLabel*, rows> lblmissrank{};
    std::array<QLabel*, rows> lblseigoriturank{};
    std::array<QLabel*, rows> lblnowrank{};
    QLabel* lblkeikensec;
    QLabel* lblkeikenros;
    QLabel* lblkeikenkaisuu;
    QLabel* lblkeikenhit;
    QLabel* lblesckaisuu;
    QLabel* lbltimederitei;
    QPushButton* cmdx20b;
    QPushButton* cmdx20n;
    QPushButton* cmdderite;
    QPushButton* cmdrireki;
    QPushButton* cmdrankother;
    QPushButton* cmdreturn;
    QTimer timederite;

    // The windows this one opened and that are still open.
    QPointer<frmhitkanbyou> graphwindow;
    QPointer<frmscorederite> deletewindow;

signals:
    void rankotherrequested(const n7v::ModeChoice& choice);
    void rirekirequested(const n7v::ModeChoice& choice);

private:
    void buildtable();
    void buildtotals();
    void buildbuttons();
    void applyframesteps();
    void takeranking(const Ranking& read);
    void showtotals();
    void showrow(int index, qint64 rank, const std::optional<RankingRowText>& text);
    void showspeeds(int index, qint64 rank);
    void showdamage();
    void startwipe();
    std::array<QLabel*, 11> rowcells(int index) const;

    std::unique_ptr<ProgressOver> sweeping_;  // the removal of deleted copies
    bool loaded_ = false;
    SpeedUnit unit_ = SpeedUnit::KeysPerMinute;  // the unit of the speed columns
    std::array<qint64, rows> shownranks_{};  // the rank each row shows (0: none)
    qint64 wipedrows_ = 0;  // the ticks of the wipe after a deletion, which lbltimederitei counts
};

}  // namespace n7v
