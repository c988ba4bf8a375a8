#include "platform/io/Json.h"

#include <charconv>
#include <cmath>

namespace eng::json {
namespace {

template <class J>
void AppendString(std::string& out, const std::string& text) {
    // nlohmann's own escaping, so that control characters and broken UTF-8 come out the same
    // way the library would write them.
    out += J(text).dump(-1, ' ', false, J::error_handler_t::replace);
}

void AppendDouble(std::string& out, double value) {
    // JSON has no infinities or NaN: they are written as these texts, which the reader takes back,
    // so a total divided by zero survives a round trip instead of becoming null.
    if (std::isnan(value)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    char buffer[32];
    auto asFloat = static_cast<float>(value);
    if (std::isfinite(asFloat)) {
        auto end = std::to_chars(buffer, buffer + sizeof buffer, asFloat).ptr;
        double back = 0;
        std::from_chars(buffer, end, back);
        if (back == value) {
            out.append(buffer, end);
            return;
        }
    }
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

template <class Int>
void AppendInteger(std::string& out, Int value) {
    char buffer[24];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    out.append(buffer, end);
}

template <class J>
void AppendValue(std::string& out, const J& j) {
    using nlohmann::detail::value_t;
    switch (j.type()) {
        case value_t::object: {
            out += '{';
            bool first = true;
            for (auto it = j.begin(); it != j.end(); ++it) {
                if (!first) out += ',';
                first = false;
                AppendString<J>(out, it.key());
                out += ':';
                AppendValue(out, it.value());
            }
            out += '}';
            break;
        }
        case value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : j) {
                if (!first) out += ',';
                first = false;
                AppendValue(out, element);
            }
            out += ']';
            break;
        }
        case value_t::string: AppendString<J>(out, j.template get_ref<const typename J::string_t&>()); break;
        case value_t::boolean: out += j.template get<bool>() ? "true" : "false"; break;
        case value_t::number_integer: AppendInteger(out, j.template get<std::int64_t>()); break;
        case value_t::number_unsigned: AppendInteger(out, j.template get<std::uint64_t>()); break;
        case value_t::number_float: AppendDouble(out, j.template get<double>()); break;
        case value_t::binary: out += j.dump(); break;
        case value_t::null:
        case value_t::discarded: out += "null"; break;
    }
}

template <class J>
std::string DumpTree(const J& j) {
    try {
        std::string out;
        AppendValue(out, j);
        return out;
    } catch (const std::exception& e) {
        detail::LogFailure("write", e);
        return {};
    }
}

}  // namespace

std::string Dump(const nlohmann::ordered_json& value) { return DumpTree(value); }
std::string Dump(const nlohmann::json& value) { return DumpTree(value); }

bool NestingWithinLimit(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxNesting) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

std::optional<Value> Parse(std::string_view text) {
    if (!NestingWithinLimit(text)) {
        Log::Warning("JSON: the text nests deeper than " + std::to_string(kMaxNesting) + " levels; not read");
        return std::nullopt;
    }
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const Value::parse_error& e) {
        Log::Warning(std::string("JSON: could not parse the text: ") + e.what());
    } catch (const std::exception& e) { detail::LogFailure("parse", e); }
    return std::nullopt;
}

double FloatToJsonNumber(float value) {
    if (!std::isfinite(value)) return value;
    // The double nearest the float's shortest text, so Dump can give that text back. For a few
    // floats (7.038531e-26 is one) that double rounds to a neighbouring float when read back;
    // those keep their exact value and are written with more digits.
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    double nearest = 0;
    std::from_chars(buffer, end, nearest);
    return static_cast<float>(nearest) == value ? nearest : static_cast<double>(value);
}

namespace detail {
void LogFailure(const char* what, const std::exception& e) {
    Log::Error(std::string("JSON: could not ") + what + " the value: " + e.what());
}
}  // namespace detail

}  // namespace eng::json
