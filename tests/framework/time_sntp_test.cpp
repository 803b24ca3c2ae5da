// The time-server client: request and reply bytes, the synchronisation that
// switches server on failure, and the real socket on the loopback.

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/DateTime.h"
#include "engine/net/UdpSocket.h"
#include "engine/settings/Settings.h"
#include "framework/time/MorrinTime.h"
#include "framework/time/SntpClient.h"
#include "framework/time/SocketUdpExchange.h"
#include "tests/support/AppFixture.h"

namespace {

using engine::DateTime;
using Quorlin::TimeManager::MorrinTime;
using Quorlin::TimeManager::SntpClient;
using Quorlin::TimeManager::UdpExchange;
using Quorlin::TimeManager::UdpExchangeFailure;
using namespace std::chrono_literals;

// As an NTP timestamp, the high 32 bits 0xE95F1C80 are 3915324544 whole seconds and the low 32
// bits a binary fraction of a second. Its eight bytes all differ, so a swapped or shifted byte
// shows up in a comparison.
constexpr uint64_t kSent = 0xE95F1C8012345678ull;

// A server's reply (no leap warning, version 3, stratum 2) to the request sent
// with kSent, whose transmit time (bytes 40-47) is given.
std::string Reply(std::vector<uint8_t> transmit, size_t size = 48, uint8_t first = 0x1C,
                  uint8_t stratum = 2, uint64_t originate = kSent) {
    // Bytes not set below stay zero. Byte 0 is written without a size check, so size must be at
    // least 1. The default 0x1C is binary 00 011 100: leap 0, version 3, mode 4 (server).
    std::string reply(size, '\0');
    reply[0] = char(first);
    if (size > 1) reply[1] = char(stratum);
    // Big-endian: i = 0 shifts by 56 and gives the top byte 0xE9, i = 7 shifts by 0 and gives
    // 0x78. The size bound lets a cut-off reply be built without writing past its end.
    for (size_t i = 0; i < 8 && 24 + i < size; ++i) reply[24 + i] = char(originate >> (56 - 8 * i));
    // A transmit time under eight bytes leaves the rest zero, so {0, 0, 0, 2} is 2 whole seconds
    // with no fraction.
    for (size_t i = 0; i < transmit.size() && 40 + i < size; ++i) reply[40 + i] = char(transmit[i]);
    return reply;
}

// Puts a request's transmit time into a reply's originate time, as a server does.
std::string Answering(std::string_view request, std::string reply) {
    // Bytes 40-47 of the request go to bytes 24-31 of the reply, hence the two minimum sizes; if
    // either is shorter, the reply comes back unchanged.
    if (request.size() >= 48 && reply.size() >= 32)
        for (size_t i = 0; i < 8; ++i) reply[24 + i] = request[40 + i];
    return reply;
}

TEST(SntpClient, TheRequestIsOneClientPacketWithOurTransmitTime) {
    std::string request = SntpClient::BuildRequest(kSent);
    ASSERT_EQ(request.size(), 48u);
    // 0x1B is binary 00 011 011: leap 0, version 3, mode 3 (client).
    EXPECT_EQ(uint8_t(request[0]), 0x1B);
    EXPECT_EQ(request.substr(1, 39), std::string(39, '\0'));
    EXPECT_EQ(request.substr(40), std::string("\xE9\x5F\x1C\x80\x12\x34\x56\x78", 8));
    // Now, after 2024 and before 2100, with seconds since 1900 in the high half.
    uint64_t stamp = SntpClient::RequestStamp();
    // 1900 to 2024 is 124 years with 30 leap days, and 45290 days of 86400 s make 3913056000.
    EXPECT_GT(stamp >> 32, 3913056000ull);
    EXPECT_LT(stamp >> 32, 6311433600ull);
}

TEST(SntpClient, OnlyAServersAnswerToOurRequestCounts) {
    struct Case {
        const char* what;
        std::string reply;
        std::optional<uint64_t> milliseconds;
    };
    // The same valid time of 2 s goes into every case, so a refusal can come only from the first
    // byte, the stratum or the originate time.
    const std::vector<uint8_t> two{0, 0, 0, 2};
    // The first byte packs leap (2 bits), version (3 bits) and mode (3 bits). 0x5C is 01 011 100,
    // leap 1, which still counts; 0xDC is 11 011 100, leap 3, which doesn't.
    const Case cases[] = {
        {"version 4", Reply(two, 48, 0x24), 2000},
        {"leap second ahead", Reply(two, 48, 0x5C), 2000},
        {"stratum 15", Reply(two, 48, 0x1C, 15), 2000},
        {"client mode", Reply(two, 48, 0x1B), std::nullopt},
        {"broadcast mode", Reply(two, 48, 0x1D), std::nullopt},
        {"version 2", Reply(two, 48, 0x14), std::nullopt},
        {"unsynchronised", Reply(two, 48, 0xDC), std::nullopt},
        {"stratum 0 (kiss of death)", Reply(two, 48, 0x1C, 0), std::nullopt},
        {"stratum 16", Reply(two, 48, 0x1C, 16), std::nullopt},
        {"another originate time", Reply(two, 48, 0x1C, 2, kSent + 1), std::nullopt},
        {"no originate time", Reply(two, 48, 0x1C, 2, 0), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SntpClient::ReadTransmitTime(c.reply, kSent), c.milliseconds) << c.what;
}

TEST(SntpClient, OnlyAFullReplyWithATransmitTimeIsAnAnswer) {
    struct Case {
        std::string reply;
        std::optional<uint64_t> milliseconds;
    };
    // The fraction is in units of 1/2^32 s: 0x80000000 is 500 ms, and 0xFFFFFFFF is just under
    // 1000 ms, cut to 999 and not rounded up into the next second.
    const Case cases[] = {
        {Reply({0, 0, 0, 1, 0x80, 0, 0, 0}), 1500},
        {Reply({0, 0, 0, 2, 0, 0, 0, 0}), 2000},
        {Reply({0xE9, 0x5F, 0x1C, 0x80, 0xFF, 0xFF, 0xFF, 0xFF}), 3915324544ull * 1000 + 999},
        {Reply({0, 0, 0, 2}, 68), 2000},  // extension fields after the packet
        {Reply({}), std::nullopt},        // no transmit time: it would read as 1900
        {Reply({0, 0, 0, 2}, 47), std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SntpClient::ReadTransmitTime(c.reply, kSent), c.milliseconds) << c.reply.size();
    }
}

// Replaces the network: each call records its arguments and uses up one scripted reply, in order.
// With none left it reports a timeout, so an empty script acts as a server that doesn't answer.
class ScriptedExchange : public UdpExchange {
public:
    std::optional<std::string> Exchange(std::string_view host, uint16_t port,
                                        std::string_view request, std::chrono::milliseconds timeout,
                                        UdpExchangeFailure& failure) override {
        hosts.emplace_back(host);
        ports.push_back(port);
        requests.emplace_back(request);
        timeouts.push_back(timeout);
        if (replies.empty()) {
            failure = {ETIMEDOUT, "timed out"};
            return std::nullopt;
        }
        // The test can't know the transmit time MorrinTime will send, so the reply's preset kSent
        // is overwritten with the one from this request. Otherwise the client would refuse it as
        // an answer to another request.
        std::string reply = Answering(request, replies.front());
        replies.erase(replies.begin());
        return reply;
    }
    std::vector<std::string> replies;
    std::vector<std::string> hosts, requests;
    std::vector<uint16_t> ports;
    std::vector<std::chrono::milliseconds> timeouts;
};

class ClockSyncTest : public tofflins::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        engine::Settings::Override("time.primaryServer", "primary.time.test");
        engine::Settings::Override("time.alternateServer", "alternate.time.test");
        MorrinTime::SetExchange(exchange_);
    }
    void TearDown() override {
        MorrinTime::SetExchange(nullptr);
        AppFixture::TearDown();
    }
    // Shared with MorrinTime, so a test can add replies and read the recorded calls after SetUp
    // has handed the exchange over.
    std::shared_ptr<ScriptedExchange> exchange_ = std::make_shared<ScriptedExchange>();
};

