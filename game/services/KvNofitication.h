#pragma once
// The in-game notice banner: quest and achievement notices queue under a coloured title and
// show one at a time for a few seconds, in game time (a paused game holds the notice on show).

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/core/framework/SingletonMono.h"

namespace engine {
class UILabel;
class UIPanel;
}  // namespace engine

namespace holdout {

class KvNofitication : public SingletonMono<KvNofitication> {
public:
    static constexpr float secondsOnShow = 3.0f;
    static constexpr const char* achievementColour = "FFFF00";
    static constexpr const char* questColour = "FF0000";

    // Queue a notice; a pending one of the same colour and title takes the later message.
    void ShowAchi(const std::string& title, const std::string& message);
    void ShowQuest(const std::string& title, const std::string& message);
    // Shows at once. The key is "RRGGBB|title"; a key without "|" changes only the caption.
    void ShowAuto(const std::string& key, const std::string& message);
    void MoveIn();
    void MoveOut();
    // Every language's glyphs are in the one interface font, so the lines keep theirs.
    void SetFont() {}
    void Init();

    void Start() override;
    void Update() override;

    // The banner's objects, shown and hidden as one, and its shown and hidden places.
    engine::Ref<engine::GameObject> group;
    engine::Ref<engine::GameObject> positionIn;
    engine::Ref<engine::GameObject> positionOut;
    engine::Ref<engine::UILabel> txtTitle;
    engine::Ref<engine::UILabel> txtCaption;
    engine::Ref<engine::UIPanel> thisPanel;
    float timeToHide = 0.0f;
    // Pending notices: colour, "|" and title, to the caption.
    engine::OrderedMap<std::string, std::string> dicMessage;
    bool isShow = false;

    // Each notice this banner put on show, with the game seconds it stayed (so far, while it
    // still shows): what a headless run's report tells of it.
    struct ShownNotice {
        std::string text;
        float shownAt = 0.0f;
        float seconds = 0.0f;
        bool showing = true;
    };
    std::vector<ShownNotice> shownNotices;
    // The seconds the notice stayed on show; for the one still on show, until now.
    static float SecondsOnShow(const ShownNotice& notice);

private:
    void EndShown();
    void Queue(const char* colour, const std::string& title, const std::string& message);
};

}  // namespace holdout
