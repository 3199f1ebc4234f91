#pragma once

#include "game/net/GameFrameCodec.h"
#include "game/net/GameResponseParser.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
struct HttpRequest;
struct HttpResult;
}  // namespace eng

// One exchange with the game server: frames a request message, posts it to
// GlobalConfig::GAME_SERVER_URL() over HTTPS, decodes the reply frame and
// hands the reply message to the finish callback, in a later frame on the
// main thread. On failure it runs the error callback and, with the retry
// option, opens "NetworkErrorDialog" (the text of "Error_07" with the code,
// and an action that sends the very same bytes again).
//
//   auto request = GameHttpRequestProxy::Create();
//   request->SetProperty(true, true);
//   request->SendRequest<pb::GameBeginResponse>(GameCommandId::GAME_BEGIN, begin,
//       [](const pb::GameBeginResponse& reply) { ... });
//
// The holder list owns every request from Create until its first successful
// reply; a caller that wants to Dispose later keeps the shared (or a weak)
// pointer. The finish callback runs at most once, on the first success; the
// error callback once per failure.
class GameHttpRequestProxy : public std::enable_shared_from_this<GameHttpRequestProxy> {
 public:
  using FinishCallback = std::function<void(const google::protobuf::MessageLite& reply)>;
  using ErrorCallback = std::function<void()>;
  // What the retry dialog receives as its second argument (its first is the text).
  using RetryAction = std::function<void()>;

  static constexpr int ERROR_DECODE_DATA = GameFrameCodec::ERROR_DECODE_DATA;
  static constexpr int ERROR_HTTP_RESPONSE = GameFrameCodec::ERROR_HTTP_RESPONSE;
  static constexpr int ERROR_DATA_IS_NULL = GameFrameCodec::ERROR_DATA_IS_NULL;
  static constexpr const char* NETWORK_ERROR_DIALOG = "NetworkErrorDialog";
  static constexpr const char* NETWORK_ERROR_TEXT_KEY = "Error_07";

  // A new request numbered with UID (which then counts on), appended to the
  // holder list. A request that is never sent still uses up its number.
  static std::shared_ptr<GameHttpRequestProxy> Create();
  // The number the next request will get; 1 in a new process.
  static std::int32_t UID();
  // Requests in order of construction, each until its first success.
  static const std::vector<std::shared_ptr<GameHttpRequestProxy>>& GetAllRequestHolderList();
  // Tests: a new process. Numbers start at 1 again and the holder list is
  // emptied; replies still on their way to an old request are dropped.
  static void ResetForTests();

  ~GameHttpRequestProxy();
  GameHttpRequestProxy(const GameHttpRequestProxy&) = delete;
  GameHttpRequestProxy& operator=(const GameHttpRequestProxy&) = delete;

  std::int32_t uid() const { return mUid; }

  // Options, set before SendRequest (directly or through SetProperty).
  bool mIsShowLoadingIcon = false;  // SHOW_NETWORK_LOADING at every send, HIDE at every reply
  bool mIsUseRetry = false;         // the retry dialog on every failure

  void SetProperty(bool isShowLoadingIcon, bool isUseRetry);

  // Once per request (a second call is logged and ignored). Either callback
  // may be empty. The server address is read now; the frame, and so every
  // retry, keeps it.
  void SendRequest(std::int16_t commandID, const google::protobuf::MessageLite& data,
                   GameResponseParser responseParser, FinishCallback finishCallback, ErrorCallback onErrorCallback);
  template <class Reply>
  void SendRequest(std::int16_t commandID, const google::protobuf::MessageLite& data,
                   std::function<void(const Reply&)> finishCallback, ErrorCallback onErrorCallback = {}) {
    FinishCallback finish;
    if (finishCallback) {
      // The parser below only ever makes a Reply.
      finish = [callback = std::move(finishCallback)](const google::protobuf::MessageLite& reply) {
        callback(static_cast<const Reply&>(reply));
      };
    }
    SendRequest(commandID, data, GameResponseParser::Of<Reply>(), std::move(finish), std::move(onErrorCallback));
  }

  // Posts the kept frame. Ignored (with a warning) while a post of this
  // request is under way, before SendRequest and after its success, so the
  // server never sees an acknowledged request again.
  void DoSend();
  // The retry: DoSend again, when the request is waiting for a retry.
  void OnClickRetryBtn();
  // Silences both callbacks; replies are still processed otherwise.
  void Dispose();

  // The request frame of this request's number.
  std::string Encode(std::int16_t commandID, std::string_view data) const;
  // The reply message, or null after reporting the failure through OnError.
  std::unique_ptr<google::protobuf::MessageLite> Decode(std::string_view body);
  // Completion of one post.
  void OnReceivePostResult(const eng::HttpResult& result);
  // One failure: log, error callback, and the retry dialog with the option.
  void OnError(int errorCode);

  // Inspection.
  bool IsSending() const { return mSendId != 0; }
  bool IsFinished() const { return mIsFinished; }
  bool IsWaitingForRetry() const { return mIsWaitingForRetry; }
  // The body of every post of this request ("" before SendRequest).
  const std::string& GetFrame() const;

 private:
  GameHttpRequestProxy();

  // The dialog's action: resends every request that is waiting for a retry,
  // in order of construction. The dialog is cached and each show replaces
  // the action of the last, so a request whose failure was shown first and
  // then covered by another's must go out with it.
  static void RetryWaitingRequests();
  void ShowRetryDialog(int errorCode);
  void Unlist();

  static std::int32_t mNextUid;
  static std::vector<std::shared_ptr<GameHttpRequestProxy>> mAllRequestHolderList;

  std::int32_t mUid = 0;
  FinishCallback mFinishCallback;
  ErrorCallback mOnErrorCallback;
  GameResponseParser mResponseParser;
  std::unique_ptr<eng::HttpRequest> mHttpRequest;
  bool mIsDecodeOnError = false;
  bool mIsFinished = false;
  bool mIsWaitingForRetry = false;
  std::uint64_t mSendId = 0;  // the HTTP client's id of the post under way, 0 when none
};