TEST_F(ClockSyncTest, EachFailureSwitchesServerUntilOneAnswers) {
    MorrinTime::Init();  // nothing answers
    EXPECT_FALSE(MorrinTime::IsInitialized());
    EXPECT_EQ(MorrinTime::FailNum(), 1);
    EXPECT_TRUE(logs().Contains("Could not get primary.time.test time"));
    EXPECT_TRUE(logs().Contains(std::to_string(ETIMEDOUT)));

    // The first reply has a zero transmit time and fails the second Init, made to the alternate
    // server; the next goes to the primary again. Its fraction 0x80000000 is the 500 ms expected
    // from Now at the end.
    exchange_->replies = {Reply({}), Reply({0xE9, 0x5F, 0x1C, 0x80, 0x80, 0, 0, 0})};
    MorrinTime::Init();  // an empty reply is a failure too
    MorrinTime::Init();
    EXPECT_EQ(exchange_->hosts,
              (std::vector<std::string>{"primary.time.test", "alternate.time.test",
                                        "primary.time.test"}));
    EXPECT_EQ(exchange_->ports, (std::vector<uint16_t>{123, 123, 123}));
    EXPECT_EQ(exchange_->timeouts.back(), 1000ms);
    // Only the first 40 bytes are compared, because bytes 40-47 hold the transmit time, which
    // differs from request to request.
    EXPECT_EQ(exchange_->requests.back().substr(0, 40), SntpClient::BuildRequest(0).substr(0, 40));

    ASSERT_TRUE(MorrinTime::IsInitialized());
    EXPECT_TRUE(logs().Contains("Time pulled from primary.time.test"));
    EXPECT_TRUE(logs().Contains("Time pulled from the internet!"));
    // 3915324544 s after 1900 is 2024-01-27 06:09:04 UTC; the wall clock has no offset.
    EXPECT_EQ(MorrinTime::Now(), DateTime(2024, 1, 27, 6, 9, 4, 500));
}

