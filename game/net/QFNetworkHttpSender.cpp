/*
 * Starts one request per SendData call and routes its answer to the callbacks. These are looked up
 * when the answer arrives, so a later SetCallback also applies to requests already under way.
 */
#include "game/net/QFNetworkHttpSender.h"

#include "engine/net/HttpClient.h"

#include <utility>

QFNetworkHttpSender::QFNetworkHttpSender(std::string url, HTTP_METHOD method)
    : mURL(std::move(url)), mMethod(method) {}

QFNetworkHttpSender::~QFNetworkHttpSender() { *mAlive = false; }

void QFNetworkHttpSender::SetCallback(ReceiveDataCallback receiveDataCallback, ErrorCallback onErrorCallback) {
  mReceiveDataCallback = std::move(receiveDataCallback);
  mOnErrorCallback = std::move(onErrorCallback);
}

void QFNetworkHttpSender::SendData(const std::string& data) {
  (void)data;
  eng::HttpRequest request;
  request.method = mMethod == HTTP_METHOD::GET ? eng::HttpMethod::Get : eng::HttpMethod::Post;
  request.url = mURL;
  std::weak_ptr<bool> alive = mAlive;
  eng::HttpClient::instance().Send(std::move(request), [this, alive](eng::HttpResult result) {
    // Checked before any member is touched, because this may point to a sender that no longer
    // exists. Answers hold the flag weakly and do not prolong its life.
    const auto living = alive.lock();
    if (!living || !*living) return;
    // Only a missing response is an error; an HTTP error status still has bytes to hand on.
    if (result.isNetworkError) {
      if (mOnErrorCallback) mOnErrorCallback();
      return;
    }
    if (mReceiveDataCallback) mReceiveDataCallback(result.body);
  });
}
