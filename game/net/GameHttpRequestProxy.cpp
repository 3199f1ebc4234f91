/*
 * Carries one command to the game server and its answer back, keeping the request resendable until
 * it succeeds. Create lists the request, SendRequest builds the frame once and DoSend posts it.
 * The result enters at OnReceivePostResult, which decodes it and either runs the finish callback
 * and unlists the request, or reports through OnError. A failed request stays listed with its
 * frame, and the retry dialog resends the waiting ones. mSendId, mIsFinished and mHttpRequest
 * decide whether DoSend may post.
 */
#include "game/net/GameHttpRequestProxy.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/net/HttpClient.h"
#include "game/data/config/GlobalConfig.h"
#include "game/framework/NotifyConfig.h"
#include "game/framework/QFDialogManger.h"
#include "game/framework/QuillframeFacade.h"

#include <algorithm>
#include <exception>
#include <utility>

std::int32_t GameHttpRequestProxy::mNextUid = 1;
// Shares ownership of the requests: the HTTP callback holds just a weak pointer, so a request
// whose creator let go lives on through this list.
std::vector<std::shared_ptr<GameHttpRequestProxy>> GameHttpRequestProxy::mAllRequestHolderList;

namespace {

// text with every "{0}" replaced by value.
std::string FillPlaceHolder(std::string text, const std::string& value) {
  constexpr std::string_view HOLDER = "{0}";
  // The search resumes behind the inserted value, so a value that itself contains the holder is
  // not expanded again.
  for (std::size_t at = text.find(HOLDER); at != std::string::npos; at = text.find(HOLDER, at + value.size())) {
    text.replace(at, HOLDER.size(), value);
  }
  return text;
}

std::string Describe(const GameHttpRequestProxy& request) { return "request " + std::to_string(request.uid()); }

}  // namespace

std::shared_ptr<GameHttpRequestProxy> GameHttpRequestProxy::Create() {
  std::shared_ptr<GameHttpRequestProxy> request(new GameHttpRequestProxy());
  static eng::ProcessResetHook processReset(&GameHttpRequestProxy::ResetForTests);
  processReset.Arm();
  mAllRequestHolderList.push_back(request);
  return request;
}

GameHttpRequestProxy::GameHttpRequestProxy() : mUid(mNextUid++) {}

GameHttpRequestProxy::~GameHttpRequestProxy() = default;

// Tells the uid that the next created request will get, without using it up.
std::int32_t GameHttpRequestProxy::UID() { return mNextUid; }

const std::vector<std::shared_ptr<GameHttpRequestProxy>>& GameHttpRequestProxy::GetAllRequestHolderList() {
  return mAllRequestHolderList;
}

void GameHttpRequestProxy::ResetForTests() {
  mNextUid = 1;
  // Moved out first: a request's teardown must not meet a half-cleared list.
  auto old = std::move(mAllRequestHolderList);
  mAllRequestHolderList.clear();
  old.clear();
}

void GameHttpRequestProxy::SetProperty(bool isShowLoadingIcon, bool isUseRetry) {
  mIsShowLoadingIcon = isShowLoadingIcon;
  mIsUseRetry = isUseRetry;
}

void GameHttpRequestProxy::SendRequest(std::int16_t commandID, const google::protobuf::MessageLite& data,
                                       GameResponseParser responseParser, FinishCallback finishCallback,
                                       ErrorCallback onErrorCallback) {
  // The frame stays set after a failure too, so an instance carries one command in its life and
  // further tries go through OnClickRetryBtn.
  if (mHttpRequest) {
    eng::Log::Error("[Network] " + Describe(*this) + " was already sent; SendRequest is ignored");
    return;
  }
  mOnErrorCallback = std::move(onErrorCallback);
  mResponseParser = responseParser;
  mFinishCallback = std::move(finishCallback);
  auto request = std::make_unique<eng::HttpRequest>();
  request->method = eng::HttpMethod::Post;
  request->url = GlobalConfig::GAME_SERVER_URL();
  request->body = Encode(commandID, data.SerializeAsString());
  // Stored after encoding: if Encode throws for an overlong payload, the request still counts as
  // unsent.
  mHttpRequest = std::move(request);
  DoSend();
}

