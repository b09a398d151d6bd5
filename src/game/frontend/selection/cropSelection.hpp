#pragma once

#include "engine/anim/Animator.hpp"
#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Graphic.hpp"

#include <string>
#include <vector>

namespace game {

// The crop screen: wheat is always open, corn once "unLockCorn" holds "true" (a level or a
// video sets it), rice and cotton stay behind their locks on the second page. The choice is
// stored under "Crop".
class cropSelection : public engine::Behaviour {
public:
    static inline engine::StaticRef<cropSelection> instance;

    engine::Ref<engine::GameObject> CottonGlow;
    engine::Ref<engine::GameObject> CornGlow;
    engine::Ref<engine::GameObject> riceGlow;
    engine::Ref<engine::GameObject> WheatGlow;
    engine::Ref<engine::GameObject> CornCrop;
    engine::Ref<engine::GameObject> WheatCrop;
    engine::Ref<engine::GameObject> riceCrop;
    engine::Ref<engine::GameObject> cottonCrop;
    engine::Ref<engine::GameObject> CornLock;
    engine::Ref<engine::GameObject> riceLock;
    engine::Ref<engine::GameObject> cottonLock;
    engine::Ref<engine::GameObject> rightNBtn;
    engine::Ref<engine::GameObject> LeftNBtn;
    engine::Ref<engine::GameObject> videoDlg;
    engine::Ref<engine::GameObject> novideoText;
    engine::Ref<engine::GameObject> cottonCmgSn;
    engine::Ref<engine::GameObject> riceCmgSn;
    std::vector<engine::Ref<engine::Animator>> uiAnims;
    engine::Ref<engine::ui::Text> myCash;
    engine::Ref<engine::GameObject> scrollview;

    void WheatCornCrop();
    void riceCottonCrop();
    void WheatCropSelected();
    void CornCropSelected();
    void riceCropSelected();
    void CottonCropSelected();
    void onCropUnlocked();
    void watchVideoClose();
    void noVideoDlg();
    void makeitFalse();
    void nextBtnFtn();
    void backBtnFtn();

    static void reflect(engine::TypeBuilder<cropSelection>& t);

protected:
    void start() override;
    void update() override;

private:
    void unLockCorn();
    void onlyGlow(const engine::Ref<engine::GameObject>& glow);
    void page(bool first);
    // Rice and cotton open their lock for a moment once the crop's levels are all open.
    void peekUnder(const engine::Ref<engine::GameObject>& lock, std::string_view lockName);

    // The crop whose unlock was last asked for.
    std::string whichCrop;
};

} // namespace game
