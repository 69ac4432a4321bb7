#include "engine/HttpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

#include "harness/LoopbackServer.h"

namespace engine {
namespace {

using httplib::Request;
using httplib::Response;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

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
    HttpClient client(60s);
    Send(client, base + "/stall", "slow");
    Send(client, base + "/echo", "quick");
    while (replies.empty()) {
      ASSERT_FALSE(client.WaitUntilIdle(0.01s));
      client.DeliverReplies();
    }
  }
  EXPECT_THAT(replies, ElementsAre(FieldsAre("quick", 200, testing::_)));
  EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
}

TEST_F(HttpClientTest, AReplyMaySendTheNextRequest) {
  HttpClient client;
  client.Send({.onReply = [&](const HttpReply&) { Send(client, base + "/echo", "next"); }});
  client.DeliverReplies();
  Settle(client);
  EXPECT_THAT(replies, ElementsAre(FieldsAre("next", 200, testing::_)));
}

}  // namespace
}  // namespace engine