void GameHttpRequestProxy::DoSend() {
  if (!mHttpRequest) {
    eng::Log::Warning("[Network] " + Describe(*this) + " has no frame yet; SendRequest comes first");
    return;
  }
  if (mIsFinished) {
    eng::Log::Warning("[Network] " + Describe(*this) + " already succeeded; it is not sent again");
    return;
  }
  // An mSendId of 0 means nothing is under way. OnReceivePostResult resets it before decoding, so
  // a retry after an error can post again.
  if (mSendId != 0) {
    eng::Log::Warning("[Network] " + Describe(*this) + " is still under way; it is not sent twice");
    return;
  }
  // Cleared for the new try, so RetryWaitingRequests passes over this request until it fails
  // again.
  mIsWaitingForRetry = false;
  // A request dropped meanwhile (a new process in tests) hears nothing.
  std::weak_ptr<GameHttpRequestProxy> weak = weak_from_this();
  mSendId = eng::HttpClient::instance().Send(*mHttpRequest, [weak](eng::HttpResult result) {
    if (auto self = weak.lock()) self->OnReceivePostResult(result);
  });
  // Paired with the HIDE_NETWORK_LOADING in OnReceivePostResult, which is sent on success and
  // failure alike. Changing the flag through SetProperty between the two would break the pair.
  if (mIsShowLoadingIcon) QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::SHOW_NETWORK_LOADING);
}

void GameHttpRequestProxy::OnClickRetryBtn() { DoSend(); }

// Drops just the callbacks: the request stays listed, its reply is still decoded, and a failure
// can still raise the retry dialog.
void GameHttpRequestProxy::Dispose() {
  mFinishCallback = nullptr;
  mOnErrorCallback = nullptr;
}

// The uid becomes the frame's request number. A resend posts the stored frame, so it repeats the
// number of the first try.
std::string GameHttpRequestProxy::Encode(std::int16_t commandID, std::string_view data) const {
  return GameFrameCodec::EncodeRequest(commandID, data, mUid);
}

// Null comes back both after a reported error and when no parser is set; mIsDecodeOnError, raised
// by OnError, tells the caller which it was.
std::unique_ptr<google::protobuf::MessageLite> GameHttpRequestProxy::Decode(std::string_view body) {
  mIsDecodeOnError = false;
  GameFrameCodec::Reply frame = GameFrameCodec::DecodeReply(body);
  switch (frame.status) {
    case GameFrameCodec::Reply::Status::ServerError:
      OnError(frame.errorCode);
      return nullptr;
    case GameFrameCodec::Reply::Status::Malformed:
      eng::Log::Error("[Network] Decode error:\n" + frame.problem);
      OnError(ERROR_DECODE_DATA);
      return nullptr;
    case GameFrameCodec::Reply::Status::Success:
      break;
  }
  if (!mResponseParser) return nullptr;
  std::unique_ptr<google::protobuf::MessageLite> message = mResponseParser.Parse(frame.payload);
  if (!message) {
    eng::Log::Error("[Network] Decode error:\nthe " + std::to_string(frame.payload.size()) +
                    "-byte payload is not a valid " + mResponseParser.typeName());
    OnError(ERROR_DECODE_DATA);
  }
  return message;
}

