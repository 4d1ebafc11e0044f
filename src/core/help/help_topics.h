// The built-in help: the topic tree, every topic's text, and the version lines of the help
// and about windows. Texts are Windows-1252; lines are joined by "\r\n".
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quorix {

struct HelpTopic {
  int number;
  std::string_view title;
  int parent;  // the parent topic's number, 0 at the top level
};

// Every topic in display order; children follow their parent.
std::span<const HelpTopic> HelpTopics();

// The text of a topic, empty for a number without one.
std::string_view HelpTopicText(int topic);

// The topic a new help window selects for a start value: 100 for 0, 500 and 900 as they
// are, 0 (no selection) for anything else.
int HelpStartItem(int helpStartTopic);

// "Version 2.2.0.834 " (the project version), with the trailing space the help window's
// header shows.
std::string HelpVersionLine();
// "Version 2.2.0.834", as the about window shows it.
std::string AboutVersionLine();

}  // namespace quorix
