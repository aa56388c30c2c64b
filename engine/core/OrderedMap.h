#pragma once

#include "engine/core/Errors.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A map that walks its entries in slot order, as the runtime's dictionary does, which the save
// format and several rules depend on: entries fill slots in insertion order, a removed entry
// frees its slot, and the next insert takes the slot freed last. So after a removal a new key
// appears where the removed one was, not at the end.
//
// Inserting a new key, removing or clearing while an iterator walks the map makes that
// iterator's next step throw InvalidOperationError. Overwriting the value of an existing key
// does not count as a change, so a walk may update the values it visits.
template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<const K, V>;

    template <bool IsConst>
    class BasicIterator {
    public:
        using MapType = std::conditional_t<IsConst, const OrderedMap, OrderedMap>;
        using reference = std::conditional_t<IsConst, const value_type&, value_type&>;
        using pointer = std::conditional_t<IsConst, const value_type*, value_type*>;

        BasicIterator(MapType* map, std::size_t slot) : map(map), slot(slot), version(map->version) {
            SkipFreeSlots();
        }

        reference operator*() const { return *map->slots[slot]; }
        pointer operator->() const { return &*map->slots[slot]; }

        BasicIterator& operator++() {
            if (version != map->version) {
                throw InvalidOperationError("Collection was modified; enumeration operation may not execute.");
            }
            ++slot;
            SkipFreeSlots();
            return *this;
        }

        bool operator==(const BasicIterator& other) const { return slot == other.slot; }

    private:
        void SkipFreeSlots() {
            while (slot < map->slots.size() && !map->slots[slot]) {
                ++slot;
            }
        }

        MapType* map;
        std::size_t slot;
        uint64_t version;
    };

    using iterator = BasicIterator<false>;
    using const_iterator = BasicIterator<true>;

    // The value of key, inserted default-constructed when missing.
    V& operator[](const K& key) {
        if (V* found = Find(key)) {
            return *found;
        }
        return Insert(key, V{});
    }

    V& at(const K& key) {
        if (V* found = Find(key)) {
            return *found;
        }
        throw std::out_of_range("The given key was not present in the map.");
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    // Throws std::invalid_argument when the key is already present.
    void Add(const K& key, V value) {
        if (!TryAdd(key, std::move(value))) {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
    }

    bool TryAdd(const K& key, V value) {
        if (ContainsKey(key)) {
            return false;
        }
        Insert(key, std::move(value));
        return true;
    }

    // Inserts, or overwrites the value in its slot.
    void Set(const K& key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
        } else {
            Insert(key, std::move(value));
        }
    }

    bool ContainsKey(const K& key) const { return index.find(key) != index.end(); }

    bool Remove(const K& key) {
        const auto found = index.find(key);
        if (found == index.end()) {
            return false;
        }
        const int slot = found->second;
        index.erase(found);
        slots[static_cast<std::size_t>(slot)].reset();
        freeSlots.push_back(slot);
        ++version;
        return true;
    }

    bool TryGetValue(const K& key, V& out) const {
        if (const V* found = Find(key)) {
            out = *found;
            return true;
        }
        return false;
    }

    V* Find(const K& key) {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &slots[static_cast<std::size_t>(found->second)]->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    int Count() const { return static_cast<int>(index.size()); }
    std::size_t size() const { return index.size(); }
    bool empty() const { return index.empty(); }

    // Also forgets the freed slots: the next insert takes slot 0.
    void Clear() {
        index.clear();
        slots.clear();
        freeSlots.clear();
        ++version;
    }

    std::vector<K> Keys() const {
        std::vector<K> keys;
        keys.reserve(size());
        for (const auto& entry : *this) {
            keys.push_back(entry.first);
        }
        return keys;
    }

    std::vector<V> Values() const {
        std::vector<V> values;
        values.reserve(size());
        for (const auto& entry : *this) {
            values.push_back(entry.second);
        }
        return values;
    }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, slots.size()); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, slots.size()); }

private:
    V& Insert(const K& key, V value) {
        std::size_t slot = slots.size();
        if (!freeSlots.empty()) {
            slot = static_cast<std::size_t>(freeSlots.back());
            freeSlots.pop_back();
            slots[slot].emplace(key, std::move(value));
        } else {
            slots.emplace_back(std::in_place, key, std::move(value));
        }
        index.emplace(key, static_cast<int>(slot));
        ++version;
        return slots[slot]->second;
    }

    std::unordered_map<K, int> index;
    std::vector<std::optional<value_type>> slots;
    std::vector<int> freeSlots;  // last freed at the back
    uint64_t version = 0;
};

} // namespace engine
