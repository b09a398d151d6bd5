#include "packages/localization/LocalizedTexts.hpp"

#include "engine/core/Scene.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Texts.hpp"
#include "packages/localization/Localization.hpp"

namespace packages {
namespace {

void localize(engine::ui::Text& label) {
    const std::string& text = Localization::current().text(label.localizationKey);
    if (label.text != text) {
        label.text = text;
    }
}

void localize(const engine::GameObject& object) {
    for (const auto& component : object.components()) {
        auto* label = dynamic_cast<engine::ui::Text*>(component.get());
        if (label && label->alive() && !label->localizationKey.empty()) {
            localize(*label);
        }
    }
}

} // namespace

void localizeAllTexts(engine::Engine& engine) {
    for (engine::Scene* scene : engine.scenes().loadedScenes()) {
        scene->forEachObject([](engine::GameObject& object) {
            if (object.alive()) {
                localize(object);
            }
        });
    }
}

void localizeShownTexts(engine::Engine& engine) {
    if (auto* texts = engine.system<engine::ui::Texts>()) {
        for (engine::ui::Text* label : texts->all()) {
            if (!label->localizationKey.empty() && label->gameObject().activeInHierarchy()) {
                localize(*label);
            }
        }
    }
}

void LocalizedTexts::onSceneLoaded() {
    localizeAllTexts(engine::Engine::current());
}

void LocalizedTexts::onFrameEnd() {
    localizeShownTexts(engine::Engine::current());
}

} // namespace packages
