#pragma once

#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Graphic.hpp"

#include <vector>

namespace game {

// Shows the wheat or the corn object of a scene for the stored crop, once at start.
class wheatandcorn : public engine::Behaviour {
public:
    // Kept for the scenes that set them; nothing reads the texts.
    engine::Ref<engine::ui::Text> myText;
    engine::Ref<engine::GameObject> wheatTex;
    engine::Ref<engine::GameObject> cornTex;
    std::vector<engine::Ref<engine::ui::Text>> wheatText;
    std::vector<engine::Ref<engine::ui::Text>> cornText;

    static void reflect(engine::TypeBuilder<wheatandcorn>& t);

protected:
    void start() override;
};

} // namespace game
