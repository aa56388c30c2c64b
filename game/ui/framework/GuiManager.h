#pragma once
// The screen manager: shows and hides screens by their controller, and holds the shared
// interface objects (the big map, the input lock, the map's main object).

#include <string>
#include <utility>
#include <vector>

#include "game/core/framework/SingletonMono.h"

namespace holdout {

class ControlMap2D;
class EventController;

class GuiManager : public SingletonMono<GuiManager> {
public:
    // Shows the screen of the named controller; the first show creates it.
    void Show(const std::string& controller);
    // The dialogs that show one kind of thing (the not-enough dialog: the missing money) take it.
    void Show(const std::string& controller, int parameter);
    // What the screen's last show was given; 0 without a parameter.
    int lastParameter(const std::string& controller) const;
    void Hide(const std::string& controller);
    bool IsShowing(const std::string& controller) const;
    // Opens the zombie viewer; with nothing to preview it reports back at once.
    void ShowZombieViewer();
    // The notice that an ammunition purchase is not affordable; made on first use.
    void ShowNotice() { Show(noticeControllerName); }
    static constexpr const char* noticeControllerName = "noticeController";
    const std::vector<std::string>& shownInOrder() const { return shownOrder; }

    engine::Ref<ControlMap2D> bigMap;
    // The event screen; the gift draw asks it for event items.
    engine::Ref<EventController> eventController;
    engine::Ref<engine::GameObject> lockAllControl;
    engine::Ref<engine::GameObject> mapGO;

private:
    std::vector<std::string> showing;
    std::vector<std::string> shownOrder;
    std::vector<std::pair<std::string, int>> parameters;
};

}  // namespace holdout
