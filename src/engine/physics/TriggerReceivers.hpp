#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;

// The behaviours on an object that hear trigger events, in the object's order, dead ones
// included (the caller skips them). An object only ever gains components while it lives, so the
// list is gathered again only when it has more: a step's events then look at no other component.
class TriggerReceivers {
public:
    const std::vector<Behaviour*>& of(const GameObject& object);

private:
    std::vector<Behaviour*> behaviours_;
    std::size_t components_ = 0; // how many the object had when they were gathered
};

} // namespace engine
