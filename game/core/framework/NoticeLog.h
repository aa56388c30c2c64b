#pragma once
// The English texts of the notices and message boxes shown in this run, in order, for the
// run report: a headless test sees what the player was told.

#include <string>
#include <vector>

namespace holdout {

class NoticeLog {
public:
    static void Add(std::string english);
    static const std::vector<std::string>& All();
};

}  // namespace holdout
