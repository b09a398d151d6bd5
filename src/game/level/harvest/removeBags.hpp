#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// The unloading spot, on its trigger. The active vehicle that drives in is faded out and frozen,
// and 1 s later its bags are gone and the instruction panel is shown; the panel's got-it button
// opens the next trigger (the detach zone) and closes the spot. Every entry before the got-it
// repeats the unloading. An empty field is a scene fault: it is logged and that step is skipped.
class removeBags : public engine::Behaviour {
public:
    // From the entry to the panel (scaled seconds).
    static constexpr float panelDelay = 1;

    engine::Ref<engine::GameObject> cartBags;
    engine::Ref<engine::GameObject> instrPanel;
    engine::Ref<engine::GameObject> DetachTrig;
    engine::Ref<engine::GameObject> bagsTrig;

    void gotItButtonFtn();

    static void reflect(engine::TypeBuilder<removeBags>& t);

protected:
    void onTriggerEnter(engine::Collider& other) override;

private:
    void instPanel();
};

} // namespace game
