#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <string_view>
#include <vector>

namespace game {

// The point on a working implement where worked-ground patches are laid. Each patch is a free
// copy of the template, so it stays where it was laid while the implement moves on. The
// template may wait hidden in the scene: every copy is shown.
class instCFields : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> CFields;
    // The spawner that started last.
    static inline engine::StaticRef<instCFields> instance;

    void intsCFieldsFTn();

    static void reflect(engine::TypeBuilder<instCFields>& t);

protected:
    void start() override;
};

// Destroys every patch carrying that tag; `found` is left holding the ones it destroyed.
void removePatches(std::string_view tag, std::vector<engine::Ref<engine::GameObject>>& found);

} // namespace game
