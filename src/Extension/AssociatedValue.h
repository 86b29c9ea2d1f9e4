#pragma once

#include <algorithm>
#include <memory>
#include <vector>

// State that a category keeps for each object of a class it does not own:
// one value per live object, forgotten once the object is gone. Entries of
// objects that are gone are dropped on the next look-up.
template <typename Owner, typename Value>
class AssociatedValue {
public:
    // The value kept for owner, none when there is none.
    Value* find(const Owner& owner) {
        prune();
        const auto found = std::find_if(entries_.begin(), entries_.end(),
                                        [&](const Entry& entry) { return entry.owner.lock().get() == &owner; });
        return found == entries_.end() ? nullptr : &found->value;
    }

    // The value kept for owner, a default one when there was none.
    Value& get(const std::shared_ptr<Owner>& owner) {
        if (Value* value = find(*owner)) return *value;
        return entries_.emplace_back(Entry{owner, Value{}}).value;
    }

    void erase(const Owner& owner) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.owner.lock().get() == &owner; });
    }

private:
    struct Entry {
        std::weak_ptr<Owner> owner;
        Value value;
    };

    void prune() {
        std::erase_if(entries_, [](const Entry& entry) { return entry.owner.expired(); });
    }

    std::vector<Entry> entries_;
};