void GameHttpRequestProxy::OnReceivePostResult(const eng::HttpResult& result) {
  // The holder list may let go of this request below.
  const std::shared_ptr<GameHttpRequestProxy> keepAlive = shared_from_this();
  mSendId = 0;
  if (mIsShowLoadingIcon) QuillframeFacade::NOTIFY().Broadcast(NotifyConfig::HIDE_NETWORK_LOADING);

  // The HTTP status is not looked at: any response that arrived is decoded.
  if (result.isNetworkError) {
    // Reply bytes can hold the player's id, so only their count is logged.
    if (!result.body.empty()) {
      eng::Log::Error("[Network] response in error with data:\n" + std::to_string(result.body.size()) + " bytes");
    } else {
      eng::Log::Error("[Network] response in error no data");
    }
    if (!result.error.empty()) eng::Log::Warning("[Network] " + Describe(*this) + ": " + result.error);
    OnError(ERROR_HTTP_RESPONSE);
    return;
  }
  std::unique_ptr<google::protobuf::MessageLite> message = Decode(result.body);
  // OnError has already run inside Decode, so going on would report the same failure twice.
  if (mIsDecodeOnError) return;
  if (!message) {
    OnError(ERROR_DATA_IS_NULL);
    return;
  }

  mIsFinished = true;
  // Held in a local, so the callback may call Dispose without destroying itself while it runs. A
  // moved-from std::function has an unspecified state, hence the explicit null.
  FinishCallback finish = std::move(mFinishCallback);
  mFinishCallback = nullptr;
  try {
    if (finish) finish(*message);
  } catch (...) {
    // The server has already answered, so the request leaves the list even when the callback
    // throws.
    Unlist();
    throw;
  }
  Unlist();
}

void GameHttpRequestProxy::OnError(int errorCode) {
  mIsDecodeOnError = true;
  eng::Log::Error("[NETWORK] OnError  ErrorCode: " + std::to_string(errorCode));
  if (mOnErrorCallback) {
    // A copy: the callback may Dispose this request. A throwing callback must
    // not cost the player the retry.
    const ErrorCallback callback = mOnErrorCallback;
    try {
      callback();
    } catch (const std::exception& e) {
      eng::Log::Error("[Network] the error callback of " + Describe(*this) + " threw: " + e.what());
    } catch (...) {
      eng::Log::Error("[Network] the error callback of " + Describe(*this) + " threw");
    }
  }
  if (mIsUseRetry) {
    // Set even if no dialog can be shown: the request then waits, and the dialog of another failed
    // request resends it as well.
    mIsWaitingForRetry = true;
    ShowRetryDialog(errorCode);
  }
}

const std::string& GameHttpRequestProxy::GetFrame() const {
  static const std::string NONE;
  return mHttpRequest ? mHttpRequest->body : NONE;
}

void GameHttpRequestProxy::RetryWaitingRequests() {
  // Looping over a copy stays valid if a resend leads to requests being created or unlisted, and
  // keeps each one alive meanwhile.
  const auto requests = mAllRequestHolderList;
  for (const auto& request : requests) {
    if (request->mIsWaitingForRetry) request->OnClickRetryBtn();
  }
}

void GameHttpRequestProxy::ShowRetryDialog(int errorCode) {
  const std::string text =
      FillPlaceHolder(QuillframeFacade::I18N().GetText(NETWORK_ERROR_TEXT_KEY), std::to_string(errorCode));
  QFDialogManger* manager = QFDialogManger::instance();
  if (!manager) {
    eng::Log::Error("[Network] no dialog manager in this scene to offer the retry of " + Describe(*this));
    return;
  }
  // The action is not bound to this request: with three requests waiting, one press resends all
  // three, and a second dialog's press then finds none waiting.
  manager->PopDialog(NETWORK_ERROR_DIALOG, text, RetryAction(&GameHttpRequestProxy::RetryWaitingRequests));
}

// The list may hold the last owner of this request, so the caller needs its own shared pointer, as
// keepAlive is in OnReceivePostResult.
void GameHttpRequestProxy::Unlist() {
  auto& list = mAllRequestHolderList;
  list.erase(std::remove_if(list.begin(), list.end(), [this](const auto& request) { return request.get() == this; }),
             list.end());
}
