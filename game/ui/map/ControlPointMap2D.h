#pragma once
// One clickable point of the map: an icon with a name, a mission number, notification
// counters and a countdown. Its action names a map handler.

#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine {
class UILabel;
class UISprite;
class UITweener;
}  // namespace engine

namespace holdout {

class ControlMap2D;

class ControlPointMap2D : public engine::Behaviour {
public:
    void SetUp(const std::string& iconName, const std::string& nameMap, const std::string& funcName, int idMark,
               ControlMap2D* scriptToInvoke, const std::string& strMission, int difficultInfo);
    // Calls the map handler named by funcName with idMark; a name that is no map handler is
    // logged and calls nothing.
    void OnClick();
    void RegisterListener();
    void DetectNotificationShow();
    void SetText(const std::string& value, const engine::Color& color);
    // Whether the name is one of the map's handlers.
    static bool IsMapHandler(const std::string& name);

    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::GameObject> collider;
    engine::Ref<engine::UISprite> pic;
    engine::Ref<engine::UILabel> text;
    engine::Ref<engine::UILabel> txtMission;
    engine::Ref<engine::UILabel> nameMission;
    engine::Ref<ControlMap2D> scriptToInvoke;
    std::string funcName;
    int idMark = 0;
    engine::Color redDiff{255 / 255.0f, 72 / 255.0f, 24 / 255.0f, 1.0f};
    engine::Color orangeDiff{212 / 255.0f, 253 / 255.0f, 16 / 255.0f, 1.0f};
    engine::Color yellowDiff{212 / 255.0f, 253 / 255.0f, 16 / 255.0f, 1.0f};
    engine::Color bonusDiff{0.0f, 1.0f, 1.0f, 1.0f};
    engine::Color ucDiff{237 / 255.0f, 223 / 255.0f, 0.0f, 1.0f};
    engine::Ref<engine::GameObject> goEff;
    engine::Ref<engine::UILabel> numR;
    engine::Ref<engine::UILabel> numY;
    engine::Ref<engine::UITweener> tween1;
    engine::Ref<engine::UITweener> tween2;
    engine::Ref<engine::GameObject> videoOb;
    int64_t timeUpdateVideo = 0;

private:
    void Pulse(bool on);
    bool listening = false;
};

// Opens the timed gift wheel from the map.
class ContorlMap2 : public engine::Behaviour {
public:
    void OpenTimeing();
    void Start() override;

    engine::Ref<engine::Behaviour> Ter;
};

}  // namespace holdout
