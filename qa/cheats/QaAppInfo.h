#pragma once
// What the QA kit tells the QA server about this build: the app's version
// text, its package identifier and product name (settings), and where the
// QA server and the reward-claim service are.

#include <string>

namespace VarnoxFramework::Cheats {

class QaAppInfo {
public:
    static constexpr const char* kQaAddressSetting = "qa.address";
    static constexpr const char* kMailDomainSetting = "qa.mailDomain";
    static constexpr const char* kOpenCheatsCodeSetting = "qa.openCheatsCode";
    static constexpr const char* kBundleNameSetting = "app.bundleName";
    static constexpr const char* kProductNameSetting = "app.productName";

    static std::string Version();
    static std::string BundleName();
    static std::string ProductName();
    // The QA server's base address, without a trailing "/".
    static std::string Domain();
    static std::string MailDomain();
    // The code whose use switches the snapshot store on.
    static std::string OpenCheatsCode();
};

}  // namespace VarnoxFramework::Cheats
