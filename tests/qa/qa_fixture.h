#pragma once
// QA kit tests: an app on a temporary data folder with the QA server and
// reward-claim doubles on 127.0.0.1, an HTTP request component, the QA
// manager and a tester device as needed.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Log.h"
#include "engine/net/WebTransfers.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "framework/http/HttpRequestCore.h"
#include "qa/cheats/CheatsManager.h"
#include "tests/support/AppFixture.h"
#include "tests/support/QaServerDouble.h"

namespace tofflins::test {

class QaFixture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        ASSERT_TRUE(qa.Start());
        qa.UseAsServices();
        engine::Settings::Override("qa.openCheatsCode",
                                   "\xC3\xB1"
                                   "brimfalloq");
        engine::GameObject* root = engine::GameObject::Create("QaRoot");
        root->AddComponent<Quorlin::Http::HttpRequestCore>();
        manager = engine::GameObject::Create("CheatsManager")
                      ->AddComponent<VarnoxFramework::Cheats::CheatsManager>();
    }

    bool StepUntil(const std::function<bool()>& done, double seconds = 10) {
        auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Gives the servers time to answer, for checks that something does not happen.
    void StepAWhile(int frames = 40) {
        for (int i = 0; i < frames; ++i) {
            StepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    bool WaitForRequests(size_t count) {
        return StepUntil([&] { return qa.Requests().size() >= count; });
    }
    // Steps until no request has been in flight for two frames running: every
    // reply has come back and been handled, and none led to another.
    bool WaitForReplies() {
        int quietFrames = 0;
        return StepUntil([&] {
            quietFrames = engine::WebTransfers::ActiveCount() == 0 ? quietFrames + 1 : 0;
            return quietFrames >= 2;
        });
    }
    bool Logged(const std::string& text) { return logs().ContainsSubstring(text); }
    bool StepUntilLogged(const std::string& text) {
        return StepUntil([&] { return Logged(text); });
    }
    static void MakeVerifiedTester() {
        engine::PlayerPrefs::SetInt("dUIToServer", 1);
        engine::PlayerPrefs::SetInt("dUIVerified", 1);
    }
    // Switches the snapshot store on as a redeemed open-cheats code does.
    void OpenStore() {
        engine::PlayerPrefs::SetString("CEMS",
                                       "{\"\xC3\xB1"
                                       "brimfalloq\":1}");
        manager->Init();
    }

    QaServerDouble qa;
    VarnoxFramework::Cheats::CheatsManager* manager = nullptr;
};

}  // namespace tofflins::test
