/*
 * Fills a grid of icon slots from MoreGames and turns clicks on them into store pages. The slot's
 * position in allIconObj selects the game when filling, whereas a click finds the game from the
 * number at the end of the clicked object's name. Slot order and object names must therefore
 * agree.
 */
#include "game/services/promo/UISdkMoreGame.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/services/promo/MoreGames.hpp"

#include <charconv>

namespace game {

namespace {

// Gives null both for a missing child and for a child without the component, so a slot may leave
// out any of its parts.
template <class T>
T* childPart(engine::GameObject& slot, std::string_view name) {
    engine::GameObject* child = slot.findChild(name);
    return child ? child->getComponent<T>() : nullptr;
}

} // namespace

// Reads the number after the first prefixLength characters, which are skipped without being
// compared. With a length of 4, "slot 12 " gives 12 and "slot+7" gives 7, while "slot" and
// "slot1a" give nothing.
std::optional<int> indexAfterPrefix(std::string_view name, std::size_t prefixLength) {
    // substr() throws when its start lies past the end, so shorter names must leave first.
    if (name.size() < prefixLength) {
        return std::nullopt;
    }
    std::string_view rest = name.substr(prefixLength);
    std::size_t first = rest.find_first_not_of(" \t");
    std::size_t last = rest.find_last_not_of(" \t");
    if (first == std::string_view::npos) {
        return std::nullopt;
    }
    rest = rest.substr(first, last - first + 1);
    // std::from_chars accepts a minus sign but not a plus, so the plus is removed by hand.
    if (rest.front() == '+') {
        rest.remove_prefix(1);
    }
    int value = 0;
    auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // Refuses text that is not a number, a value too large for int, and characters left over after
    // the digits. A negative number passes and is turned away later by MoreGames::ClickUrl().
    if (error != std::errc() || end != rest.data() + rest.size()) {
        return std::nullopt;
    }
    return value;
}

void UISdkMoreGame::reflect(engine::TypeBuilder<UISdkMoreGame>& t) {
    t.field("allIconObj", &UISdkMoreGame::allIconObj)
        .method("InitUI", &UISdkMoreGame::InitUI)
        .method("InitPage", &UISdkMoreGame::InitPage)
        .method("ClickIconURL", &UISdkMoreGame::ClickIconURL)
        .method("ClickBannerURL", &UISdkMoreGame::ClickBannerURL)
        .method("OnBtnCloseClick", &UISdkMoreGame::OnBtnCloseClick);
}

void UISdkMoreGame::start() {
    InitUI();
}

void UISdkMoreGame::InitUI() {
    InitPage();
}

void UISdkMoreGame::InitPage() {
    // The count of titles decides how many slots stay: with 5 titles and 8 slots, slots 5 to 7 are
    // hidden. Slots below the count are filled but not switched on here.
    int n = MoreGames::count;
    MoreGames* games = MoreGames::Instance();
    for (std::size_t i = 0; i < allIconObj.size(); ++i) {
        engine::GameObject* slot = allIconObj[i].get();
        if (!slot) {
            continue;
        }
        int index = static_cast<int>(i);
        if (index >= n || !games) {
            slot->setActive(false);
            continue;
        }
        if (auto* icon = childPart<engine::ui::RawImage>(*slot, "Icon")) {
            icon->texture = games->GetNormalIconTexture(index);
        }
        if (auto* title = childPart<engine::ui::Text>(*slot, "Title")) {
            title->text = games->GetMoreGameTitle(index);
        }
        if (auto* des = childPart<engine::ui::Text>(*slot, "Des")) {
            des->text = games->GetMoreGameDes(index);
        }
    }
}

void UISdkMoreGame::ClickIconURL(engine::GameObject* clicked) {
    open(clicked, slotPrefixLength);
}

void UISdkMoreGame::ClickBannerURL(engine::GameObject* clicked) {
    open(clicked, bannerPrefixLength);
}

void UISdkMoreGame::open(engine::GameObject* clicked, std::size_t prefixLength) {
    // A null clicked object is treated like a name without a number: a warning is logged and
    // nothing opens.
    std::optional<int> index =
        clicked ? indexAfterPrefix(clicked->name(), prefixLength) : std::nullopt;
    if (!index) {
        engine::log::warning("More games: '" + (clicked ? clicked->name() : std::string()) +
                             "' names no game; nothing is opened.");
        return;
    }
    if (MoreGames* games = MoreGames::Instance()) {
        // The upper limit is not checked here; ClickUrl() compares the index with its list of
        // package ids.
        games->ClickUrl(*index);
    }
}

void UISdkMoreGame::OnBtnCloseClick() {
    if (MoreGames* games = MoreGames::Instance()) {
        games->CloseMoreGames();
    }
}

} // namespace game
