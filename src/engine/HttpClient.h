#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Time.h"

namespace engine {

struct HttpReply {
  std::string tag;  // The request's.
  long status = 0;  // 0 when no whole answer came.
  std::string body;
};

// A form-encoded POST.
struct HttpRequest {
  std::string url;
  std::string body;
  std::string tag;
  std::function<void(const HttpReply&)> onReply;
};

// Sends requests on a worker thread, each at most once. Every request gets exactly one reply, on
// the main thread.
class HttpClient {
 public:
  explicit HttpClient(Seconds timeOut = 10s);
  // Abandons whatever is still in flight, at once.
  ~HttpClient();

  // A URL that is not http or https causes no traffic; its reply is ready at once.
  void Send(HttpRequest request);
  // Hands over the replies that have arrived. Never waits.
  void DeliverReplies();
  // Waits until nothing is in flight, for `limit` at most; answers whether it got there.
  bool WaitUntilIdle(Seconds limit);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace engine
