#pragma once
// The play history of one mode: every saved game newest first, ten a page, with
// each row checked against its check number; the history graphs above it, the
// growth statistics between them, and the update list that slides over the table.
// Opened from the ranking window with the chosen mode; it writes nothing.
#include "core/game/modechoice.h"
#include "core/records/growth.h"
#include "core/records/historygraph.h"
#include "core/records/playhistory.h"
#include "ui/records/recordwindow.h"
#include "ui/records/scorewindow.h"

#include <functional>
#include <memory>
#include <stop_token>
#include <variant>

class QLabel;
class QPushButton;

namespace n7v {

class HistoryGraphView;
class KousinFrame;

class frmrireki : public RecordWindow {
    Q_OBJECT
public:
    // `placeon` is the window whose place this one takes (the ranking window).
    frmrireki(WindowContext& context, const ModeChoice& mode, QWidget* placeon);
    ~frmrireki() override;

    void Form_Load();
    void lblsokudo_Click();
    void cmdx10n_Click();
    void cmdx10b_Click();
    void cmdkirikae_Click();
    void cmdreturn_Click();

    qint64 rirekipage() const { return rirekipage_; }
    bool fuseiflag() const { return history_ && history_->fuseiflag(); }
    // The history has been read and shown (at once, or a moment later for a long one).
    bool loaded() const { return history_ != nullptr; }
    SpeedUnit unit() const { return unit_; }

    QLabel* imghaikei;
    HistoryGraphView* graph;
    QLabel* lblfunkanmojitop;
    QLabel* lblfunkanmojibottom;
    QLabel* lblkeikenkaisuu;
    QLabel* lblfunkanmojibshkousin;
    QLabel* lblfunkanmojibsshkousin;
    QLabel* lblkaisuubshkousin;
    QLabel* lblkaisuubsshkousin;
    QLabel* lblseityou1da;
    QLabel* lblkousinyoteikaisuu;
    QLabel* lblnextfunkanmoji;
    QLabel* lblkousinkakuritu;
    QLabel* lblsokudo;
    LabelColumn<historyRowsPerPage> lblrireki, lblfunkanmojirireki, lblsegettimerireki, lbllevelrireki;
    LabelColumn<historyRowsPerPage> lblhitkanbyouhrireki, lblhitkanbyoutoprireki, lblhitkanbyoubottomrireki;
    LabelColumn<historyRowsPerPage> lblscorerireki, lblmissrireki, lblrankrireki, lblnowrireki;
    QLabel* lblmessage;  // names a damaged record file
    QLabel* lblfusei;
    QPushButton* cmdx10b;
    QPushButton* cmdx10n;
    QPushButton* cmdreturn;
    KousinFrame* framekousin;
    QPushButton* cmdkirikae;

private:
    // What the window reads: the history, its growth figures and its graphs, and
    // what the records say of themselves.
    struct HistoryRecords {
        std::shared_ptr<const PlayHistory> history;
        std::shared_ptr<const Growth> growth;  // points into `history`
        std::shared_ptr<const HistoryGraph> curves;
        QString message;  // names damaged record files
    };
    // The rows a long history's first page shows, read ahead of the rest.
    struct FirstPage {
        RirekiEnds ends;
        qint64 games = 0;
    };
    using HistoryStep = std::variant<FirstPage, HistoryRecords>;
    // `firstpage`, when given, gets the first page's rows once the count of games is
    // known. Once `stop` is asked it ends early, with nothing read.
    static HistoryRecords readhistory(
        const ModeChoice& mode, const std::function<void(FirstPage)>& firstpage = {}, const std::stop_token& stop = {});

    void buildgraphlabels();
    void buildstatistics();
    void buildtable();
    void showhistory(const HistoryRecords& read);
    void showfirstpage(const FirstPage& first);
    void showkousinstats();
    void showrirekipage();
    void showrows(const std::array<HistoryRow, historyRowsPerPage>& rows, const PageButtons& buttons);
    void showfusei();

    ModeChoice mode_;
    std::shared_ptr<const PlayHistory> history_;
    std::shared_ptr<const Growth> growth_;
    qint64 rirekipage_ = 0;
    SpeedUnit unit_ = SpeedUnit::KeysPerMinute;
    bool showingupdates_ = false;  // the growth figures lie over the history table
};

}  // namespace n7v
