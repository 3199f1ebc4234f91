#pragma once

// Base of the long-lived rule holders. A mediator has no scene object; it
// adds its bus listeners in RegisterEvent and nowhere else, because the bus is
// wiped at every scene change and RegisterEvent is called again after it.
class QFMediatorBasic {
 public:
  QFMediatorBasic() = default;
  virtual ~QFMediatorBasic();
  QFMediatorBasic(const QFMediatorBasic&) = delete;
  QFMediatorBasic& operator=(const QFMediatorBasic&) = delete;

  virtual void RegisterEvent();
};
