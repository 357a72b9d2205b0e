#include "zarvoroot/common/script/Json.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "zarvoroot/common/script/utility.h"

namespace zarvoroot::json {

namespace {

// Builds the decoded value from the parser's events, refusing a nesting deeper than maxDepth as soon as it
// opens. A member goes straight to the end of its object: the library's own decode looks every key up in
// the members before it, which makes an object of many keys cost the square of its size. A key given
// twice keeps its first place and takes its last value, as there.
class Decoder final : public nlohmann::json_sax<Json> {
  public:
    bool tooDeep() const { return tooDeep_; }
    Json& result() { return root_; }

    bool null() override { return put(Json()); }
    bool boolean(bool v) override { return put(Json(v)); }
    bool number_integer(number_integer_t v) override { return put(Json(v)); }
    bool number_unsigned(number_unsigned_t v) override { return put(Json(v)); }
    bool number_float(number_float_t v, const string_t&) override { return put(Json(v)); }
    bool string(string_t& v) override { return put(Json(std::move(v))); }
    bool binary(binary_t& v) override { return put(Json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return open(Json::object()); }
    bool start_array(std::size_t) override { return open(Json::array()); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

    bool key(string_t& k) override {
        Open& top = open_.back();
        Members& members = membersOf(*top.value);
        if (const std::optional<size_t> at = find(top, k)) {
            slot_ = &members[*at].second;
            return true;
        }
        if (!top.index.empty()) top.index.emplace(k, members.size());
        members.emplace_back(std::move(k), nullptr);
        slot_ = &members.back().second;
        return true;
    }

  private:
    // An object's members as the list they are kept in: appending to it does not look the key up again.
    using Members = Json::object_t::Container;
    static Members& membersOf(Json& object) { return object.get_ref<Json::object_t&>(); }

    // Members an object holds before its keys are looked up through an index rather than one by one.
    static constexpr size_t kIndexFrom = 16;

    struct Open {
        Json* value;
        std::unordered_map<std::string, size_t> index;  // key to place, once the object is large
    };

    static std::optional<size_t> find(Open& top, const std::string& k) {
        const Members& members = membersOf(*top.value);
        if (members.size() < kIndexFrom) {
            for (size_t i = 0; i < members.size(); ++i)
                if (members[i].first == k) return i;
            return std::nullopt;
        }
        if (top.index.empty())
            for (size_t i = 0; i < members.size(); ++i) top.index.emplace(members[i].first, i);
        auto it = top.index.find(k);
        return it == top.index.end() ? std::nullopt : std::optional<size_t>(it->second);
    }

    // Places a value where the next one goes: the root, the end of the open array, or the member whose key
    // came last. The place is handed back; open containers never move, as nothing is added to their
    // parents while they are open.
    Json* place(Json&& v) {
        if (open_.empty()) {
            root_ = std::move(v);
            return &root_;
        }
        Json& top = *open_.back().value;
        if (top.is_array()) {
            auto& items = top.get_ref<Json::array_t&>();
            items.push_back(std::move(v));
            return &items.back();
        }
        *slot_ = std::move(v);
        return slot_;
    }
    bool put(Json&& v) {
        place(std::move(v));
        return true;
    }
    bool open(Json&& container) {
        if (open_.size() >= maxDepth) {
            tooDeep_ = true;
            return false;
        }
        open_.push_back({place(std::move(container)), {}});
        return true;
    }
    bool close() {
        open_.pop_back();
        return true;
    }

    Json root_;
    std::vector<Open> open_;
    Json* slot_ = nullptr;
    bool tooDeep_ = false;
};

}  // namespace

std::optional<Json> parse(std::string_view text, std::string_view what) {
    Decoder decoder;
    if (!Json::sax_parse(text.begin(), text.end(), &decoder)) {
        ERROR("json decode failed: " + std::string(what) +
              (decoder.tooDeep() ? " nests deeper than " + std::to_string(maxDepth) : ""));
        return std::nullopt;
    }
    return std::move(decoder.result());
}

namespace {
// Reals with whole values are written as integers, so that 60.0 is written as 60.
bool isWholeReal(const Json& j) {
    if (!j.is_number_float()) return false;
    double d = j.get<double>();
    return std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15;
}

bool holdsWholeReal(const Json& j) {
    if (j.is_structured())
        return std::any_of(j.begin(), j.end(), [](const Json& v) { return holdsWholeReal(v); });
    return isWholeReal(j);
}

void normalise(Json& j) {
    if (j.is_structured()) {
        for (auto& v : j) normalise(v);
    } else if (isWholeReal(j)) {
        j = static_cast<int64_t>(j.get<double>());
    }
}
}  // namespace

std::string dump(const Json& j) {
    constexpr auto kReplace = Json::error_handler_t::replace;
    if (!holdsWholeReal(j)) return j.dump(-1, ' ', false, kReplace);
    Json copy = j;
    normalise(copy);
    return copy.dump(-1, ' ', false, kReplace);
}

const Json* find(const Json& j, std::string_view key) {
    if (!j.is_object()) return nullptr;
    auto it = j.find(key);
    return it == j.end() ? nullptr : &*it;
}

namespace {
void wrongKind(std::string_view key) {
    WARNING("json value of wrong kind for key: " + std::string(key));
}
}  // namespace

int64_t getInt(const Json& j, std::string_view key, int64_t fallback) {
    const Json* v = find(j, key);
    if (!v || v->is_null()) return fallback;
    if (v->is_number_integer()) return v->get<int64_t>();
    if (v->is_number_float()) {
        double d = v->get<double>();
        if (std::isfinite(d) && std::fabs(d) < 9.0e18) return static_cast<int64_t>(d);
    }
    wrongKind(key);
    return fallback;
}

double getNumber(const Json& j, std::string_view key, double fallback) {
    const Json* v = find(j, key);
    if (!v || v->is_null()) return fallback;
    if (v->is_number()) return v->get<double>();
    wrongKind(key);
    return fallback;
}

bool getBool(const Json& j, std::string_view key, bool fallback) {
    const Json* v = find(j, key);
    if (!v || v->is_null()) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    wrongKind(key);
    return fallback;
}

std::string getString(const Json& j, std::string_view key, const std::string& fallback) {
    const Json* v = find(j, key);
    if (!v || v->is_null()) return fallback;
    if (v->is_string()) return v->get<std::string>();
    wrongKind(key);
    return fallback;
}

}  // namespace zarvoroot::json
