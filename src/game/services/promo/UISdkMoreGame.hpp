#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace game {

// The index a clickable object's name ends in after its prefix of `prefixLength` characters:
// decimal, blanks around it and a sign allowed; none when the rest is not a whole number.
std::optional<int> indexAfterPrefix(std::string_view name, std::size_t prefixLength);

// The more-games grid: slot i shows promoted game i (its "Icon", "Title" and "Des" children),
// filled once when the panel first starts; slots past the list are hidden. A click on a slot
// opens that game's store page, the slot telling its game by the index its name ends in.
class UISdkMoreGame : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> allIconObj;

    static constexpr std::size_t slotPrefixLength = 4;
    static constexpr std::size_t bannerPrefixLength = 6;

    static void reflect(engine::TypeBuilder<UISdkMoreGame>& t);

    void InitUI();
    void InitPage();
    void ClickIconURL(engine::GameObject* clicked);
    void ClickBannerURL(engine::GameObject* clicked);
    void OnBtnCloseClick();

protected:
    void start() override;

private:
    void open(engine::GameObject* clicked, std::size_t prefixLength);
};

} // namespace game
