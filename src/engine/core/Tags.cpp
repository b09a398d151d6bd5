/*
 * Holds the known tags in one process-wide list that starts with the untagged one; define appends
 * only names not yet known, so repeats add nothing.
 */
#include "engine/core/Tags.hpp"

#include <algorithm>

namespace engine::tags {
namespace {
std::vector<std::string>& list() {
    static std::vector<std::string> tags{std::string(untagged)};
    return tags;
}
} // namespace

void define(const std::vector<std::string>& names) {
    for (const auto& name : names) {
        if (!isKnown(name)) {
            list().push_back(name);
        }
    }
}

bool isKnown(std::string_view tag) {
    return std::find(list().begin(), list().end(), tag) != list().end();
}

const std::vector<std::string>& all() {
    return list();
}

} // namespace engine::tags
