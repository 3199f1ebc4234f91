#pragma once

#include "game/net/IQFNetworkSender.h"

#include <memory>
#include <string>

// An HTTP exchange with a fixed address: SendData starts a request without a
// body (its argument is not used), GET or POST by the method; the answer's
// bytes go to the data callback, no response at all to the error callback,
// on the main thread in a later frame. Dormant: the game's requests go
// through GameHttpRequestProxy.
class QFNetworkHttpSender final : public IQFNetworkSender {
 public:
  enum class HTTP_METHOD { POST = 0, GET = 1 };

  QFNetworkHttpSender(std::string url, HTTP_METHOD method);
  ~QFNetworkHttpSender() override;

  void SetCallback(ReceiveDataCallback receiveDataCallback, ErrorCallback onErrorCallback) override;
  void SendData(const std::string& data) override;

 private:
  std::string mURL;
  HTTP_METHOD mMethod;
  ReceiveDataCallback mReceiveDataCallback;
  ErrorCallback mOnErrorCallback;
  // Read by answers still on their way; false once the sender is gone.
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
