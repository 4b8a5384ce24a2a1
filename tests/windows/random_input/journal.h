#pragma once

// What a run did, kept so that a failure tells how to replay it and what led
// up to it: the seed, the number of input events sent, the last actions, and
// how the boxes were answered and what they said.

#include <cstdint>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

namespace random_input {

class RunFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Journal {
 public:
  explicit Journal(std::uint32_t seed) : seed_(seed) {}

  // An action of `events` input events (keys, characters, clicks) about to be
  // sent.
  void Sent(const std::string& description, int events = 1);
  void Note(const std::string& description);
  [[noreturn]] void Fail(const std::string& problem) const;
  void Check(bool condition, const std::string& problem) const {
    if (!condition) {
      Fail(problem);
    }
  }
  void CountAnswer(const std::string& way) { ++answers_[way]; }
  // Escape sent to a box that stays open, as Wine's task dialog does.
  void CountIgnoredEscape() { ++ignoredEscapes_; }
  // Space sent to a box that stayed open under Wine, for no known reason.
  void CountLostSpace() { ++lostSpaces_; }
  void CountMessage(const std::string& kind) { ++messages_[kind]; }
  void CountCheckpoint() { ++checkpoints_; }
  void CountAction() { ++actions_; }
  std::string Summary() const;

 private:
  std::uint32_t seed_;
  long events_ = 0;
  long actions_ = 0;
  long checkpoints_ = 0;
  long ignoredEscapes_ = 0;
  long lostSpaces_ = 0;
  std::map<std::string, long> answers_;
  std::map<std::string, long> messages_;
  std::deque<std::string> last_;
};

// UTF-8 of a wide text, for the journal and the console.
std::string Utf8(const std::wstring& text);

}  // namespace random_input
