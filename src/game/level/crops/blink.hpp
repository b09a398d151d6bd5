#pragma once

#include "engine/core/TypeBuilder.hpp"
#include "engine/render/Texture.hpp"

#include <memory>

namespace game {

// A flip-book: cycles the main texture of its own renderer through a, b, c, one every 0.25 s,
// on the renderer's own material so other users of the shared material keep their look. Hiding
// the object ends it for good.
class blink : public engine::Behaviour {
public:
    std::shared_ptr<engine::Texture> a;
    std::shared_ptr<engine::Texture> b;
    std::shared_ptr<engine::Texture> c;

    static void reflect(engine::TypeBuilder<blink>& t);

protected:
    void start() override;

private:
    engine::Routine WaitAndPrint(float waitTime);
};

} // namespace game
