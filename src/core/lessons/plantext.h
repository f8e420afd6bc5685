#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The rules for text going into a plan box. A box holds at most 180 characters, a line break counting as
// two (carriage return and line feed, as the file stores it). A double quote would end the text in the
// file, so it becomes an apostrophe; a character the file's character set cannot hold is refused.
namespace PlanText {

constexpr int MaxLength = 180;

// The length of a box's text, line breaks ("\n" or the paragraph separator) counting two.
int length(QStringView boxText);

// The text of a box as the plan keeps it: every line break as CR LF.
QString fromBox(QStringView boxText);

// Text about to be typed or pasted into a box, with line breaks as "\n" and double quotes turned into
// apostrophes; nothing when it holds a character the file cannot store.
std::optional<QString> admit(QStringView incoming);

// The longest start of text (as Admit returns it) whose Length fits into room.
QString fit(const QString& text, int room);

} // namespace PlanText
