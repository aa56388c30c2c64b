#include "game/core/framework/KvUtil.h"

namespace holdout {

std::string KvUtil::GetString(int idString) { return "E:" + std::to_string(idString); }

std::string KvUtil::GetString(const std::string& english) { return english; }

}  // namespace holdout
