// UDP on 127.0.0.1 and host-name lookup, as the time client uses them.

#include <gtest/gtest.h>

#include <cerrno>

#include "engine/net/Dns.h"
#include "engine/net/UdpSocket.h"

namespace {

using engine::UdpSocket;

TEST(UdpSocketTest, ConnectedSocketSendsAndReceivesItsPeersReply) {
    UdpSocket peer;
    ASSERT_TRUE(peer.Bind("127.0.0.1")) << peer.lastError();
    // Bind was given no port, so the system picks a free one and localPort() must report it for
    // the client to connect to.
    ASSERT_NE(peer.localPort(), 0);

    UdpSocket client;
    ASSERT_TRUE(client.Connect("127.0.0.1", peer.localPort())) << client.lastError();
    // All bytes after the first are NUL, so the comparison below fails if the payload is cut at a
    // terminator anywhere on the way.
    std::string request(48, '\0');
    request[0] = 0x1B;
    ASSERT_TRUE(client.Send(request)) << client.lastError();

    auto got = peer.ReceiveFrom(1000);
    ASSERT_TRUE(got) << peer.lastError();
    EXPECT_EQ(got->bytes, request);
    EXPECT_EQ(got->from.address, "127.0.0.1");
    EXPECT_EQ(got->from.port, client.localPort());

    // Replying to the sender address that came with the datagram is what lets the connected client
    // accept it.
    ASSERT_TRUE(peer.SendTo("reply", got->from)) << peer.lastError();
    EXPECT_EQ(client.Receive(1000), "reply");
}

TEST(UdpSocketTest, ReceiveTimesOutAndAStrangerIsNotHeard) {
    UdpSocket peer, stranger, client;
    ASSERT_TRUE(peer.Bind("127.0.0.1"));
    ASSERT_TRUE(client.Connect("127.0.0.1", peer.localPort()));
    ASSERT_TRUE(client.Send("x"));
    // Only the connected peer's datagrams reach a connected socket.
    ASSERT_TRUE(stranger.SendTo("intruder", {"127.0.0.1", client.localPort()}));

    // The peer got "x" but does not answer, and the stranger's datagram is filtered out, so the 50
    // ms wait runs out.
    EXPECT_FALSE(client.Receive(50));
    EXPECT_EQ(client.lastErrorCode(), ETIMEDOUT);
    EXPECT_FALSE(client.lastError().empty());
}

TEST(UdpSocketTest, FailuresAreReportedNotThrown) {
    UdpSocket socket;
    // Sending needs a peer, so before Connect it fails with ENOTCONN.
    EXPECT_FALSE(socket.Send("x"));
    EXPECT_EQ(socket.lastErrorCode(), ENOTCONN);
    EXPECT_FALSE(socket.Bind("not an address"));
    EXPECT_FALSE(socket.Receive(0));
}

TEST(DnsTest, DottedAddressResolvesToItselfAndEmptyNameFails) {
    EXPECT_EQ(engine::Dns::Resolve("127.0.0.1"), std::vector<std::string>{"127.0.0.1"});
    std::string error;
    // The error text is an optional out parameter; the call above leaves it out.
    EXPECT_TRUE(engine::Dns::Resolve("", &error).empty());
    EXPECT_FALSE(error.empty());
}

}  // namespace
