#include "packages/localization/LocalizedTexts.hpp"

#include "engine/core/Scene.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/scene/SceneManager.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "packages/localization/Localization.hpp"

namespace packages {
namespace {

void localize(const engine::GameObject& object) {
    for (const auto& component : object.components()) {
        auto* label = dynamic_cast<engine::ui::Text*>(component.get());
        if (label && label->alive() && !label->localizationKey.empty()) {
            const std::string& text = Localization::current().text(label->localizationKey);
            if (label->text != text) {
                label->text = text;
            }
        }
    }
}

void localizeShownTree(const engine::GameObject& object) {
    if (!object.alive() || !object.activeSelf()) {
        return;
    }
    localize(object);
    for (std::size_t i = 0; i < object.childCount(); ++i) {
        localizeShownTree(*object.child(i));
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
    if (const auto* events = engine.system<engine::ui::EventSystem>()) {
        for (const engine::ui::Canvas* canvas : events->canvases()) {
            localizeShownTree(canvas->gameObject());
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
