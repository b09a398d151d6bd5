#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "game/level/shared/SceneObjects.hpp"

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace game {

// The guidance-arrow family. A guide holds one arrow group (an object with its arrows below it)
// per stage of its mission, listed in Guide::groups; each scene-wired handler shows its stage's
// group and hides every other one, so after any handler exactly one group is up. Guides decide
// nothing: which control calls which handler is scene data.
template <class Guide>
class ArrowGroupGuide : public engine::Behaviour {
public:
    using Group = engine::Ref<engine::GameObject> Guide::*;
    using Entry = std::pair<std::string_view, Group>;

protected:
    // Sets every group in one pass, whatever each showed before.
    void showOnly(Group shown) {
        for (const auto& [name, group] : Guide::groups) {
            setShown(self().*group, Guide::className, name, group == shown);
        }
    }

    // The groups as the class's fields, in table order.
    static void reflectGroups(engine::TypeBuilder<Guide>& t) {
        for (const auto& [name, group] : Guide::groups) {
            t.field(std::string(name), group);
        }
    }

private:
    Guide& self() { return static_cast<Guide&>(*this); }
};

// The implement levels' guide. The watering group lies outside the stages: the scene gives its
// first visibility, and only the detach stage takes it down.
class ArrowGuide : public ArrowGroupGuide<ArrowGuide> {
public:
    static constexpr std::string_view className = "ArrowGuide";
    static inline engine::StaticRef<ArrowGuide> instance;

    engine::Ref<engine::GameObject> attachArrows;
    engine::Ref<engine::GameObject> fieldArrows;
    // The detach stage's group.
    engine::Ref<engine::GameObject> unttachArrows;
    engine::Ref<engine::GameObject> parkArrows;
    // May be left unset.
    engine::Ref<engine::GameObject> wateringArrows;

    static const std::array<Entry, 4> groups;

    void attachArrowsFtn();
    void fieldArrowsFtn();
    void unAttachArrowsFtn();
    void parkArrowsFtn();

    static void reflect(engine::TypeBuilder<ArrowGuide>& t);

protected:
    void start() override;
};

// The harvester level's guide.
class harvestArrowGuide : public ArrowGroupGuide<harvestArrowGuide> {
public:
    static constexpr std::string_view className = "harvestArrowGuide";
    static inline engine::StaticRef<harvestArrowGuide> instance;

    engine::Ref<engine::GameObject> goHarvest;
    engine::Ref<engine::GameObject> parkHarvest;

    static const std::array<Entry, 2> groups;

    void harvesthArrowsFtn();
    void parkArrowsFtn();

    static void reflect(engine::TypeBuilder<harvestArrowGuide>& t);

protected:
    void start() override;
};

// The horse level's guide.
class horseArrowGuide : public ArrowGroupGuide<horseArrowGuide> {
public:
    static constexpr std::string_view className = "horseArrowGuide";
    static inline engine::StaticRef<horseArrowGuide> instance;

    engine::Ref<engine::GameObject> attachArrows;
    engine::Ref<engine::GameObject> toStoreArrows;
    engine::Ref<engine::GameObject> toGarageArrows;
    engine::Ref<engine::GameObject> unAttachArrows;
    engine::Ref<engine::GameObject> parkArrows;

    static const std::array<Entry, 5> groups;

    void attachArrowsFtn();
    void toStoreArrowsFtn();
    void toGarageArrowsFtn();
    void unAttachArrowsFtn();
    void parkArrowsFtn();

    static void reflect(engine::TypeBuilder<horseArrowGuide>& t);

protected:
    void start() override;
};

// The load-wheat level's guide. Its store stage points at the garage: the class has no store
// group.
class LoadWheatGuide : public ArrowGroupGuide<LoadWheatGuide> {
public:
    static constexpr std::string_view className = "LoadWheatGuide";
    static inline engine::StaticRef<LoadWheatGuide> instance;

    engine::Ref<engine::GameObject> attachArrows;
    engine::Ref<engine::GameObject> toLandArrows;
    engine::Ref<engine::GameObject> toGarageArrows;
    engine::Ref<engine::GameObject> unAttachArrows;
    engine::Ref<engine::GameObject> parkArrows;

    static const std::array<Entry, 5> groups;

    void attachArrowsFtn();
    void toLandArrowsFtn();
    void toStoreArrowsFtn();
    void unAttachArrowsFtn();
    void parkArrowsFtn();

    static void reflect(engine::TypeBuilder<LoadWheatGuide>& t);

protected:
    void start() override;
};

// The sell-wheat level's guide.
class sellwheatGuide : public ArrowGroupGuide<sellwheatGuide> {
public:
    static constexpr std::string_view className = "sellwheatGuide";

    engine::Ref<engine::GameObject> attachArrows;
    engine::Ref<engine::GameObject> toStoreArrows;
    engine::Ref<engine::GameObject> toShopArrows;
    engine::Ref<engine::GameObject> unAttachArrows;
    engine::Ref<engine::GameObject> parkArrows;

    static const std::array<Entry, 5> groups;

    void attachArrowsFtn();
    void toShopArrowsFtn();
    void toStoreArrowsFtn();
    void unAttachArrowsFtn();
    void parkArrowsFtn();

    static void reflect(engine::TypeBuilder<sellwheatGuide>& t);
};

// The refuel level's guide: to the fuel station and back.
class patrolArrowGuide : public ArrowGroupGuide<patrolArrowGuide> {
public:
    static constexpr std::string_view className = "patrolArrowGuide";

    // The way to the fuel station.
    engine::Ref<engine::GameObject> attachArrows;
    engine::Ref<engine::GameObject> comeBackArrows;

    static const std::array<Entry, 2> groups;

    void fillFuelArrowsFtn();
    void gotGarageArrowsFtn();

    static void reflect(engine::TypeBuilder<patrolArrowGuide>& t);
};

} // namespace game
