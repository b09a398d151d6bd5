/*
 * Keeps parsed YAML as compact bytes and rebuilds the values from them without parsing. A request
 * hashes the text and looks in the cache: a hit is decoded by Reader, while a miss or a damaged
 * entry is parsed as YAML, encoded by Writer and written back. Writer and Reader must agree byte
 * for byte, so a change to one needs the same change in the other and a new formatVersion. Numbers
 * are copied in the machine's own byte order.
 */
#include "engine/scene/CookedValues.hpp"

#include "engine/core/Log.hpp"
#include "engine/scene/YamlValues.hpp"
#include "engine/storage/DiskCache.hpp"

#include <charconv>
#include <cstring>
#include <fmt/format.h>
#include <stdexcept>

namespace engine::cooked {
namespace {

constexpr std::string_view kind = "yaml";

class Writer {
public:
    explicit Writer(const std::string& file) : prefix_(file + ":") {}

    // Appends one value with its contents. False means that some place was not "file:line"; out_
    // then holds a partial form, which the caller must drop, as encode does.
    bool value(const FieldValue& v) {
        auto line = lineOf(v.where);
        if (!line) {
            return false;
        }
        out_ += static_cast<char>(v.kind);
        put(*line);
        switch (v.kind) {
        case FieldValue::Kind::Null:
            break;
        case FieldValue::Kind::Scalar:
            text(v.scalar);
            break;
        case FieldValue::Kind::List:
            put(static_cast<std::uint32_t>(v.items.size()));
            for (const FieldValue& item : v.items) {
                if (!value(item)) {
                    return false;
                }
            }
            break;
        case FieldValue::Kind::Map:
            put(static_cast<std::uint32_t>(v.entries.size()));
            for (const auto& [key, item] : v.entries) {
                text(key);
                if (!value(item)) {
                    return false;
                }
            }
            break;
        }
        return true;
    }

    std::string take() { return std::move(out_); }

private:
    // Accepts only a place that Reader would rebuild exactly. The number is printed again and
    // compared, so with the file "a.yaml" the place "a.yaml:7" gives 7, while "a.yaml:07" gives
    // nothing.
    std::optional<std::uint32_t> lineOf(const std::string& where) const {
        if (where.size() <= prefix_.size() || where.compare(0, prefix_.size(), prefix_) != 0) {
            return std::nullopt;
        }
        std::uint32_t line = 0;
        const char* end = where.data() + where.size();
        auto [at, fault] = std::from_chars(where.data() + prefix_.size(), end, line);
        if (fault != std::errc() || at != end ||
            std::to_string(line) != where.substr(prefix_.size())) {
            return std::nullopt;
        }
        return line;
    }
    void put(std::uint32_t n) {
        char bytes[4];
        std::memcpy(bytes, &n, 4);
        out_.append(bytes, 4);
    }
    void text(const std::string& s) {
        put(static_cast<std::uint32_t>(s.size()));
        out_ += s;
    }

    std::string prefix_;
    std::string out_;
};

class Reader {
public:
    Reader(std::string_view bytes, const std::string& file) : in_(bytes), prefix_(file + ":") {}

    // Both bounds are checked before a byte is taken, so damaged bytes cannot drive the recursion
    // past yaml::maxDepth. The depth is that of one branch; count_ runs over the whole tree.
    FieldValue value(int depth) {
        if (depth > yaml::maxDepth || ++count_ > yaml::maxValues) {
            fail("nested too deep or too many values");
        }
        FieldValue v;
        auto kind = static_cast<unsigned char>(byte());
        // The check takes Map as the highest kind, so a kind numbered after it would be refused
        // until this line changes too.
        if (kind > static_cast<unsigned char>(FieldValue::Kind::Map)) {
            fail("an unknown kind of value");
        }
        v.kind = static_cast<FieldValue::Kind>(kind);
        v.where = prefix_ + std::to_string(number());
        switch (v.kind) {
        case FieldValue::Kind::Null:
            break;
        case FieldValue::Kind::Scalar:
            v.scalar = text();
            break;
        case FieldValue::Kind::List: {
            std::uint32_t n = count();
            v.items.reserve(n);
            for (std::uint32_t i = 0; i < n; ++i) {
                v.items.push_back(value(depth + 1));
            }
            break;
        }
        case FieldValue::Kind::Map: {
            std::uint32_t n = count();
            v.entries.reserve(n);
            for (std::uint32_t i = 0; i < n; ++i) {
                // The key is read in a statement of its own because C++ does not fix the order in
                // which arguments are evaluated, and the key's bytes come before the value's.
                std::string key = text();
                v.entries.emplace_back(std::move(key), value(depth + 1));
            }
            break;
        }
        }
        return v;
    }

    void end() const {
        if (at_ != in_.size()) {
            fail("bytes past the end");
        }
    }

private:
    [[noreturn]] static void fail(const char* what) {
        throw std::runtime_error(std::string("cooked values: ") + what);
    }
    char byte() {
        if (at_ >= in_.size()) {
            fail("cut short");
        }
        return in_[at_++];
    }
    std::uint32_t number() {
        // at_ never passes the size of in_, so this subtraction cannot wrap around.
        if (in_.size() - at_ < 4) {
            fail("cut short");
        }
        std::uint32_t n;
        std::memcpy(&n, in_.data() + at_, 4);
        at_ += 4;
        return n;
    }
    // Every value takes at least five bytes, so a count beyond what is left is damage, caught
    // before anything is reserved for it.
    std::uint32_t count() {
        std::uint32_t n = number();
        // With 12 bytes left at most 2 values fit, so a count of 3 fails here. A map entry needs
        // even more, since its key has a length too.
        if (n > (in_.size() - at_) / 5) {
            fail("a count past the end");
        }
        return n;
    }
    std::string text() {
        std::uint32_t n = number();
        if (n > in_.size() - at_) {
            fail("a text past the end");
        }
        std::string s(in_.substr(at_, n));
        at_ += n;
        return s;
    }

    std::string_view in_;
    std::string prefix_;
    std::size_t at_ = 0;
    std::size_t count_ = 0;
};

} // namespace

std::optional<std::string> encode(const FieldValue& value, const std::string& file) {
    Writer writer(file);
    if (!writer.value(value)) {
        return std::nullopt;
    }
    return writer.take();
}

FieldValue decode(std::string_view bytes, const std::string& file) {
    Reader reader(bytes, file);
    FieldValue value = reader.value(0);
    reader.end();
    return value;
}

FieldValue parse(std::string_view text, const std::string& file, const DiskCache& cache) {
    if (!cache.keeps()) {
        return yaml::parse(text, file);
    }
    // The key comes from the text alone, so files with equal text share one entry. That works
    // because the stored form leaves out the file's name and decode puts back the one given here.
    std::uint64_t key = contentHash(text);
    if (std::optional<std::string> bytes = cache.read(kind, formatVersion, key)) {
        try {
            return decode(*bytes, file);
        } catch (const std::runtime_error& e) {
            log::warning(fmt::format(
                "The cooked form of '{}' is unreadable ({}); it is made again.", file, e.what()));
        }
    }
    // If the parser throws, nothing is written, so only a text that parsed gets a cooked form. A
    // value that cannot be encoded is still returned, just not kept.
    FieldValue value = yaml::parse(text, file);
    if (std::optional<std::string> bytes = encode(value, file)) {
        cache.write(kind, formatVersion, key, *bytes);
    }
    return value;
}

} // namespace engine::cooked
