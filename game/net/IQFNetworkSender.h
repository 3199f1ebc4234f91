#pragma once

#include <functional>
#include <string>

// Sends bytes somewhere and hands back the answer's bytes (dormant: nothing
// in the game constructs a sender).
class IQFNetworkSender {
 public:
  using ReceiveDataCallback = std::function<void(const std::string& data)>;
  using ErrorCallback = std::function<void()>;

  virtual ~IQFNetworkSender() = default;

  virtual void SetCallback(ReceiveDataCallback receiveDataCallback, ErrorCallback onErrorCallback) = 0;
  virtual void SendData(const std::string& data) = 0;
};
