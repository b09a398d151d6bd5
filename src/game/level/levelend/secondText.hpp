#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// Shows the first-visit or the revisit instruction on alternate visits of its scene, by the
// stored flag "secondTex".
class secondText : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> myText1;
    engine::Ref<engine::GameObject> mytext2;

    static void reflect(engine::TypeBuilder<secondText>& t);

protected:
    void start() override;
};

} // namespace game
