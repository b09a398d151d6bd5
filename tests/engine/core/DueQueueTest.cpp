#include "engine/core/DueQueue.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using engine::DueEntry;
using engine::DueQueue;

namespace {

// The same work on the queue and on a plain list that is searched for its smallest entry.
struct Pair {
    DueQueue queue;
    std::vector<DueEntry> list;
    std::uint64_t nextKey = 0;

    void push(double due) {
        DueEntry e{due, nextKey++, 0};
        queue.push(e);
        list.push_back(e);
    }
    // Both give the same entry, or both are empty.
    bool popAgrees() {
        if (list.empty()) {
            return queue.empty();
        }
        auto least = std::min_element(list.begin(), list.end());
        DueEntry expected = *least;
        list.erase(least);
        if (queue.empty() || queue.size() != list.size() + 1) {
            return false;
        }
        DueEntry got = queue.pop();
        return got.due == expected.due && got.key == expected.key;
    }
};

} // namespace

// Runs in order, out of order, ties broken by key, bursts falling due together, pops between
// pushes and sweeps: every pop is the smallest a brute-force search finds.
TEST(DueQueue, PopsWhatASearchOfEveryEntryFinds) {
    struct Case {
        const char* name;
        std::vector<double> dues;
        int popEvery; // 0: push all, then pop all
    };
    std::vector<double> shuffled;
    for (int i = 0; i < 3000; ++i) {
        shuffled.push_back(static_cast<double>((i * 7919) % 1000) / 10);
    }
    std::vector<double> rising;
    std::vector<double> bursts;
    std::vector<double> sawtooth;
    for (int i = 0; i < 3000; ++i) {
        rising.push_back(i * 0.25);
        bursts.push_back(static_cast<double>(i / 500));
        sawtooth.push_back(static_cast<double>(i % 60) + i / 60);
    }
    const std::vector<Case> cases = {
        {"empty", {}, 0},
        {"one", {1}, 0},
        {"rising", rising, 0},
        {"falling", {5, 4, 3, 2, 1, 0}, 0},
        {"ties", {1, 1, 1, 0.5, 1, 0.5}, 0},
        {"shuffled", shuffled, 0},
        {"shuffled, popping", shuffled, 3},
        {"bursts", bursts, 0},
        {"bursts, popping", bursts, 2},
        {"sawtooth, popping", sawtooth, 5},
    };
    for (const Case& c : cases) {
        Pair p;
        int pushed = 0;
        for (double due : c.dues) {
            p.push(due);
            if (c.popEvery > 0 && ++pushed % c.popEvery == 0) {
                ASSERT_TRUE(p.popAgrees()) << c.name << " after " << pushed;
            }
        }
        while (!p.list.empty()) {
            ASSERT_TRUE(p.popAgrees()) << c.name << " draining";
        }
        EXPECT_TRUE(p.queue.empty()) << c.name;
    }
}

TEST(DueQueue, KeepOnlyDropsTheRefusedAndKeepsTheOrder) {
    Pair p;
    for (int i = 0; i < 2500; ++i) {
        p.push(static_cast<double>((i * 37) % 101) + (i % 2 ? 0 : i));
    }
    for (int i = 0; i < 1500; ++i) {
        ASSERT_TRUE(p.popAgrees());
    }
    auto odd = [](const DueEntry& e) { return e.key % 3 != 0; };
    p.queue.keepOnly(odd);
    std::erase_if(p.list, [&](const DueEntry& e) { return !odd(e); });
    EXPECT_EQ(p.queue.size(), p.list.size());
    while (!p.list.empty()) {
        ASSERT_TRUE(p.popAgrees());
    }
    EXPECT_TRUE(p.queue.empty());
}
