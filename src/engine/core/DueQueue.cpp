/*
 * Keeps waiting entries in a sorted run, read from head_ onward, and a min-heap, and serves the
 * smaller of their two fronts. Both parts use DueEntry's order, so entries come out the same
 * whichever part held them.
 */
#include "engine/core/DueQueue.hpp"

#include <algorithm>

namespace engine {
namespace {

// Four children a node: half a binary heap's depth, and a node's children share cache lines.
constexpr std::size_t arity = 4;
// Taken entries at the run's front are dropped once they are this many and half the run.
constexpr std::size_t compactAt = 1024;

} // namespace

// top and pop both decide through this, so they agree on the entry. False with an empty run sends
// them to the heap, which must then hold something.
bool DueQueue::runFirst() const {
    if (head_ == run_.size()) {
        return false;
    }
    return heap_.empty() || run_[head_] < heap_.front();
}

const DueEntry& DueQueue::top() const {
    return runFirst() ? run_[head_] : heap_.front();
}

DueEntry DueQueue::pop() {
    if (runFirst()) {
        DueEntry top = run_[head_++];
        if (head_ == run_.size()) {
            run_.clear();
            head_ = 0;
        } else if (head_ >= compactAt && 2 * head_ >= run_.size()) {
            // At least as many entries are dropped as are moved, so the cost per pop stays small
            // on average.
            run_.erase(run_.begin(), run_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
        return top;
    }
    DueEntry top = heap_.front();
    // The last entry takes the root's place and sinks to where it belongs.
    heap_.front() = heap_.back();
    heap_.pop_back();
    if (!heap_.empty()) {
        siftDown(0);
    }
    return top;
}

void DueQueue::push(const DueEntry& entry) {
    // A used-up run is already cleared, so the first test also keeps back() off an empty vector.
    if (head_ == run_.size() || !(entry < run_.back())) {
        run_.push_back(entry);
        return;
    }
    heap_.push_back(entry);
    siftUp(heap_.size() - 1);
}

void DueQueue::clear() {
    run_.clear();
    head_ = 0;
    heap_.clear();
}

void DueQueue::siftUp(std::size_t i) {
    // The entry is held aside while larger parents move down. The parent of 5 is (5 - 1) / 4 = 1,
    // whose children are 5 to 8.
    DueEntry entry = heap_[i];
    while (i > 0) {
        std::size_t parent = (i - 1) / arity;
        if (!(entry < heap_[parent])) {
            break;
        }
        heap_[i] = heap_[parent];
        i = parent;
    }
    heap_[i] = entry;
}

void DueQueue::siftDown(std::size_t i) {
    std::size_t n = heap_.size();
    DueEntry entry = heap_[i];
    for (;;) {
        std::size_t first = i * arity + 1;
        if (first >= n) {
            break;
        }
        std::size_t least = first;
        for (std::size_t c = first + 1; c < std::min(first + arity, n); ++c) {
            if (heap_[c] < heap_[least]) {
                least = c;
            }
        }
        if (!(heap_[least] < entry)) {
            break;
        }
        heap_[i] = heap_[least];
        i = least;
    }
    heap_[i] = entry;
}

void DueQueue::heapify() {
    if (heap_.size() < 2) {
        return;
    }
    // Starts at the last node with a child and works back to the root: with 10 entries that is 2,
    // whose only child is 9.
    for (std::size_t i = (heap_.size() - 2) / arity + 1; i-- > 0;) {
        siftDown(i);
    }
}

} // namespace engine
