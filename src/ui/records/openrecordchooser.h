#pragma once
// Where the score windows meet: the record chooser opened from the title window,
// and the ranking window each of its mode buttons opens. The windows only report
// what the player asked for; the connections between them are made here.
//
//   openrecordchooser(context, title);   // the title's records button
class QWidget;

namespace n7v {

class WindowContext;
class frmscorechoose;

frmscorechoose* openrecordchooser(WindowContext& context, QWidget* title);

}  // namespace n7v