TEST_F(ClockSyncTest, TheCacheFollowsFrameTimeAndRetriesEverySecond) {
    // Frame time moves on by half a second before the cache is updated, so three calls cover 1.5
    // s.
    auto frame = [] {
        engine::Application::Current()->Step(0.5);
        MorrinTime::UpdateCache();
    };
    for (int i = 0; i < 3; ++i) frame();
    EXPECT_EQ(exchange_->hosts.size(), 1u);  // past 1 s once

    exchange_->replies = {Reply({0, 0, 0, 2})};
    frame();
    frame();
    ASSERT_EQ(exchange_->hosts,
              (std::vector<std::string>{"primary.time.test", "alternate.time.test"}));
    ASSERT_TRUE(MorrinTime::IsInitialized());
    EXPECT_EQ(MorrinTime::Now(), DateTime(1900, 1, 1, 0, 0, 2));
    // One more frame must add its 500 ms to the server's 2 s without asking again: the host count
    // stays at 2.
    frame();
    EXPECT_EQ(MorrinTime::Now(), DateTime(1900, 1, 1, 0, 0, 2, 500));
    EXPECT_EQ(exchange_->hosts.size(), 2u);
}

TEST(SocketUdpExchange, AsksThePeerAndTakesItsReply) {
    engine::UdpSocket server;
    // Port 0 lets the system pick a free port, which localPort then reports.
    ASSERT_TRUE(server.Bind("127.0.0.1", 0));
    // Exchange blocks until a reply or the timeout, so the server has to answer from another
    // thread. Its own 5000 ms limit lets the thread end, and the join return, even if no request
    // arrives.
    std::thread answer([&] {
        if (auto request = server.ReceiveFrom(5000)) {
            server.SendTo(Answering(request->bytes, Reply({0, 0, 0, 1, 0x80, 0, 0, 0})),
                          request->from);
        }
    });
    UdpExchangeFailure failure;
    auto reply = Quorlin::TimeManager::SocketUdpExchange().Exchange(
        "127.0.0.1", server.localPort(), SntpClient::BuildRequest(kSent), 5000ms, failure);
    // Joined before the ASSERT, which returns from the test on failure; destroying a thread that
    // is still joinable would end the whole process.
    answer.join();
    ASSERT_TRUE(reply) << failure.reason;
    EXPECT_EQ(SntpClient::ReadTransmitTime(*reply, kSent), 1500u);

    // Nobody answers: the receive times out.
    reply = Quorlin::TimeManager::SocketUdpExchange().Exchange(
        "127.0.0.1", server.localPort(), SntpClient::BuildRequest(kSent), 20ms, failure);
    // The server socket is still bound but its thread has ended, so the request is left unread and
    // the 20 ms run out.
    EXPECT_FALSE(reply);
    EXPECT_EQ(failure.code, ETIMEDOUT);
}

}  // namespace
