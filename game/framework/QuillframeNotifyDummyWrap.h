#pragma once

#include "game/framework/QFNotification.h"

// The event bus handed out while the application quits: registering, removing
// and broadcasting all do nothing, so objects torn down at quit change nothing.
class QuillframeNotifyDummyWrap : public QFNotification {
 public:
  using QFNotification::AddListener;
  using QFNotification::Broadcast;
  using QFNotification::LaterBroadcast;
  using QFNotification::RemoveListener;

  void AddListener(std::string_view name, const QFNotificationCallback& handler) override;
  void RemoveListener(std::string_view name, const QFNotificationCallback& handler) override;

  void Broadcast(std::string_view name) override;
  void Broadcast(std::string_view name, const Arg& a1) override;
  void Broadcast(std::string_view name, const Arg& a1, const Arg& a2) override;
  void Broadcast(std::string_view name, const Arg& a1, const Arg& a2, const Arg& a3) override;

  void LaterBroadcast(std::string_view name) override;
  void LaterBroadcast(std::string_view name, const Arg& a1) override;
  void LaterBroadcast(std::string_view name, const Arg& a1, const Arg& a2) override;
  void LaterBroadcast(std::string_view name, const Arg& a1, const Arg& a2, const Arg& a3) override;
};
