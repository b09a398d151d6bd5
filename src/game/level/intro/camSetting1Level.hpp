#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/TypeBuilder.hpp"

namespace game {

// The level's intro cut scene, a chain of delayed calls from the scene start: fade-out at 5 s,
// the farmer's new pace and the end of the camera glide at 6 s, the follow camera, walking pace
// and fade-in at 8 s, fade-out at 10 s, the hand-over to the first rig with a fade-in at 12 s,
// and the instruction dialog with the hand pointer at 13 s. In the corn-picking level the chain
// ends at 6 s with the corn scenery and the dialog, and no rig. The skip button ends it at once.
class camSetting1Level : public engine::Behaviour {
public:
    // The farmer walks at this pace once the intro reaches the follow camera.
    static constexpr float walkingSpeed = 2;

    bool isClickSkip = false;
    engine::Ref<engine::GameObject> farmer;
    engine::Ref<engine::GameObject> CutSceneCam;
    engine::Ref<engine::GameObject> skipBtn;
    engine::Ref<engine::GameObject> gotPetrolDlg;
    engine::Ref<engine::GameObject> handPointer;
    // The farmer's pace from the end of the first fade-out.
    float newSpeed = 0;

    // The skip button.
    void skippedFtn();
    // The instruction dialog's button.
    void gotitBtnFtn();
    void activeInstPanel();

    static void reflect(engine::TypeBuilder<camSetting1Level>& t);

protected:
    void start() override;

private:
    // Plain: the full intro and hand-over. Corn: the corn-picking level. None: a harvester scene
    // with neither crop stored, where the intro goes no further.
    enum class Chain { Plain, Corn, None };
    static Chain chain();
    static bool horseLevel();

    void changeCamTarget();
    void SpeedChanger();
    void activeSF();
    void callFadeout();
    void ControllerActive();
    // The corn-picking level's end of the intro, at 6 s or on a skip.
    void endForCorn();
    void setFarmerSpeed(float speed);
};

} // namespace game
