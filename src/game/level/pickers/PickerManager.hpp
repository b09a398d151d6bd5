#pragma once

#include "engine/core/Behaviour.hpp"
#include "engine/core/Ref.hpp"
#include "engine/core/Statics.hpp"
#include "engine/core/TypeBuilder.hpp"
#include "engine/ui/Graphic.hpp"

#include <string>

namespace game {

// The hired corn pickers of the corn-picking level; a scene singleton. Half a second after it
// starts it sets to work as many pickers as the player has hired ("pickerNum", kept from play to
// play) and shortens the countdown to match; each further hire, for coins or a video, starts the
// next picker and halves the time left. The progress text shows how much of the time since the
// last change has run. An empty field is a scene fault: it is logged and that step is skipped.
class PickerManager : public engine::Behaviour {
public:
    static inline engine::StaticRef<PickerManager> instance;

    static constexpr int pickerPrice = 1000;
    // From the start to the pickers being set to work (scaled seconds).
    static constexpr float startDelay = 0.5f;

    engine::Ref<engine::GameObject> picker1;
    engine::Ref<engine::GameObject> picker2;
    engine::Ref<engine::GameObject> picker3;
    engine::Ref<engine::GameObject> picker4;
    // The hire dialog, hidden once the fourth picker works.
    engine::Ref<engine::GameObject> pickerDlg;
    engine::Ref<engine::ui::Text> myText;
    // Kept for the scene's dialogs; nothing here uses them.
    engine::Ref<engine::GameObject> noVideoDlg;
    engine::Ref<engine::GameObject> noCashDlg;
    engine::Ref<engine::GameObject> watchvideoText;
    engine::Ref<engine::GameObject> watchvideoImg;

    void purchasePicker();
    void watchVideo();
    // One hire granted.
    void onRewardedVideoSuccess();
    void startPicker1();
    void startPicker2();
    void startPicker3();
    void startPicker4();

    // The progress text for that much time left of the base: "NN%" (at least two digits);
    // "00%" before there is a base.
    static std::string progressText(float levelTime, float base);

    static void reflect(engine::TypeBuilder<PickerManager>& t);

protected:
    void start() override;
    void update() override;

private:
    void justDelay();
    void grantPicker4();
    void startPicker(const engine::Ref<engine::GameObject>& picker, std::string_view field);
    // Multiplies the remaining level time and takes the result as the new progress base.
    void scaleTime(float factor);

    float tempLevelTime = 0;
};

} // namespace game
