#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Controls.hpp"

#include <string>
#include <vector>

namespace game {

// Binds the settings' language list to the interface language: the list shows the current one
// when the screen starts, and a choice in it switches every text of the game.
class selectLanguage : public engine::Behaviour {
public:
    // The language names in the order of the list's options.
    std::vector<std::string> gameLanguage;
    engine::Ref<engine::ui::Dropdown> langdropDown;

    void ChooseLanguage();

    static void reflect(engine::TypeBuilder<selectLanguage>& t);

protected:
    void start() override;
};

} // namespace game
