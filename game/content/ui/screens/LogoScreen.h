#pragma once
// The logo screen of the first scene.

namespace engine {
class GameObject;
}

namespace holdout::content {

// The publisher's and the developer's logos from the logo atlas, each shown 1.5 seconds, with
// a camera of their own over the start scene.
engine::GameObject* BuildLogoScreen();

}  // namespace holdout::content
