// SPDX-License-Identifier: GPL-3.0-or-later
// An insertion-ordered list of values found by text key in constant time.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace world {

template <typename T>
class KeyedList {
public:
    struct Entry {
        const std::string Key;  // fixed: the index refers to it
        T Value;
    };
    using const_iterator = typename std::list<Entry>::const_iterator;
    using iterator = typename std::list<Entry>::iterator;

    KeyedList() = default;
    KeyedList(const KeyedList& other) { *this = other; }
    KeyedList& operator=(const KeyedList& other) {
        if (this != &other) {
            Clear();
            for (const Entry& e : other) {
                Add(e.Key, e.Value);
            }
        }
        return *this;
    }
    KeyedList(KeyedList&& other) noexcept
        : entries_(std::move(other.entries_)), index_(std::move(other.index_)) {
        other.Clear();
    }
    KeyedList& operator=(KeyedList&& other) noexcept {
        if (this != &other) {
            entries_ = std::move(other.entries_);
            index_ = std::move(other.index_);
            other.Clear();
            Touch();
        }
        return *this;
    }

    // Appends under the key; a key already in use is refused (false) and nothing changes.
    bool Add(const std::string& key, T value) {
        if (index_.contains(key)) {
            return false;
        }
        Touch();
        entries_.push_back(Entry{key, std::move(value)});
        index_.emplace(key, std::prev(entries_.end()));
        return true;
    }

    // The value under the key, or nullptr when there is none. Stays valid until it is removed.
    T* Find(const std::string& key) {
        Touch();
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->Value;
    }
    const T* Find(const std::string& key) const {
        const auto it = index_.find(key);
        return it == index_.end() ? nullptr : &it->second->Value;
    }

    // A copy of the value under the key, or a default-constructed value when there is none.
    T Item(const std::string& key) const {
        const T* v = Find(key);
        return v ? *v : T{};
    }

    bool Contains(const std::string& key) const { return index_.contains(key); }

    // Removes the entry under the key; false when there was none.
    bool Remove(const std::string& key) {
        const auto it = index_.find(key);
        if (it == index_.end()) {
            return false;
        }
        Touch();
        entries_.erase(it->second);
        index_.erase(it);
        return true;
    }

    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    void Clear() {
        Touch();
        entries_.clear();
        index_.clear();
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    iterator begin() {
        Touch();
        return entries_.begin();
    }
    iterator end() {
        Touch();
        return entries_.end();
    }

    // Changes whenever the list may have changed: an entry added or removed, or handed out for
    // writing. Two readings that are equal mean the same entries with the same values (as far
    // as the list can tell: what a value points to is the caller's). No two lists of a type
    // ever share a reading, so a reading also tells the list apart from any other.
    std::uint64_t Stamp() const { return stamp_; }

private:
    void Touch() { stamp_ = NextStamp(); }
    static std::uint64_t NextStamp() {
        static std::atomic<std::uint64_t> last{0};
        return last.fetch_add(1, std::memory_order_relaxed) + 1;
    }

    std::list<Entry> entries_;
    std::unordered_map<std::string, iterator> index_;
    std::uint64_t stamp_ = NextStamp();
};

}  // namespace world
