#include "engine/HttpClient.h"

#include <curl/curl.h>
#include <strings.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kLargestReply = 1 << 20;
constexpr int kLongestPollMs = 60'000;

bool IsWebAddress(const std::string& url) {
  return strncasecmp(url.c_str(), "http://", 7) == 0 ||
         strncasecmp(url.c_str(), "https://", 8) == 0;
}

// A request and what has come of it so far.
struct Exchange {
  HttpRequest request;
  long status = 0;
  std::string answer;
};
using ExchangePtr = std::unique_ptr<Exchange>;

// Taking fewer bytes than offered makes curl give up.
std::size_t TakeBytes(char* bytes, std::size_t, std::size_t count, void* target) {
  std::string& answer = *static_cast<std::string*>(target);
  if (count > kLargestReply - answer.size()) return 0;
  answer.append(bytes, count);
  return count;
}

// The exchanges that are on the wire, side by side. Only `WakeUp` may be called from elsewhere
// while a thread is running them.
class Transfers {
 public:
  using OnEnded = std::function<void(ExchangePtr)>;

  Transfers(Seconds timeOut, OnEnded onEnded) : timeOut_(timeOut), onEnded_(std::move(onEnded)) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
  }
  Transfers(const Transfers&) = delete;
  Transfers& operator=(const Transfers&) = delete;
  ~Transfers() {
    while (!running_.empty()) Remove(running_.begin()->first);
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
  }

  void Start(ExchangePtr exchange) {
    CURL* handle = curl_easy_init();
    Configure(handle, *exchange);
    running_[handle] = std::move(exchange);
    if (curl_multi_add_handle(multi_, handle) != CURLM_OK) onEnded_(Remove(handle));
  }

  // Moves every transfer along, then sleeps until there is more to do.
  void Run() {
    int count = 0;
    curl_multi_perform(multi_, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
      if (message->msg == CURLMSG_DONE) End(message->easy_handle, message->data.result);
    }
    curl_multi_poll(multi_, nullptr, 0, kLongestPollMs, nullptr);
  }

  void WakeUp() { curl_multi_wakeup(multi_); }

 private:
  // Certificates are verified and redirections are not followed: both are curl's defaults.
  void Configure(CURL* handle, Exchange& exchange) const {
    const HttpRequest& request = exchange.request;
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, TakeBytes);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &exchange.answer);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(timeOut_ / 1ms)));
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // A request may pay or record something, so it goes out once. On a connection that an earlier
    // exchange left open, a server may hang up just as the request arrives, and curl would send it
    // again on a new one: each request has a connection of its own, closed after it.
    curl_easy_setopt(handle, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    // Or else giving up would wait for a name look-up that hangs.
    curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
  }

  void End(CURL* handle, CURLcode result) {
    Exchange& exchange = *running_.at(handle);
    if (result == CURLE_OK) {
      curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &exchange.status);
    } else {
      exchange.answer.clear();
    }
    onEnded_(Remove(handle));
  }

  ExchangePtr Remove(CURL* handle) {
    ExchangePtr exchange = std::move(running_.extract(handle).mapped());
    curl_multi_remove_handle(multi_, handle);
    curl_easy_cleanup(handle);
    return exchange;
  }

  Seconds timeOut_;
  OnEnded onEnded_;
  CURLM* multi_ = nullptr;
  std::map<CURL*, ExchangePtr> running_;
};

}  // namespace

struct HttpClient::State {
  // A game without a server never pays for curl or for a thread.
  void StartWorker() {
    transfers = std::make_unique<Transfers>(
        timeOut, [this](ExchangePtr exchange) { HandBack(std::move(exchange)); });
    worker = std::jthread([this](const std::stop_token& stop) {
      const std::stop_callback wakeUp(stop, [this] { transfers->WakeUp(); });
      while (!stop.stop_requested()) {
        for (ExchangePtr& exchange : Take(waiting)) transfers->Start(std::move(exchange));
        transfers->Run();
      }
    });
  }

  void HandBack(ExchangePtr exchange) {
    const std::lock_guard lock(mutex);
    answered.push_back(std::move(exchange));
    --inFlight;
    oneEnded.notify_all();
  }

  std::vector<ExchangePtr> Take(std::vector<ExchangePtr>& queue) {
    const std::lock_guard lock(mutex);
    return std::exchange(queue, {});
  }

  Seconds timeOut;

  std::mutex mutex;  // Guards this group.
  std::condition_variable oneEnded;
  std::vector<ExchangePtr> waiting;
  std::vector<ExchangePtr> answered;
  int inFlight = 0;

  std::unique_ptr<Transfers> transfers;
  std::jthread worker;  // Last, so that it stops before anything that it uses goes.
};

HttpClient::HttpClient(Seconds timeOut) : state_(std::make_unique<State>()) {
  state_->timeOut = timeOut;
}

HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request) {
  auto exchange = std::make_unique<Exchange>(Exchange{.request = std::move(request)});
  const std::lock_guard lock(state_->mutex);
  if (!IsWebAddress(exchange->request.url)) {
    state_->answered.push_back(std::move(exchange));
    return;
  }
  if (!state_->transfers) state_->StartWorker();
  state_->waiting.push_back(std::move(exchange));
  ++state_->inFlight;
  state_->transfers->WakeUp();
}

void HttpClient::DeliverReplies() {
  for (const ExchangePtr& exchange : state_->Take(state_->answered)) {
    const HttpRequest& request = exchange->request;
    if (request.onReply) {
      request.onReply({request.tag, exchange->status, std::move(exchange->answer)});
    }
  }
}

bool HttpClient::WaitUntilIdle(Seconds limit) {
  std::unique_lock lock(state_->mutex);
  return state_->oneEnded.wait_for(lock, limit, [this] { return state_->inFlight == 0; });
}

}  // namespace engine
