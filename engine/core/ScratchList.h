#pragma once
// A list a call fills and walks before it returns, kept between calls so that a running
// battle does not allocate for it. Calls may nest (a message whose handler sends another):
// each depth of nesting has a list of its own, so an inner call never clears an outer one's.

#include <memory>
#include <vector>

namespace engine {

template <class T>
class ScratchList {
public:
    ScratchList() : list(Take()) { list.clear(); }
    ~ScratchList() {
        list.clear();
        --Depth();
    }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() { return list; }
    std::vector<T>* operator->() { return &list; }

private:
    // Owned one by one, so that a deeper list added later leaves the outer ones in place.
    static std::vector<std::unique_ptr<std::vector<T>>>& Lists() {
        thread_local std::vector<std::unique_ptr<std::vector<T>>> lists;
        return lists;
    }
    static size_t& Depth() {
        thread_local size_t depth = 0;
        return depth;
    }
    static std::vector<T>& Take() {
        auto& lists = Lists();
        size_t& depth = Depth();
        if (depth == lists.size()) {
            lists.push_back(std::make_unique<std::vector<T>>());
        }
        return *lists[depth++];
    }

    std::vector<T>& list;
};

}  // namespace engine
