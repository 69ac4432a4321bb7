#pragma once

#include <httplib.h>

#include <cstdlib>
#include <future>
#include <string>
#include <thread>

namespace harness {

// A real HTTP server on a free loopback port. Its handlers run on threads of its own.
class LoopbackServer {
 public:
  LoopbackServer() {
    setenv("no_proxy", "127.0.0.1", 1);
    // Stopping would wait for an idle connection to time out.
    server_.set_keep_alive_max_count(1);
  }
  ~LoopbackServer() {
    release_.set_value();
    server_.stop();
  }

  void Post(const std::string& path, httplib::Server::Handler handler) {
    server_.Post(path, std::move(handler));
  }
  // Once the paths are set. Answers the address, without a closing slash.
  std::string Start() {
    const int port = server_.bind_to_any_port("127.0.0.1");
    listener_ = std::jthread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
    return "http://127.0.0.1:" + std::to_string(port);
  }
  // For a handler that never answers: returns only when the server ends.
  void Stall() const { released_.wait(); }

 private:
  std::promise<void> release_;
  const std::shared_future<void> released_ = release_.get_future().share();
  httplib::Server server_;
  std::jthread listener_;
};

}  // namespace harness
