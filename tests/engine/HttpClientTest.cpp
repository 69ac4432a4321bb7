/*
 * Sends real requests over the loopback interface and checks the one reply that each gets. Replies
 * wait inside the client until `DeliverReplies`, which runs the callbacks on the calling thread,
 * so a test waits for the client to fall idle, delivers, and then looks at `replies`. Most tests
 * talk to a server with one path for each kind of trouble; a server written on bare sockets stands
 * in where the handling of a single connection matters.
 */
#include "engine/HttpClient.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

#include "harness/LoopbackServer.h"

namespace engine {
namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// Reads the next request on the connection, and answers its body; none when the client hangs up.
// `buffer` keeps what came after it.
std::optional<std::string> ReadRequest(int connection, std::string& buffer) {
  // False both when the peer has closed the connection and when reading fails.
  const auto readMore = [&] {
    char bytes[4096];
    const ssize_t count = recv(connection, bytes, sizeof bytes, 0);
    if (count > 0) buffer.append(bytes, static_cast<std::size_t>(count));
    return count > 0;
  };
  std::size_t end = 0;
  while ((end = buffer.find("\r\n\r\n")) == std::string::npos) {
    if (!readMore()) return std::nullopt;
  }
  std::size_t length = 0;
  const std::string_view header = "\r\ncontent-length:";
  // Each round starts at a line break, which is part of `header`, so the name matches only at the
  // start of a line. The request line at 0 cannot match, and the search ends at the break before
  // the blank line.
  for (std::size_t at = 0; at < end; at = buffer.find("\r\n", at + 1)) {
    if (strncasecmp(buffer.c_str() + at, header.data(), header.size()) == 0) {
      // The conversion skips the space after the colon and stops at the line's end. Without the
      // header, the length stays 0 and the body is empty.
      length = std::stoul(buffer.substr(at + header.size()));
    }
  }
  end += 4;
  while (buffer.size() < end + length) {
    if (!readMore()) return std::nullopt;
  }
  std::string body = buffer.substr(end, length);
  buffer.erase(0, end + length);
  return body;
}

// Leaves a connection open after its answer, and hangs up, without answering, on the next request
// that comes on it: as a server does whose time for an idle connection runs out just as the client
// sends. Notes the body of every request that reaches it.
class HangingUpServer {
 public:
  HangingUpServer() {
    // A client that heeds this variable connects directly, even where the environment names a
    // proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* any = reinterpret_cast<sockaddr*>(&address);
    // The port in `address` is 0, so the system picks a free one, and `getsockname` reads back
    // which. Listening starts before the thread does, so a client can connect as soon as the
    // constructor returns.
    if (bind(listener_, any, size) != 0 || listen(listener_, 4) != 0 ||
        getsockname(listener_, any, &size) != 0) {
      throw std::runtime_error("no loopback port");
    }
    port_ = ntohs(address.sin_port);
    thread_ = std::jthread([this] { Serve(); });
  }
  ~HangingUpServer() {
    // Shutting the sockets down wakes a thread that is blocked in `accept` or `recv`. The listener
    // is closed only after the join, as its number could otherwise be reused while `Serve` still
    // accepts on it.
    shutdown(listener_, SHUT_RDWR);
    shutdown(connection_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }

  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  std::vector<std::string> Requests() {
    const std::scoped_lock lock(mutex_);
    return requests_;
  }

 private:
  // One connection at a time, as a client that waits for each reply makes them.
  void Serve() {
    for (int connection; (connection = connection_ = accept(listener_, nullptr, nullptr)) >= 0;) {
      std::string buffer;
      for (bool answered = false; const auto body = ReadRequest(connection, buffer);) {
        std::unique_lock lock(mutex_);
        requests_.push_back(*body);
        lock.unlock();
        // The first request finds false here and is answered; the second finds true and ends the
        // connection. Both are noted before this, so a request that the client sent again would
        // show up as an extra entry.
        if (std::exchange(answered, true)) break;
        constexpr std::string_view kReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
        send(connection, kReply.data(), kReply.size(), MSG_NOSIGNAL);
      }
      // Cleared before the close, so that the destructor does not shut down a descriptor that has
      // since been given the same number.
      connection_ = -1;
      close(connection);
    }
  }

  const int listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int port_ = 0;
  std::atomic<int> connection_ = -1;
  std::mutex mutex_;
  std::vector<std::string> requests_;
  std::jthread thread_;
};

class HttpClientTest : public testing::Test {
 protected:
  HttpClientTest() {
    server_.Post("/echo", [](const Request& request, Response& response) {
      response.body = request.get_header_value("Content-Type") + " " + request.body;
    });
    server_.Post("/moved",
                 [](const Request&, Response& response) { response.set_redirect("/echo"); });
    server_.Post("/flood",
                 [](const Request&, Response& response) { response.body.assign(2 << 20, 'x'); });
    server_.Post("/cut", [](const Request&, Response& response) {
      // Promises 100 bytes, sends 4 and breaks off, so the client has a status of 200 but never a
      // whole body.
      response.set_content_provider(100, "text/plain", [](auto, auto, httplib::DataSink& sink) {
        sink.write("half", 4);
        return false;
      });
    });
    server_.Post("/stall", [this](const Request&, Response&) { server_.Stall(); });
    base = server_.Start();
  }

