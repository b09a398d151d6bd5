#pragma once

#include "engine/core/TypeBuilder.hpp"

namespace game {

// The splash timer: 3 s after the launch scene starts it opens the main menu by build index.
class AAA : public engine::Behaviour {
public:
    static void reflect(engine::TypeBuilder<AAA>& t);

protected:
    void start() override;

private:
    void Up();
};

} // namespace game
