// The game host on a platform of the test's own, linked without any desktop
// code: what the host asks of its platform and what it does with the answers.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "host/GameHost.h"
#include "host/QuitQuestion.h"
#include "tests/platform/FakeBridge.h"
#include "tests/support/TempFolder.h"

namespace {

struct FakeHostPlatform : HostPlatform {
    FakeBridge fakeBridge;
    std::string lastDate = "unset";
    eng::LanguageType language = eng::LanguageType::Japanese;
    std::function<void()> onExitAd;
    bool quit = false;
    int quitRequests = 0;
    bool signalled = false;

    PlatformBridge& bridge() override { return fakeBridge; }
    void setDate(const std::string& date) override { lastDate = date; }
    eng::LanguageType deviceLanguage() const override { return language; }
    void setExitAdHandler(std::function<void()> handler) override { onExitAd = std::move(handler); }
    bool quitRequested() const override { return quit; }
    void requestQuit() override {
        quit = true;
        ++quitRequests;
    }
    bool quitSignalled() const override { return signalled; }
};

class HostOnItsOwnPlatform : public testing::Test {
protected:
    void SetUp() override {
        auto platform = std::make_unique<FakeHostPlatform>();
        m_platform = platform.get();
        GameHostConfig config;
        config.resourcesDir = PETA_RESOURCES_DIR;
        config.dataDir = m_data.path();
        config.date = "20150321093015";
        m_host = std::make_unique<GameHost>(config, std::move(platform));
        m_host->launch();
        m_host->advanceSeconds(1.0);
    }

    TempFolder m_data;
    FakeHostPlatform* m_platform = nullptr;
    std::unique_ptr<GameHost> m_host;
};

TEST_F(HostOnItsOwnPlatform, TheDeviceLanguageDateAndBridgeComeFromThePlatform) {
    EXPECT_EQ(m_host->language(), "ja") << "no --lang: the device's language";
    EXPECT_EQ(m_platform->lastDate, "20150321093015");
    EXPECT_EQ(&m_host->platform(), &m_platform->fakeBridge);
    EXPECT_FALSE(m_platform->fakeBridge.calls.empty()) << "the launch's platform calls reach the given bridge";
    m_host->setDate("20200101000000");
    EXPECT_EQ(m_platform->lastDate, "20200101000000");
}

TEST_F(HostOnItsOwnPlatform, ExitAdOpensTheQuitQuestionAndAnOutsideQuitClosesOnce) {
    ASSERT_TRUE(m_platform->onExitAd) << "the host hands the platform its ExitAd handler";
    m_platform->onExitAd();
    EXPECT_TRUE(m_host->quitQuestion().isOpen());
    m_host->quitQuestion().cancel();

    m_platform->signalled = true;
    EXPECT_TRUE(m_host->followQuitSignal());
    EXPECT_TRUE(m_host->quitRequested());
    m_host->advanceFrames(5);
    EXPECT_EQ(m_platform->quitRequests, 1);
}

}  // namespace
