#pragma once
// The pooled effect templates: a particle template at the path of every pooled effect, hit
// effect and ability stage of the effect tables, and the fixed preloads of the effect pool.
// Each gives itself back to the pool once its last particle has died.

#include <string>
#include <vector>

namespace holdout::content {

void RegisterEffectTemplates();
// Every path registered, for the content checks.
const std::vector<std::string>& EffectTemplatePaths();

}  // namespace holdout::content
