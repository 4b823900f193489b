#pragma once
// The per-item rankings of one mode: the mean, best and worst speeds of its saved
// games, each column ranked apart, 20 rows a page. Opened from the ranking window
// with the chosen mode; it reads the records once and writes nothing.
#include "core/game/modechoice.h"
#include "core/records/itemranking.h"
#include "ui/records/recordwindow.h"
#include "ui/records/scorewindow.h"

#include <memory>

class QLabel;
class QPushButton;

namespace n7v {

class frmrankother : public RecordWindow {
    Q_OBJECT
public:
    // `ranking` is the ranking window, whose place this window takes.
    frmrankother(WindowContext& context, const ModeChoice& mode, QWidget* ranking);

    void Form_Load();
    void cmdx20n_Click();
    void cmdx20b_Click();
    void cmdreturn_Click();

    qint64 page() const { return page_; }
    bool fuseiflag() const { return fuseiflag_; }
    // The lists have been read and shown (at once, or a moment later for long ones).
    bool loaded() const { return loaded_; }

    QLabel* imghaikei;
    LabelColumn<itemRankingRowsPerPage> lblrank;
    LabelColumn<itemRankingRowsPerPage> lblfunkanhithrank, lblhitkanbyouhrank;
    LabelColumn<itemRankingRowsPerPage> lblfunkanhittoprank, lblhitkanbyoutoprank;
    LabelColumn<itemRankingRowsPerPage> lblfunkanhitbottomrank, lblhitkanbyoubottomrank;
    QPushButton* cmdx20b;
    QPushButton* cmdx20n;
    QPushButton* cmdreturn;
    QLabel* lblmessage;  // names damaged record files under the table
    QLabel* lblfusei;

private:
    void buildheaders();
    void showitems(const std::shared_ptr<const ItemRanking>& read);
    void showitempage();

    ModeChoice mode_;
    std::shared_ptr<const ItemRanking> items_ = std::make_shared<const ItemRanking>(QList<SeisekiRow>{});
    qint64 page_ = 0;
    bool fuseiflag_ = false;
    bool loaded_ = false;
};

}  // namespace n7v
