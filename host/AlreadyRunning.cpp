#include "host/AlreadyRunning.h"

#include "engine/scene/Scene.h"
#include "host/HostDialog.h"
#include "widgets/ScreenParts.h"

const char* const kAlreadyRunningText = "Peta's Relay is already running with these saves";

namespace {

constexpr int kZDialog = 10;

}  // namespace

eng::Scene* createAlreadyRunningScene(std::function<void()> onClose) {
    eng::Scene* scene = eng::Scene::create();
    scrAddTitleMap(scene);
    // Cut where the panel needs it, in the words of the one-line text.
    const char* text = scrText("この セーブデータの ゲームが\r\nもう うごいています",
                               "Peta's Relay is already running\r\nwith these saves");
    scene->addChild(buildHostDialog(text, 2, {{scrText("とじる", "CLOSE"), std::move(onClose)}}), kZDialog);
    return scene;
}