  void Send(HttpClient& client, std::string url, std::string tag, std::string body = "") {
    client.Send({std::move(url), std::move(body), std::move(tag), [this](const HttpReply& reply) {
                   EXPECT_EQ(std::this_thread::get_id(), mainThread_);
                   replies.push_back(reply);
                 }});
  }

  // A failed wait leaves only this function: the replies stay undelivered, and the test goes on to
  // its own expectations.
  static void Settle(HttpClient& client) {
    ASSERT_TRUE(client.WaitUntilIdle(20s));
    client.DeliverReplies();
  }

  std::string base;
  std::vector<HttpReply> replies;

 private:
  const std::thread::id mainThread_ = std::this_thread::get_id();
  harness::LoopbackServer server_;
};

TEST_F(HttpClientTest, PostsAFormAndHandsOverTheReplyOnceWhenAsked) {
  HttpClient client;
  Send(client, base + "/echo", "TIME", "id=7&app=x");
  ASSERT_TRUE(client.WaitUntilIdle(20s));
  EXPECT_THAT(replies, IsEmpty());
  client.DeliverReplies();
  client.DeliverReplies();
  EXPECT_THAT(replies,
              ElementsAre(FieldsAre("TIME", 200, "application/x-www-form-urlencoded id=7&app=x")));
}

TEST_F(HttpClientTest, EveryRequestThatGoesWrongStillGetsOneReply) {
  // An answer that arrives whole keeps its status, and the redirect is not followed, or it would
  // end as 200. Status 0 stands for no usable answer, even where the server had begun one, as with
  // the 2 MB flood and the cut body.
  const std::pair<std::string, long> cases[] = {
      {base + "/unknown", 404}, {base + "/moved", 302},     {base + "/flood", 0},
      {base + "/cut", 0},       {"http://127.0.0.1:1/", 0}, {"http://[", 0},
  };
  HttpClient client;
  for (const auto& [url, status] : cases) {
    replies.clear();
    Send(client, url, url);
    Settle(client);
    EXPECT_THAT(replies, ElementsAre(FieldsAre(url, status, "")));
  }
}

TEST_F(HttpClientTest, WhatIsNotAWebAddressIsAnsweredAtOnceWithoutBeingOpened) {
  HttpClient client;
  for (const std::string& url : {std::string("GetServerTime.php"),
                                 std::string("file:///etc/passwd"), base.substr(7) + "/echo"}) {
    replies.clear();
    Send(client, url, "TIME");
    client.DeliverReplies();
    EXPECT_THAT(replies, ElementsAre(FieldsAre("TIME", 0, ""))) << url;
  }
}

TEST_F(HttpClientTest, ASilentServerTimesOut) {
  HttpClient client(0.1s);
  Send(client, base + "/stall", "TIME");
  Settle(client);
  EXPECT_THAT(replies, ElementsAre(FieldsAre("TIME", 0, "")));
}

TEST_F(HttpClientTest, ARequestThatHangsHoldsUpNeitherOthersNorTheExit) {
  const auto start = std::chrono::steady_clock::now();
  {
    // The timeout is far above the 20 seconds allowed below, so the test passes only if the
    // destructor gives up the stalled request rather than waiting for it. That request gets no
    // reply at all.
    HttpClient client(60s);
    Send(client, base + "/stall", "slow");
    Send(client, base + "/echo", "quick");
    while (replies.empty()) {
      // The stalled request keeps the client busy, so this wait has to run out each time, while
      // the quick reply can be delivered already.
      ASSERT_FALSE(client.WaitUntilIdle(0.01s));
      client.DeliverReplies();
    }
  }
  EXPECT_THAT(replies, ElementsAre(FieldsAre("quick", 200, testing::_)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
}

TEST_F(HttpClientTest, ARequestGoesOutOnceThoughTheServerHangsUpOnAConnectionLeftOpen) {
  HangingUpServer server;
  HttpClient client;
  // The server leaves the first connection open. Were "upload" sent on it, the server would note
  // it and hang up: sending it again would then note it twice, and not doing so would lose the
  // reply.
  for (const char* body : {"time", "upload"}) {
    Send(client, server.Address(), body, body);
    Settle(client);
  }
  EXPECT_THAT(server.Requests(), ElementsAre("time", "upload"));
  EXPECT_THAT(replies, ElementsAre(FieldsAre("time", 200, "ok"), FieldsAre("upload", 200, "ok")));
}

TEST_F(HttpClientTest, AReplyMaySendTheNextRequest) {
  HttpClient client;
  // With no address, the request is answered at once, so its callback sends the next one from
  // within `DeliverReplies`.
  client.Send({.onReply = [&](const HttpReply&) { Send(client, base + "/echo", "next"); }});
  client.DeliverReplies();
  Settle(client);
  EXPECT_THAT(replies, ElementsAre(FieldsAre("next", 200, testing::_)));
}

}  // namespace
}  // namespace engine
