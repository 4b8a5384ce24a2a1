#pragma once

#include <functional>
#include <string>

namespace tk {

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

// Every event handler takes the object that sent the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Something with a name that layouts and forms can refer to.
class TComponent : public TObject {
 public:
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

 private:
  std::string name_;
};

}  // namespace tk
