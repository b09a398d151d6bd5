/*
 * Two paths write the current language into keyed Texts: a walk over the live objects of the
 * loaded scenes, and a pass over the engine's own list of Texts at frame end. The walk asks the
 * service for each keyed label; the frame pass keeps its last answers in looked_, one per list
 * place.
 */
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

void LocalizedTexts::onSceneLoaded() {
    localizeAllTexts(engine::Engine::current());
}

void LocalizedTexts::onFrameEnd() {
    // Made with the first Text and kept as long as the engine, like this system itself.
    if (!texts_) {
        texts_ = engine::Engine::current().system<engine::ui::Texts>();
    }
    if (!texts_) {
        return;
    }
    const Localization& service = Localization::current();
    const std::vector<engine::ui::Text*>& all = texts_->all();
    // A new place starts with an empty key, which no keyed label matches, so its first use asks
    // the service.
    looked_.resize(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        engine::ui::Text& label = *all[i];
        if (label.localizationKey.empty() || !label.gameObject().activeInHierarchy()) {
            continue;
        }
        Looked& last = looked_[i];
        // If the Text at place 0 goes and one with another key moves there, the keys differ and
        // the text is looked up; with the same key and version the stored text still fits.
        if (last.version != service.version() || last.key != label.localizationKey) {
            last = {label.localizationKey, service.version(), service.text(label.localizationKey)};
        }
        // Compared even without a new lookup, so text that code wrote in between is replaced.
        if (label.text != last.text) {
            label.text = last.text;
        }
    }
}

} // namespace packages
