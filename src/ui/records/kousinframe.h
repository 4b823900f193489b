#pragma once
// The update list of the play history window: every game that set a new best,
// newest first, ten a page, with the gains and the games in between. A frame the
// window slides over its history table or out of view.
#include "core/records/growth.h"
#include "ui/records/scorewindow.h"

#include <QWidget>

class QPushButton;

namespace n7v {

class KousinFrame : public QWidget {
    Q_OBJECT
public:
    explicit KousinFrame(QWidget* parent);

    // Shows page 0 of the updates; the growth must outlive the frame's use of it.
    void setgrowth(const Growth* growth);
    void cmdx10kn_Click();
    void cmdx10kb_Click();
    qint64 kousinpage() const { return kousinpage_; }

    QPushButton* cmdx10kn;
    QPushButton* cmdx10kb;
    LabelColumn<updateRowsPerPage> lblkousin, lblfunkanmojikousin, lblfunkanmojibskousin, lblfunkanmojibsskousin;
    LabelColumn<updateRowsPerPage> lblsegettimekousin, lblkaisuukousin, lblkaisuubskousin, lblkaisuubsskousin;
    LabelColumn<updateRowsPerPage> lblhitkanbyouhkousin, lblhitkanbyoutopkousin, lblhitkanbyoubottomkousin;
    LabelColumn<updateRowsPerPage> lblmisskousin, lblnowkousin;

private:
    void buildheaders();
    void showkousinpage();

    const Growth* growth_ = nullptr;
    qint64 kousinpage_ = 0;
};

}  // namespace n7v
