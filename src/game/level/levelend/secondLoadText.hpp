#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Graphic.hpp"

#include <string_view>

namespace game {

// The load-wheat scene's instruction: a first visit ("secondloadTex" not "true") asks for a
// full load, the next visit for the rest, and so on in turn. The flag also tells the harvester
// scene's finish trigger when the crop is done. A crop other than wheat or corn keeps the
// scene's own text.
class secondLoadText : public engine::Behaviour {
public:
    static constexpr std::string_view firstWheat = "Now Go and Load the\nWheat in Your Trolly.";
    static constexpr std::string_view againWheat = "Now go and Load\nthe remaining Wheat.";
    static constexpr std::string_view firstCorn = "Now Go and Load the\nCorn in Your Trolly.";
    static constexpr std::string_view againCorn = "Now go and Load\nthe remaining Corn";

    engine::Ref<engine::ui::Text> myText;

    static void reflect(engine::TypeBuilder<secondLoadText>& t);

protected:
    void start() override;
};

} // namespace game
