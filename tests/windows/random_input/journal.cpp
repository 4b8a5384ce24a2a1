#include "tests/windows/random_input/journal.h"

#include <windows.h>

namespace random_input {
namespace {

constexpr std::size_t kLastActions = 30;

std::string Counts(const std::map<std::string, long>& counts) {
  std::string text;
  for (const auto& [name, count] : counts) {
    text += (text.empty() ? "" : ", ") + name + " " + std::to_string(count);
  }
  return text;
}

}  // namespace

void Journal::Sent(const std::string& description, int events) {
  events_ += events;
  std::string line = "#";
  line += std::to_string(events_) + ": " + description;
  Note(line);
}

void Journal::Note(const std::string& description) {
  last_.push_back(description);
  if (last_.size() > kLastActions) {
    last_.pop_front();
  }
}

void Journal::Fail(const std::string& problem) const {
  std::string report = problem + "\nseed " + std::to_string(seed_) +
                       " (replay: PYROLUNE_RANDOM_SEED=" + std::to_string(seed_) + "), at event " +
                       std::to_string(events_) + ", after " + std::to_string(checkpoints_) +
                       " checkpoints\nlast actions:";
  for (const std::string& line : last_) {
    report += "\n  " + line;
  }
  throw RunFailure(report);
}

std::string Journal::Summary() const {
  long boxes = 0;
  for (const auto& [way, count] : answers_) {
    boxes += count;
  }
  return "seed " + std::to_string(seed_) + ": " + std::to_string(actions_) + " actions, " +
         std::to_string(events_) + " input events sent, " + std::to_string(checkpoints_) +
         " checkpoints passed, " + std::to_string(boxes) + " message boxes answered (" +
         Counts(answers_) + "; Escape left " + std::to_string(ignoredEscapes_) + " open, Space " +
         std::to_string(lostSpaces_) + "); they said: " + Counts(messages_);
}

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                       nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), utf8.data(), size,
                      nullptr, nullptr);
  return utf8;
}

}  // namespace random_input
