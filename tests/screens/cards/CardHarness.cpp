#include "CardHarness.h"

#include "gameplay/SceneGameJs.h"
#include "screens/SceneStgJs.h"
#include "store/SaveSlots.h"

namespace {

GameHarnessSetup cardSetup(const std::string& lang) {
    GameHarnessSetup setup;
    setup.tag = "cards";
    setup.lang = lang;
    setup.date = "20150321093015";
    return setup;
}

}  // namespace

CardHarness::CardHarness(const std::string& lang) : GameHarness(cardSetup(lang)) { savChoose(0); }

LayerStgJs* CardHarness::listLayer() const {
    std::vector<LayerStgJs*> layers;
    collect(mainLayer(), layers);
    // Null also when more than one list is found, so a test never picks one at random.
    return layers.size() == 1 ? layers.front() : nullptr;
}

SceneGameJs* CardHarness::cardStage() const { return dynamic_cast<SceneGameJs*>(mainLayer()); }

SceneGameJs* CardHarness::startCardStage(int index) {
    if (!startCardStageOfGroup(index)) return nullptr;
    // The fade is passed only after one frame has run, and the stage is looked up last.
    frames(1);
    passFade();
    return cardStage();
}

bool CardHarness::step(int code) { return playStep(cardStage(), code); }

std::vector<eng::Sprite*> CardHarness::sprites(eng::Node* root, const std::string& frame) {
    std::vector<eng::Sprite*> all;
    collect(root, all);
    std::vector<eng::Sprite*> found;
    for (eng::Sprite* sprite : all) {
        if (sprite->getSpriteFrameName() == frame) found.push_back(sprite);
    }
    return found;
}
