#pragma once
// The twenty play modes and their folder numbers.
//
//   for (const mode& m : modetable()) ...           // in title-window order
//   const mode* m = findMode(u"data/tango/"_qs);     // nullptr when unknown
//   QString number = makefoldernumber(m->folder);    // "104"
//   const mode* chosen = modeForButton(u"cmdtango"_qs, InputMethod::kana);   // data/kanatango/
//
// A mode is identified by its folder (with the trailing slash); every record
// file of the mode is the folder followed by the file name.
#include "core/common/inputmethod.h"

#include <QList>
#include <QString>

namespace n7v {

struct mode {
    QString folder;  // "data/tango/"
    QString titlebutton;  // the title window's button, "cmdtango"
    std::optional<InputMethod> side;  // the input method of a paired button's row; none for single ones
    QString playcaption;  // "日本語"
    QString chooserbutton;  // the record chooser's button, "cmdtango"
    QString scorecaption;  // "日本語ローマ字"
    int passwordentry = 0;  // the password.ini entry that enables the title button; 0 = always enabled
    QString theme = QStringLiteral("8k");
    QString foldernumber() const;
};

const QList<mode>& modetable();
const mode* findMode(const QString& folder);
// The mode a title button opens with the given input method: the row of that
// side for a paired button, the button's only row otherwise; nullptr when a
// paired button gets no input method (romakana.ini holds neither "roma" nor "kana").
const mode* modeForButton(const QString& titlebutton, std::optional<InputMethod> nyuuryoku);

// True for the two custom-word mode folders ("data/jisaku/", "data/kanajisaku/"),
// whose words, clear count, levels and music come from jisakusetting.ini.
bool isjisakufolder(const QString& folder);

// The first three characters of the decimal sum of the folder text's
// code-page-932 character codes, read as a number and written back as text.
QString makefoldernumber(const QString& folder);

}  // namespace n7v
