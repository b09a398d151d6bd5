#pragma once

#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <vector>

namespace game {

// Dresses a level built with the scenery of both crops for the stored crop: shows one list of
// objects and hides the other. In the corn-picking level it waits for the intro to do so.
class CropManager : public engine::Behaviour {
public:
    // Recorded only in the corn-picking level, where the intro applies the selection.
    static inline engine::StaticRef<CropManager> instance;

    std::vector<engine::Ref<engine::GameObject>> cornObjs;
    std::vector<engine::Ref<engine::GameObject>> wheatObjs;

    // Wheat: corn scenery hidden, then wheat shown; corn: the other way round; any other stored
    // crop changes nothing.
    void cropObjsSel();

    static void reflect(engine::TypeBuilder<CropManager>& t);

protected:
    void start() override;
};

} // namespace game
