#pragma once

#include <map>
#include <string>

// What ThirdAccountProxy::ShareContent hands the social SDK.
struct ThirdShareContent {
  std::string imageUrl;
  std::string title;
  std::string text;
  std::string titleUrl;
  std::string url;
  std::string siteUrl;
  int shareType = 4;  // 4: a web page
};

// The social log-in and share SDK (WeChat and QQ). Each request answers
// later, on the main thread, through ThirdAccountProxy's On…ResultHandler
// with its request id, a state (ResponseState), the platform and a result table.
class IThirdAccountSDK {
 public:
  using ResultTable = std::map<std::string, std::string>;
  enum ResponseState : int { Success = 1, Fail = 2, Cancel = 3 };

  virtual ~IThirdAccountSDK() = default;

  // Each returns the request id of its answer.
  virtual int Authorize(int platform) = 0;
  virtual int GetUserInfo(int platform) = 0;
  virtual int ShowPlatformList(const ThirdShareContent& content, int x, int y) = 0;
  virtual bool IsClientValid(int platform) = 0;
};
