// The local QA server and reward-claim service as a program, so a tester can
// point a desktop build at it:
//
//   qa_server_double --claim 'gift={"success":1,"reply":"Enjoy!","game":"Tofflins","bundles":[]}' \
//                    --cheat 'ñbrimfalloq={"Variables":[],"Methods":[]}' \
//                    --macro 'short=Wait 0.5\nWait 0.5\n'
//   TOFFLINS_SETTING_qa__address=<printed address> \
//   TOFFLINS_SETTING_rewardClaim__address=<printed address> tofflins
//
// It prints "Macro NAME is ID" for each stored macro ("\n" in its text is a
// line break), "QA server double at http://127.0.0.1:PORT" and then one line
// per request it answers, and runs until it is interrupted.

#include <csignal>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

#include "tests/support/QaServerDouble.h"

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnSignal(int) {
    stopRequested = 1;
}

bool SplitPair(const std::string& text, std::string& key, std::string& value) {
    size_t equals = text.find('=');
    if (equals == std::string::npos) return false;
    key = text.substr(0, equals);
    value = text.substr(equals + 1);
    return true;
}

std::string WithLineBreaks(std::string text) {
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

}  // namespace

int main(int argc, char** argv) {
    tofflins::test::QaServerDouble qa;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        std::string key, value;
        if ((option == "--claim" || option == "--cheat") && i + 1 < argc &&
            SplitPair(argv[++i], key, value)) {
            if (option == "--claim")
                qa.AddClaimCode(key, value);
            else
                qa.AddServerCheat(key, value);
        } else if (option == "--macro" && i + 1 < argc && SplitPair(argv[++i], key, value)) {
            int id = qa.AddMacro({0, key, "", "", "", "", WithLineBreaks(value)});
            std::cout << "Macro " << key << " is " << id << std::endl;
        } else if (option == "--key" && i + 1 < argc) {
            qa.SetVerificationKey(argv[++i]);
        } else {
            std::cerr << "usage: qa_server_double [--claim CODE=JSON]... [--cheat CODE=JSON]... "
                         "[--macro NAME=TEXT]... [--key SIXDIGITS]\n";
            return 2;
        }
    }
    if (!qa.Start()) {
        std::cerr << "the QA server double could not start\n";
        return 1;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::cout << "QA server double at " << qa.Url() << std::endl;
    size_t reported = 0;
    while (!stopRequested) {
        auto requests = qa.Requests();
        for (; reported < requests.size(); ++reported)
            std::cout << requests[reported].method << " " << requests[reported].target << std::endl;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    qa.Stop();
    return 0;
}
