/*
 * Runs the garage screen from a few stored texts: the chosen tractor, an unlock flag for each
 * tractor that coins buy, and the coin balance. Start turns them into the shown model, the glow
 * and the opened locks. Update sets the model and the coin label again each frame, so the browsing
 * buttons need only change count. Picking green, blue or orange goes through buyAndChoose, which
 * charges while the flag is not set. Browsing and choosing are separate: turning to a tractor
 * stores nothing.
 */
#include "game/frontend/garage/tractorGarage.hpp"

#include "engine/core/GameObject.hpp"
#include "game/frontend/Screens.hpp"
#include "game/level/shared/ButtonClick.hpp"
#include "game/level/shared/Coins.hpp"
#include "game/level/shared/Keys.hpp"
#include "game/level/shared/SceneObjects.hpp"
#include "game/level/shared/Scenes.hpp"
#include "game/services/ZervaSdk.hpp"

#include <array>

namespace game {

using Self = tractorGarage;

// A tractor coins buy: its colour, its unlock flag, its price and its lock and glow.
struct tractorGarage::Offer {
    // Also the text stored under the tractor key when this one is chosen.
    std::string_view colour;
    // The store key that holds the yes text once the tractor is bought; any other text counts as
    // locked.
    std::string_view flag;
    int price;
    // Pointers to members, joined to the component with this->*, so a constant can name a field
    // before any garage exists.
    engine::Ref<engine::GameObject> Self::*lock;
    std::string_view lockName;
    engine::Ref<engine::GameObject> Self::*glow;
};

namespace {

constexpr std::string_view owner = "tractorGarage";

void click() {
    ButtonClick::playClick();
}

bool unlocked(std::string_view flag) {
    return screens::store().getString(flag) == values::yes;
}

// Red has no offer: it has no price, flag or lock, so RedTractorSelected picks it without a check.
const Self::Offer green{values::green,    keys::unlockGreen, Self::greenPrice,
                        &Self::greenLock, "greenLock",       &Self::GreenGlow};
const Self::Offer blue{values::blue,    keys::unlockBlue, Self::bluePrice,
                       &Self::blueLock, "blueLock",       &Self::BlueGlow};
const Self::Offer orange{values::orange,    keys::unlockOrange, Self::orangePrice,
                         &Self::orangeLock, "orangeLock",       &Self::OrangeGlow};

} // namespace

void tractorGarage::reflect(engine::TypeBuilder<tractorGarage>& t) {
    t.field("count", &Self::count)
        .field("noCashNew", &Self::noCashNew)
        .field("OrangeGlow", &Self::OrangeGlow)
        .field("GreenGlow", &Self::GreenGlow)
        .field("BlueGlow", &Self::BlueGlow)
        .field("redGlow", &Self::redGlow)
        .field("greenTractor", &Self::greenTractor)
        .field("redTractor", &Self::redTractor)
        .field("blueTractor", &Self::blueTractor)
        .field("orangeTractor", &Self::orangeTractor)
        .field("greenLock", &Self::greenLock)
        .field("blueLock", &Self::blueLock)
        .field("orangeLock", &Self::orangeLock)
        .field("greentick", &Self::greentick)
        .field("bluetick", &Self::bluetick)
        .field("orangetick", &Self::orangetick)
        .field("redtick", &Self::redtick)
        .field("videoDlg", &Self::videoDlg)
        .field("novideoText", &Self::novideoText)
        .field("whichTractor", &Self::whichTractor)
        .field("uiAnims", &Self::uiAnims)
        .field("myCash", &Self::myCash)
        .field("scrollview", &Self::scrollview)
        .field("time_free", &Self::time_free)
        .field("ani", &Self::ani)
        .field("btn", &Self::btn)
        .field("freeGoldsVideoImg", &Self::freeGoldsVideoImg)
        .method("nextButton", &Self::nextButton)
        .method("PreButton", &Self::PreButton)
        .method("RedTractorSelected", &Self::RedTractorSelected)
        .method("greenTractorSelected", &Self::greenTractorSelected)
        .method("BlueTractorSelected", &Self::BlueTractorSelected)
        .method("OrangeTractorSelected", &Self::OrangeTractorSelected)
        .method("noCash", &Self::noCash)
        .method("CloseNoCash", &Self::CloseNoCash)
        .method("freeGolds", &Self::freeGolds)
        .method("noVideoDlg", &Self::noVideoDlg)
        .method("makeitFalse", &Self::makeitFalse)
        .method("watchVideoClose", &Self::watchVideoClose)
        .method("onTractorUnlocked", &Self::onTractorUnlocked)
        .method("PlayVideo", &Self::PlayVideo)
        .method("redGreenTractor", &Self::redGreenTractor)
        .method("blueOrangeTractor", &Self::blueOrangeTractor)
        .method("nextBtnFtn", &Self::nextBtnFtn)
        .method("backBtnFtn", &Self::backBtnFtn);
}

void tractorGarage::start() {
    auto& store = screens::store();
    std::string chosen = store.getString(keys::tractor);
    // The numbers follow the order of the models in update; a missing or unknown text falls
    // through to 1, red.
    count = chosen == values::green    ? 2
            : chosen == values::blue   ? 3
            : chosen == values::orange ? 4
                                       : 1;
    instance = this;
    screens::setTimeScale(1);

    if (chosen != values::red && chosen != values::green && chosen != values::blue &&
        chosen != values::orange) {
        // The default is written back, so later readers of the key find a known colour even on a
        // first visit.
        store.setString(keys::tractor, values::red);
        onlyGlow(redGlow);
    } else if (chosen == values::red) {
        onlyGlow(redGlow);
    } else {
        for (const Offer* o : {&green, &blue, &orange}) {
            // The glow needs both the stored choice and its unlock flag; the colour text alone
            // does not light it.
            if (chosen == o->colour && unlocked(o->flag)) {
                setShown(this->*o->lock, owner, o->lockName, false);
                onlyGlow(this->*o->glow);
            }
        }
    }
    // Opens the locks of tractors that are bought but not the current choice, which the branch
    // above does not touch.
    for (const Offer* o : {&orange, &blue, &green}) {
        if (unlocked(o->flag)) {
            setShown(this->*o->lock, owner, o->lockName, false);
        }
    }
}

// The free-coins offer has no waiting time: its timer label stays hidden and its button on.
void tractorGarage::update() {
    if (engine::ui::Text* label = time_free.get()) {
        label->gameObject().setActive(false);
    }
    if (engine::ui::Button* free = btn.get()) {
        free->interactable = true;
    }
    const std::array<const engine::Ref<engine::GameObject>*, 4> models{
        &redTractor, &greenTractor, &blueTractor, &orangeTractor};
    // A count outside 1 to 4 shows the red model; count 3 gives index 2, the blue one.
    int shownIndex = count >= 1 && count <= 4 ? count - 1 : 0;
    for (int i = 0; i < 4; ++i) {
        setShown(*models[i], owner, "the tractor models", i == shownIndex);
    }
    if (screens::backKeyReleased()) {
        // With the video dialog open the back key closes it and stays in the garage; a further
        // press leaves for the main menu.
        if (screens::isShown(videoDlg)) {
            watchVideoClose();
        } else {
            backBtnFtn();
        }
    }
    // Reading the balance every frame lets purchases and rewards appear without touching the label
    // themselves.
    screens::showCoins(myCash, owner);
}

void tractorGarage::onlyGlow(const engine::Ref<engine::GameObject>& glow) {
    // The glow is matched by address, so callers must pass one of this object's own four fields. A
    // copy would match none and switch all four off.
    for (const engine::Ref<engine::GameObject>* g :
         {&redGlow, &GreenGlow, &BlueGlow, &OrangeGlow}) {
        setShown(*g, owner, "a glow", g == &glow);
    }
}

void tractorGarage::nextButton() {
    // Wraps round: 3 goes to 4, and 4 to 1.
    count = count >= 4 ? 1 : count + 1;
    click();
}

void tractorGarage::PreButton() {
    // Wraps the other way: 2 goes to 1, and 1 to 4.
    count = count <= 1 ? 4 : count - 1;
    click();
}

void tractorGarage::RedTractorSelected() {
    onlyGlow(redGlow);
    screens::store().setString(keys::tractor, values::red);
    click();
}

// Exactly the price is enough, and a tractor bought once is chosen again for nothing.
void tractorGarage::buyAndChoose(const Offer& o) {
    if (!unlocked(o.flag)) {
        // With 5999 coins green, at 6000, is refused and the notice shown; with 6000 it is bought
        // and 0 remain. The refusal returns before anything is stored, so the earlier choice and
        // its glow stay.
        if (coins::balance() < o.price) {
            noCash();
            click();
            return;
        }
        // The charge sits inside the flag check and the flag is set right after it, so picking the
        // tractor again skips both.
        coins::add(-o.price);
        screens::store().setString(o.flag, values::yes);
    }
    // Reached by a fresh purchase and by an owned tractor alike: the lock goes, the glow moves and
    // the choice is stored.
    setShown(this->*o.lock, owner, o.lockName, false);
    onlyGlow(this->*o.glow);
    screens::store().setString(keys::tractor, o.colour);
    click();
}

void tractorGarage::greenTractorSelected() {
    buyAndChoose(green);
}

void tractorGarage::BlueTractorSelected() {
    buyAndChoose(blue);
}

void tractorGarage::OrangeTractorSelected() {
    buyAndChoose(orange);
}

void tractorGarage::noCash() {
    setShown(noCashNew, owner, "noCashNew", true);
    // Each call sets its own 1 s timer, so a repeated refusal does not extend the timer already
    // running.
    invoke("CloseNoCash", 1);
}

void tractorGarage::CloseNoCash() {
    setShown(noCashNew, owner, "noCashNew", false);
}

void tractorGarage::freeGolds() {
    // AddGolds is handed over as the reward action, so the press itself adds no coins.
    ZervaSdk::ShowVideoAd(rewardAction(*this, &Self::AddGolds));
}

void tractorGarage::AddGolds() {
    coins::add(freeCoins);
    ZervaSdk::showToast(std::string(freeCoinsToast));
    // A reward at 10:00:00 stores 10:02:00. The date is in UTC, so whatever reads it must compare
    // it with UTC time.
    setLastWatchTime(engine::Clock::nowUtc().addSeconds(bonusWait));
}

void tractorGarage::setLastWatchTime(engine::DateTime when) {
    screens::store().setString(keys::nextBonusDate, engine::toText(when));
}

void tractorGarage::noVideoDlg() {
    setShown(novideoText, owner, "novideoText", true);
    invoke("makeitFalse", 2);
}

void tractorGarage::makeitFalse() {
    setShown(novideoText, owner, "novideoText", false);
}

void tractorGarage::watchVideoClose() {
    setShown(videoDlg, owner, "videoDlg", false);
    click();
}

void tractorGarage::onTractorUnlocked() {
    for (auto [name, o] :
         {std::pair{"Orange", &orange}, std::pair{"Blue", &blue}, std::pair{"Green", &green}}) {
        if (whichTractor == name) {
            // Setting the flag first makes buyAndChoose skip the price, so the tractor is given
            // free but still gets its glow and becomes the stored choice.
            screens::store().setString(o->flag, values::yes);
            buyAndChoose(*o);
        }
    }
    // Runs whether or not a name matched; a whichTractor that is none of the three, case included,
    // unlocks nothing and just closes the dialog.
    watchVideoClose();
}

void tractorGarage::PlayVideo() {
    click();
}

void tractorGarage::redGreenTractor() {
    click();
}

void tractorGarage::blueOrangeTractor() {
    click();
}

void tractorGarage::nextBtnFtn() {
    // Nothing needs saving on the way out, because the choice is stored at the moment a tractor is
    // picked.
    screens::load(scenes::cropSelection);
}

void tractorGarage::backBtnFtn() {
    screens::load(scenes::mainMenu);
    click();
}

} // namespace game
