#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// One waiting entry: what is due when, `key` breaking ties (its order of scheduling), `slot`
// naming where the waiting thing is kept.
struct DueEntry {
    double due;
    std::uint64_t key;
    std::uint32_t slot;

    bool operator<(const DueEntry& other) const {
        return due != other.due ? due < other.due : key < other.key;
    }
};

// Entries taken smallest (due, key) first. Most come in order (routines started together waiting
// the same time, calls repeating at a rate), so an entry no smaller than the last one queued in
// order joins a plain run at its end; only the others go into a four-way heap. A burst of
// entries falling due together then costs one step each, not a heap's climb.
class DueQueue {
public:
    bool empty() const { return head_ == run_.size() && heap_.empty(); }
    std::size_t size() const { return run_.size() - head_ + heap_.size(); }
    // The smallest; only when not empty.
    const DueEntry& top() const;
    DueEntry pop();
    void push(const DueEntry& entry);
    // Drops every entry `keep` refuses.
    template <class Keep>
    void keepOnly(const Keep& keep);
    void clear();

private:
    bool runFirst() const;
    void siftUp(std::size_t i);
    void siftDown(std::size_t i);
    void heapify();

    std::vector<DueEntry> run_; // sorted; the entries before head_ are gone
    std::size_t head_ = 0;
    std::vector<DueEntry> heap_;
};

template <class Keep>
void DueQueue::keepOnly(const Keep& keep) {
    std::vector<DueEntry> kept;
    for (std::size_t i = head_; i < run_.size(); ++i) {
        if (keep(run_[i])) {
            kept.push_back(run_[i]);
        }
    }
    run_ = std::move(kept);
    head_ = 0;
    std::erase_if(heap_, [&](const DueEntry& e) { return !keep(e); });
    heapify();
}

} // namespace engine
